/*
 * Gives attribute names as text, one read by its index through IaAtributul or several joined from
 * the list of ListeazaAtributele.
 */
#include "setari/atribute/AflaNumeleAtributului.hpp"

#include "setari/atribute/IaAtributul.hpp"
#include "setari/atribute/ListeazaAtributele.hpp"
#include "setari/atribute/NumeDeAfisat.hpp"

namespace setari {

std::string AflaNumeleAtributului(API_AttrTypeID tip, API_AttributeIndex index) {
    API_Attribute atribut{};
    atribut.header.typeID = tip;
    atribut.header.index = index;
    GS::UniString nume;
    if (!IaAtributul(atribut, nume)) return {};
    return NumeDeAfisat(nume);
}

std::string EnumeraAtributele(API_AttrTypeID tip, std::size_t maxim) {
    std::string text;
    std::size_t scrise = 0;
    for (const AtributCuNume& atribut : ListeazaAtributele(tip)) {
        // Tested before a name is added: with `maxim` 2 a third attribute brings the mark, while
        // exactly two end without it.
        if (scrise == maxim) return text + "\u2026";
        if (scrise++ > 0) text += ", ";
        text += NumeInDialog(atribut.nume);
    }
    return text;
}

}  // namespace setari
