/*
 * Reaches the page by running short scripts in the palette's browser, each testing for the
 * function before calling it.
 */
#include "paleta/AnuntInPaleta.hpp"

#include "paleta/ComutatoareDeProba.hpp"
#include "paleta/FereastraPaletei.hpp"
#include "paleta/TextJs.hpp"

namespace paleta {

void TrimiteAnuntInPagina(Paleta& paleta, const std::string& text) {
    // The text is placed inside code, so TextJs must make it a literal.
    paleta.Browserul().ExecuteJS(
        GS::UniString::DinUtf8("window.kervoAnunt && window.kervoAnunt(" + TextJs(text) + ")"));
}

void AnuntaSelectiaInPagina(Paleta& paleta) {
    paleta.Browserul().ExecuteJS(u"window.kervoSelectie && window.kervoSelectie()");
    RuleazaComutatoareleDeProba(paleta);
}

void AnuntaInPaleta(const std::string& anunt) {
    // Without a palette the announcement is dropped, not kept.
    if (paleta::Paleta* p = paleta::InstantaPaletei()) paleta::TrimiteAnuntInPagina(*p, anunt);
}

}  // namespace paleta
