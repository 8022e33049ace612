#include "modelare/ajutoare/gazda/GasesteAtributulDupaNume.hpp"

#include "json/Utf8DinUniString.hpp"
#include "setari/atribute/ListeazaAtributele.hpp"

namespace modelare {

std::string GasesteAtributulDupaNume(const std::string& nume, Operatie& operatie, API_AttrTypeID tip,
                                     const char* cheie, const char* eticheta, const char* cheie_lista) {
    if (nume.empty()) return std::string("dă `") + cheie + "`: numele exact din proiect";
    API_Attribute atribut;
    if (!setari::CautaAtributulDupaNume(tip, nume, atribut))
        return std::string(eticheta) + " „" + nume + "” nu există în proiect (numele exacte: kervo_archicad_atribute cu tipuri [\"" +
               cheie_lista + "\"])";
    operatie.index_atribut = static_cast<std::uint32_t>(setari::IndexCaNumar(atribut.header.index));
    operatie.nume_atribut = comenzi::UniStringDinUtf8(nume);
    return {};
}

}  // namespace modelare
