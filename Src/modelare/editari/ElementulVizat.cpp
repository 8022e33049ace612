#include "modelare/editari/ElementulVizat.hpp"

#include "Api/ApelElementeDetalii.hpp"
#include "json/MembriJson.hpp"

namespace modelare {

std::string CitesteElementulVizat(const rapidjson::Value& intrare, Operatie& operatie, API_Element& element) {
    std::string text;
    if (!comenzi::IaTextIntreg(intrare, "guid", text))
        return "operația " + operatie.tip + " cere `guid`-ul elementului";
    operatie.guid.DinText(text);
    element.header.guid = operatie.guid;
    if (operatie.guid.IsNull() || api::CitesteElementul(&element) != NoError)
        return "elementul " + text + " nu mai e în model";
    operatie.etaj = element.header.floorInd;
    return {};
}

}  // namespace modelare
