/*
 * Brackets a benchmark run: the add-on must start before the house is opened, and both functions
 * return at the first failure.
 */
#include "Casa.hpp"

#include "AddOnMain/PuncteDeIntrare.hpp"
#include "text/Text.hpp"

namespace bench {

std::string PornesteCuCasa(simulata::Gazda& gazda) {
    const auto& pornire = gazda.IncarcaAddOnul(DaIntrarileAddOnului, PrimesteTabelulGazdei);
    if (!pornire.Pornit()) return "add-on-ul nu a pornit: " + pornire.eroare;
    std::string eroare;
    if (!gazda.DeschideProiectul(platforma::Utf16DinUtf8(KERVO_PROIECTE "/casa.pln"), eroare)) return eroare;
    return {};
}

std::string DescarcaSiVerifica(simulata::Gazda& gazda) {
    // Unloading comes before the checks so that calls made and blocks released while the add-on
    // shuts down are counted too.
    gazda.DescarcaAddOnul();
    const auto incalcari = gazda.IncalcarileDeFir();
    if (!incalcari.empty()) return "apel din alt fir decat cel principal: " + incalcari.front();
    if (gazda.BlocuriNeeliberate() != 0) return "blocuri ale gazdei neeliberate";
    return {};
}

}  // namespace bench
