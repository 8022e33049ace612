/*
 * Asks the host for an attribute by type and index and returns its name as UTF-8, or an empty text
 * when the lookup fails; zone categories use the same path with their own type.
 */
#include "citire/NumeleAtributului.hpp"

#include "json/Utf8DinUniString.hpp"
#include "setari/atribute/IaAtributul.hpp"

namespace citire {

std::string NumeleAtributului(short tip, std::int32_t index) {
    API_Attribute atribut{};
    atribut.header.typeID = static_cast<API_AttrTypeID>(tip);
    atribut.header.index = index;
    GS::UniString nume;
    if (!setari::IaAtributul(atribut, nume)) return {};
    return comenzi::Utf8DinUniString(nume);
}

std::string NumeleCategorieiZonei(const API_Element& zona) {
    return NumeleAtributului(kAtributCategorieZona, zona.zone.catInd);
}

}  // namespace citire
