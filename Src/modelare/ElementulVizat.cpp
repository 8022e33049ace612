/*
 * Reads the element that an operation names by `guid` and fills in the operation's GUID and story;
 * "" means that the element was read.
 */
#include "modelare/ElementulVizat.hpp"

#include "ApelElementeDetalii.hpp"

namespace modelare {

std::string CitesteElementulVizat(const rapidjson::Value& intrare, Operatie& operatie, API_Element& element) {
    const auto membru = intrare.FindMember("guid");
    if (membru == intrare.MemberEnd() || !membru->value.IsString())
        return "operația " + operatie.tip + " cere `guid`-ul elementului";
    const std::string text(membru->value.GetString(), membru->value.GetStringLength());
    operatie.guid.DinText(text);
    element.header.guid = operatie.guid;
    // Text that gives the null GUID is refused here, before the host is asked.
    if (operatie.guid.IsNull() || api::CitesteElementul(&element) != NoError)
        return "elementul " + text + " nu mai e în model";
    operatie.etaj = element.header.floorInd;
    return {};
}

}  // namespace modelare
