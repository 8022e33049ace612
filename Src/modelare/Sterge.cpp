/*
 * Describes the deletion of one element and later asks the host for it; the two steps are linked
 * by `operatie.guid`, which must be set before either.
 */
#include "modelare/Sterge.hpp"

#include "ApelModificari.hpp"
#include "GS/UniString.hpp"
#include "json/Utf8DinUniString.hpp"
#include "modelare/TexteOperatiei.hpp"

namespace modelare {

std::string PregatesteSterge(const API_Element& element, Operatie& operatie) {
    operatie.fel_element = static_cast<std::uint32_t>(element.header.typeID);
    operatie.descriere =
        "ȘTERGE " + NumesteFelulElementului(operatie.fel_element) + " " + NumesteScurtElementul(operatie.guid);
    // Only a zone has a room name to read, so the type is checked before `element.zone` is used.
    if (element.header.typeID == API_ZoneID)
        operatie.descriere += " „" + comenzi::Utf8DinUniString(GS::UniString(element.zone.roomName)) + "”";
    return {};
}

GSErrCode ExecutaSterge(const Operatie& operatie) { return api::StergeElementele(&operatie.guid, 1); }

}  // namespace modelare
