/*
 * Builds the badge menu's rows from the current state and notices, shows the menu, and acts on the
 * number it returns. Changes to the badge go through the shared StareaBulinei, which AsazaBulina
 * then applies.
 */
#include "ferestre/MeniulBulinei.hpp"

#include "jurnal/Jurnal.hpp"
#include "ferestre/Aviz.hpp"
#include "ferestre/Bulina.hpp"
#include "paleta/Paleta.hpp"
#include "platforma/FerestreleBulinei.hpp"

namespace ferestre {

namespace {
// Numbering starts at 1 because 0 marks the rows with no action: separators, the submenu's title
// and the notices.
enum Alegere { kPaleta = 1, kInapoiInColt = 2, kAscunde = 3 };
constexpr std::size_t kUnitatiPeRand = 160;  // UTF-16 units of a notice in the submenu
}  // namespace

void ArataMeniulBulinei(platforma::Punct unde) {
    using platforma::RandMeniuBulina;
    std::vector<RandMeniuBulina> randuri{
        {kPaleta, "Deschide / închide asistentul", false, false, {}},
        {kInapoiInColt, "Pune bulina înapoi în colț", !StareaBulinei().libera, false, {}},
        {0, "", false, true, {}},
        {kAscunde, "Ascunde bulina (o readuci din meniul KERVO)", false, false, {}},
    };
    // Without notices, neither the second separator nor the submenu is added.
    if (!UltimeleAvize().empty()) {
        randuri.push_back({0, "", false, true, {}});
        RandMeniuBulina avize{0, "Ultimele acțiuni Kervo", false, false, {}};
        // Cut at a character boundary: a surrogate pair is never split.
        for (const auto& aviz : UltimeleAvize()) {
            avize.submeniu.push_back({0, platforma::Utf8DinUtf16(platforma::TaieUtf16(aviz, kUnitatiPeRand)), true, false, {}});
        }
        randuri.push_back(std::move(avize));
    }
    switch (platforma::ArataMeniulBulinei(unde, randuri)) {
        case kPaleta: paleta::ComutaPaleta(); break;
        case kInapoiInColt:
            // Only the state is changed and saved here; the placement after the switch moves the
            // badge.
            StareaBulinei().libera = false;
            SalveazaStareaBulinei();
            legatura::ScrieInJurnal("bulina: inapoi in bara de jos");
            break;
        case kAscunde:
            ComutaBulina();  // places the badge itself; the placement below finds nothing changed
            return;
        default: break;
    }
    // Also reached when the result matches no action.
    AsazaBulina(true);
}

}  // namespace ferestre
