/*
 * Builds the small pieces that operation sentences are put together from: numbers, points,
 * attribute and element names, JSON values. No state is kept between calls, and only the
 * attribute's name needs a look-up; the other pieces are made from the arguments.
 */
#include "modelare/ajutoare/texte/TexteOperatiei.hpp"

#include <cstdio>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "Api/GS/UniString.hpp"
#include "json/Utf8DinUniString.hpp"
#include "setari/atribute/IaAtributul.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/atribute/NumeDeAfisat.hpp"

namespace modelare {

std::string FormateazaCuPunct(double x) {
    // Room for 63 characters and the terminator; snprintf cuts a longer number instead of writing
    // past the end.
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", x);
    return text;
}

std::string NumestePunctul(double x, double y) { return "(" + FormateazaCuPunct(x) + "; " + FormateazaCuPunct(y) + ")"; }

std::string ScrieCuLitereMici(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string NumesteAtributul(API_AttrTypeID tip, std::int32_t index) {
    API_Attribute atribut;
    // The type and the index together say which attribute is wanted, so both are set before the
    // look-up.
    atribut.header.typeID = tip;
    atribut.header.index = index;
    GS::UniString nume;
    if (!setari::IaAtributul(atribut, nume)) return "?";
    return setari::CiteazaText(setari::NumeInDialog(nume));
}

std::string NumesteFelulElementului(std::uint32_t tip) {
    // These nouns are kept apart from the plurals in NumesteFelulLaPlural, so a new type needs a
    // case in both.
    switch (tip) {
        case 1: return "peretele";
        case 2: return "stâlpul";
        case 3: return "grinda";
        case 4: return "fereastra";
        case 5: return "ușa";
        case 6: return "obiectul";
        case 8: return "placa";
        case 9: return "acoperișul";
        case 17: return "încăperea";
        case 47: return "scara";
        default: return "elementul";
    }
}

// The shortened form is for reading only: it cannot be turned back into a GUID.
std::string NumesteScurtElementul(const API_Guid& guid) { return guid.InText().substr(0, 8) + "…"; }

std::string ScrieJsonInText(const rapidjson::Value& valoare) {
    rapidjson::StringBuffer tampon;
    rapidjson::Writer<rapidjson::StringBuffer> scriitor(tampon);
    valoare.Accept(scriitor);
    return std::string(tampon.GetString(), tampon.GetSize());  // json: the writer's output, copied whole
}

}  // namespace modelare
