/*
 * Turns an attribute's kind and index into its name by asking the host for its header.
 */
#include "citire/Atribute.hpp"

#include "ApelAtributAntet.hpp"
#include "baza/Utf8DinUniString.hpp"

namespace citire {

std::string NumeleAtributului(short tip, std::int32_t index) {
    API_Attr_Head antet;
    antet.typeID = tip;
    antet.index = index;
    // An index the host refuses gives an empty name, not an error.
    if (api::AntetAtribut(&antet) != NoError) return {};
    return comenzi::Utf8DinUniString(GS::UniString(antet.uName));
}

std::string NumeleCategorieiZonei(const API_Element& zona) {
    return NumeleAtributului(kAtributCategorieZona, zona.zone.catInd);
}

}  // namespace citire
