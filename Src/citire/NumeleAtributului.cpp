#include "citire/NumeleAtributului.hpp"

#include "ApelAtribute.hpp"
#include "baza/Utf8DinUniString.hpp"

namespace citire {

std::string NumeleAtributului(short tip, std::int32_t index) {
    GS::UniString nume;
    API_Attribute atribut;
    atribut.header.typeID = static_cast<API_AttrTypeID>(tip);
    atribut.header.index = index;
    atribut.header.uniStringNamePtr = &nume;
    if (api::CitesteAtributul(&atribut) != NoError) return {};
    return comenzi::Utf8DinUniString(nume);
}

std::string NumeleCategorieiZonei(const API_Element& zona) {
    return NumeleAtributului(kAtributCategorieZona, zona.zone.catInd);
}

}  // namespace citire
