#include "modelare/ajutoare/gazda/GasesteAtributulDupaNume.hpp"

#include "json/Utf8DinUniString.hpp"
#include "setari/atribute/ListeazaAtributele.hpp"
#include "setari/atribute/NumeleAsemanatoare.hpp"

namespace modelare {

std::string GasesteAtributulDupaNume(const std::string& nume, Operatie& operatie, API_AttrTypeID tip,
                                     const char* cheie, const char* eticheta, const char* cheie_lista) {
    if (nume.empty()) return std::string("dă `") + cheie + "`: numele exact din proiect";
    const setari::AtributCautat cautat = setari::CautaAtributulInGazda(tip, nume);
    if (!cautat.asemanatoare.empty()) return setari::RefuzulAsemanatoarelor(nume, cautat.asemanatoare);
    const API_Attribute& atribut = cautat.atribut.atribut;
    if (!cautat.gasit)
        return std::string(eticheta) + " „" + nume + "” nu există în proiect (numele exacte: kervo_archicad_atribute cu tipuri [\"" +
               cheie_lista + "\"])";
    operatie.index_atribut = static_cast<std::uint32_t>(setari::IndexCaNumar(atribut.header.index));
    operatie.nume_atribut = comenzi::UniStringDinUtf8(nume);
    return {};
}

}  // namespace modelare
