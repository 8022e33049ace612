/*
 * Turns the arguments of a host call into short text for the journal, one overload for each
 * argument type, chosen by the compiler. The wrappers in Tabel.cpp build the text before the
 * implementation runs, so it shows what the caller passed and not what the call filled in. A null
 * pointer reads "null", and "&" stands for a pointer whose target is not read. Records that are
 * read come in braces with the few fields that tell one call from another. Constness matters: for
 * some types the const pointer is described and the plain one gives only "&".
 */
#include "Simulata/TextArgumente.hpp"
#include "text/Text.hpp"

#include <algorithm>
#include <cstdio>

namespace simulata {

std::string TextArgument(bool valoare) { return valoare ? "true" : "false"; }

std::string TextArgument(short valoare) { return std::to_string(valoare); }

std::string TextArgument(int valoare) { return std::to_string(valoare); }

std::string TextArgument(std::size_t valoare) { return std::to_string(valoare); }

// A four-character code as text, highest byte first: 0x43444154 gives 'CDAT'. One byte outside
// printable ASCII turns the whole code into hexadecimal, so 5 gives 0x00000005 without quotes.
std::string TextArgument(GSType cod) {
    std::string text = "'";
    for (int deplasare = 24; deplasare >= 0; deplasare -= 8) {
        const auto caracter = static_cast<unsigned char>((cod >> deplasare) & 0xFF);
        if (caracter < 0x20 || caracter > 0x7E) {
            // The longest text is "0x", eight digits and the closing zero, 11 characters in all.
            char hex[16];
            std::snprintf(hex, sizeof hex, "0x%08X", static_cast<unsigned>(cod));
            return hex;
        }
        text += static_cast<char>(caracter);
    }
    return text + "'";
}

// Tells only that there is a block; neither its size nor its bytes are read.
std::string TextArgument(GSHandle maner) { return maner == nullptr ? "null" : "bloc"; }

std::string TextArgument(GSHandle* maner) { return maner == nullptr ? "null" : "&"; }

std::string TextArgument(short* apasat) { return apasat == nullptr ? "null" : "&"; }

// Without a type nothing behind the pointer can be read. A non-const pointer to a type with no
// overload of its own can convert to void* and land here without a compile error.
std::string TextArgument(void* date) { return date == nullptr ? "null" : "date"; }

// The quotes tell a string that reads null from a null pointer, and make an empty string visible
// as "".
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
    // Only GoTo is written by name; the other actions appear as their numbers.
    const std::string actiune = comanda->action == APIStory_GoTo ? "GoTo" : std::to_string(comanda->action);
    // These two show the story's index alone, as in "{GoTo, etaj 2}"; the record's other fields
    // are left out of the text.
    if (comanda->action == APIStory_GoTo || comanda->action == APIStory_Delete)
        return "{" + actiune + ", etaj " + std::to_string(comanda->index) + "}";
    // The display setting is shown only for the command that sets it, as "linia da" or "linia nu".
    if (comanda->action == APIStory_SetDispOnSections)
        return "{" + actiune + ", etaj " + std::to_string(comanda->index) + ", linia " +
               (comanda->dispOnSections ? "da" : "nu") + "}";
    // The other commands with what they carry; the name to its first zero, never past the field.
    const char16_t* nume = comanda->uName;
    const std::u16string text(nume, std::find(nume, nume + API_UniLongNameLen, u'\0'));
    return "{" + actiune + ", etaj " + std::to_string(comanda->index) + ", inaltime " +
           std::to_string(comanda->height) + ", cota " + std::to_string(comanda->elevation) + ", nume " +
           platforma::Utf8DinUtf16(text) + "}";
}

std::string TextArgument(bool* valoare) { return valoare == nullptr ? "null" : "&"; }

std::string TextArgument(GS::UniString* text) { return text == nullptr ? "null" : "&"; }

std::string TextArgument(const ResurseModul* modul) { return modul == nullptr ? "null" : "resurse"; }

std::string TextArgument(const DGTratareDialog* tratare) {
    if (tratare == nullptr) return "null";
    // A record without a press handler is told apart from a missing record, which reads "null".
    return tratare->LaApasare == nullptr ? "{fara tratare}" : "{tratare}";
}

std::string TextArgument(const DGTratarePaleta* tratare) { return tratare == nullptr ? "null" : "{tratare}"; }

std::string TextArgument(DGStarePaleta* stare) { return stare == nullptr ? "null" : "&"; }

std::string TextArgument(const ObiectJs* obiect) {
    if (obiect == nullptr) return "null";
    std::string text = "{" + obiect->nume.InUtf8() + ":";
    // The functions follow in the order they are listed, each after a space: an object Casa with
    // functions f and g gives "{Casa: f g}", and one without functions "{Casa:}".
    for (const auto& functie : obiect->functii) text += " " + functie.nume.InUtf8();
    return text + "}";
}

}  // namespace simulata

namespace simulata {

std::string TextArgument(std::int32_t* numar) { return numar == nullptr ? "null" : "&"; }

// Unlike most plain pointers here, this one is read: the text holds the head's GUID as it stood
// before the call.
std::string TextArgument(API_Elem_Head* antet) { return antet == nullptr ? "null" : "{" + antet->guid.InText() + "}"; }

std::string TextArgument(const API_Elem_Head* antet) {
    return antet == nullptr ? "null" : "{" + antet->guid.InText() + "}";
}

std::string TextArgument(API_Neig* neig) { return neig == nullptr ? "null" : "&"; }

// A list's first record only: its length is the next argument.
std::string TextArgument(const API_Neig* lista) { return lista == nullptr ? "null" : "[" + lista->guid.InText() + ", ...]"; }

std::string TextArgument(API_SelectionInfo* info) { return info == nullptr ? "null" : "&"; }

// The count alone, since a table of highlighted elements may be long.
std::string TextArgument(const GS::HashTable<API_Guid, API_RGBAColor>* tabel) {
    return tabel == nullptr ? "null" : "{" + std::to_string(tabel->GetSize()) + " elemente}";
}

// The value goes to the bool overload, giving "true" or "false", while a plain bool* gives only
// "&".
std::string TextArgument(const bool* valoare) { return valoare == nullptr ? "null" : TextArgument(*valoare); }

std::string TextArgument(const API_RGBAColor* culoare) {
    if (culoare == nullptr) return "null";
    char text[96];
    // %g drops trailing zeros, so an opaque half green is {0, 0.5, 0, 1}. Four numbers of at most
    // 13 characters, with their signs and separators, fit the buffer.
    std::snprintf(text, sizeof text, "{%g, %g, %g, %g}", culoare->f_red, culoare->f_green, culoare->f_blue,
                  culoare->f_alpha);
    return text;
}

std::string TextArgument(API_WindowInfo* info) { return info == nullptr ? "null" : "&"; }

std::string TextArgument(const API_WindowInfo* info) {
    if (info == nullptr) return "null";
    // A window with a database is named by that database's GUID; only when the GUID is null does
    // the index tell it from others of its type.
    if (!info->databaseUnId.IsNull()) return "{tip " + std::to_string(info->typeID) + ", " + info->databaseUnId.InText() + "}";
    return "{tip " + std::to_string(info->typeID) + ", " + std::to_string(info->index) + "}";
}

std::string TextArgument(API_DatabaseInfo* info) { return info == nullptr ? "null" : "&"; }

// The first GUID is read whatever length comes in the next argument, so a list that is not null
// must hold at least one.
std::string TextArgument(const API_Guid* lista) { return lista == nullptr ? "null" : "[" + lista->InText() + ", ...]"; }

std::string TextArgument(const API_ToolBoxItem* unealta) {
    return unealta == nullptr ? "null" : "{tip " + std::to_string(unealta->type) + "}";
}

}  // namespace simulata
