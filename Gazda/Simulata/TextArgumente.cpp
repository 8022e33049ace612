#include "Simulata/TextArgumente.hpp"

#include <cstdio>

namespace simulata {

std::string TextArgument(bool valoare) { return valoare ? "true" : "false"; }

std::string TextArgument(short valoare) { return std::to_string(valoare); }

std::string TextArgument(int valoare) { return std::to_string(valoare); }

std::string TextArgument(std::size_t valoare) { return std::to_string(valoare); }

std::string TextArgument(GSType cod) {
    std::string text = "'";
    for (int deplasare = 24; deplasare >= 0; deplasare -= 8) {
        const auto caracter = static_cast<unsigned char>((cod >> deplasare) & 0xFF);
        if (caracter < 0x20 || caracter > 0x7E) {
            char hex[16];
            std::snprintf(hex, sizeof hex, "0x%08X", static_cast<unsigned>(cod));
            return hex;
        }
        text += static_cast<char>(caracter);
    }
    return text + "'";
}

std::string TextArgument(GSHandle maner) { return maner == nullptr ? "null" : "bloc"; }

std::string TextArgument(GSHandle* maner) { return maner == nullptr ? "null" : "&"; }

std::string TextArgument(short* apasat) { return apasat == nullptr ? "null" : "&"; }

std::string TextArgument(void* date) { return date == nullptr ? "null" : "date"; }

std::string TextArgument(const GS::UniString* text) { return text == nullptr ? "null" : "\"" + text->InUtf8() + "\""; }

std::string TextArgument(const API_MenuItemRef* rand) {
    if (rand == nullptr) return "null";
    return "{meniu " + std::to_string(rand->menuResID) + ", rand " + std::to_string(rand->itemIndex) + "}";
}

std::string TextArgument(const API_ModulID* modul) {
    if (modul == nullptr) return "null";
    return "{" + std::to_string(modul->developerID) + ", " + std::to_string(modul->localID) + "}";
}

std::string TextArgument(API_StoryInfo* info) { return info == nullptr ? "null" : "&"; }

std::string TextArgument(API_ProjectInfo* info) { return info == nullptr ? "null" : "&"; }

std::string TextArgument(API_ServerApplicationInfo* info) { return info == nullptr ? "null" : "&"; }

std::string TextArgument(const API_StoryCmdType* comanda) {
    if (comanda == nullptr) return "null";
    const std::string actiune = comanda->action == APIStory_GoTo ? "GoTo" : std::to_string(comanda->action);
    return "{" + actiune + ", etaj " + std::to_string(comanda->index) + "}";
}

}  // namespace simulata
