/*
 * Stores the pause as the existence of one file beside the log, so reading the state is a file
 * check and no copy is held in memory. The setter writes or deletes that file and logs the change;
 * the menu row follows only when ActualizeazaRandulDeActivare is called afterwards.
 */
#include "AddOnMain/Dezactivare.hpp"

#include "Api/ApelMeniuri.hpp"
#include "Resources/ResurseleAddOnului.hpp"
#include "jurnal/Jurnal.hpp"
#include "platforma/Cai.hpp"
#include "platforma/Fisiere.hpp"

namespace {
constexpr char kContinutMarcaj[] = "Kervo dezactivat din meniul KERVO; se activeaza din acelasi rand.\n";
// Position in kMeniuTexte, where entry 0 is the menu's title; LaComandaDinMeniu handles the same
// row as case 3.
constexpr short kRandulDeActivare = 3;
}  // namespace

platforma::TextLat AflaCaleaMarcajuluiDezactivat() {
    const platforma::TextLat dosar = platforma::AflaDosarulParinte(legatura::AflaCaleaJurnalului());
    // Without a log folder the path is empty: the state then reads as not paused, and the setter
    // returns without writing or logging.
    if (dosar.empty()) return {};
    return platforma::UnesteCai(dosar, u"dezactivat");
}

bool EsteDezactivat() {
    const platforma::TextLat cale = AflaCaleaMarcajuluiDezactivat();
    return !cale.empty() && platforma::Exista(cale);
}

void SeteazaDezactivat(bool activ) {
    const platforma::TextLat cale = AflaCaleaMarcajuluiDezactivat();
    if (cale.empty()) return;
    if (activ) {
        platforma::ScrieFisier(cale, kContinutMarcaj);
    } else {
        platforma::StergeFisier(cale);
    }
    legatura::ScrieInJurnal(activ ? "kervo: DEZACTIVAT din meniu" : "kervo: activat din meniu");
}

void ActualizeazaRandulDeActivare() {
    const API_MenuItemRef rand{resurse::kMeniu, kRandulDeActivare};
    const GS::UniString text = EsteDezactivat() ? GS::UniString(u"Activează Kervo (acum e dezactivat)")
                                                : GS::UniString(u"Dezactivează Kervo (pauză)");
    api::SchimbaTextulRandului(&rand, &text);
}
