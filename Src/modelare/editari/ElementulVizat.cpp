/*
 * Turns an entry's `guid` into the host's element record in two steps, so a caller can read its
 * other members in between and still report a missing element first.
 */
#include "modelare/editari/ElementulVizat.hpp"

#include "Api/ApelElementeDetalii.hpp"
#include "json/CitireOperatie.hpp"

namespace modelare {

GuidulVizat CitesteGuidulVizat(const rapidjson::Value& intrare) {
    GuidulVizat guid;
    comenzi::CitireOperatie(intrare).TextOptional("guid", guid.text, &guid.dat);
    return guid;
}

std::string CitesteElementulVizat(const GuidulVizat& guid, Operatie& operatie, API_Element& element) {
    if (!guid.dat) return "operația " + operatie.tip + " cere `guid`-ul elementului";
    operatie.guid.DinText(guid.text);
    element.header.guid = operatie.guid;
    // A null GUID stops here, before the host is asked.
    if (operatie.guid.IsNull() || api::CitesteElementul(&element) != NoError)
        return "elementul " + guid.text + " nu mai e în model";
    operatie.etaj = element.header.floorInd;
    return {};
}

}  // namespace modelare
