/*
 * Turns a name from an operation into an attribute index in two steps, a look-up in the host's
 * list and then a verdict on what it found. The operation is written to only at the end, so a
 * refused name leaves its index and its quoted name as they were.
 */
#include "modelare/ajutoare/gazda/GasesteAtributulDupaNume.hpp"

#include "json/Utf8DinUniString.hpp"
#include "setari/atribute/ListeazaAtributele.hpp"
#include "setari/atribute/NumeDeAfisat.hpp"
#include "setari/atribute/NumeNouSauExistent.hpp"

namespace modelare {

std::string GasesteAtributulDupaNume(const std::string& nume, Operatie& operatie, API_AttrTypeID tip,
                                     const char* cheie, const char* eticheta, const char* cheie_lista) {
    if (nume.empty()) return std::string("dă `") + cheie + "`: numele exact din proiect";
    setari::NumeHotarat gasit;
    if (std::string refuz = setari::HotarasteNumele(setari::CautaAtributulInGazda(tip, nume), tip, cheie, nume,
                                                    setari::ScopulNumelui::Cauta, gasit);
        !refuz.empty())
        return refuz;
    const API_Attribute& atribut = gasit.atribut.atribut;
    // An empty refusal is not yet a match: the verdict can still be that the project has no such
    // name, so the index is read only past this test.
    if (gasit.fel != setari::NumeHotarat::Fel::InProiect)
        return std::string(eticheta) + " „" + nume + "” nu există în proiect (numele exacte: kervo_archicad_atribute cu tipuri [\"" +
               cheie_lista + "\"])";
    operatie.index_atribut = static_cast<std::uint32_t>(setari::IndexCaNumar(atribut.header.index));
    // The name the dialog quotes: the project's own spelling, anything in it that does not show written out.
    operatie.nume_atribut = comenzi::UniStringDinUtf8(setari::NumeInDialog(gasit.atribut.nume));
    return {};
}

}  // namespace modelare
