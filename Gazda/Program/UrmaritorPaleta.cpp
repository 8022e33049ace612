/*
 * Compares the host's palettes with what was remembered in vazute_ at the last look and prints the
 * differences. Afiseaza first goes through the living palettes, printing state changes and then
 * the page's news through AfiseazaPagina, and afterwards reports the remembered ones that are
 * gone. The page's script runs last for each palette, because it can change the very collection
 * being followed.
 */
#include "UrmaritorPaleta.hpp"

#include <algorithm>
#include <vector>

namespace program {

namespace {

// Takes the page's lines out of `window.jurnal`, one per line; never throws, whatever the page put there.
constexpr char kGolesteJurnalul[] = R"JS((function () {
    try {
        var j = window.jurnal;
        if (!(j instanceof Array) || j.length === 0) return '';
        return j.splice(0, j.length).join('\n');
    } catch (e) { return ''; }
})())JS";

// The palette's first browser item (from 1), 0 when it has none.
short ElementulBrowser(const simulata::PaletaVie& paleta) {
    for (std::size_t i = 0; i < paleta.elemente.size(); ++i) {
        if (paleta.elemente[i].pagina) return static_cast<short>(i + 1);
    }
    return 0;
}

// "a\nb" gives two prefixed lines; an empty text still gives one, as the loop runs once at
// position 0. At the last line find returns npos, which min turns into the text's size.
void AfiseazaRandurile(std::ostream& iesire, const std::string& text, const char* inainte) {
    for (std::size_t inceput = 0; inceput <= text.size();) {
        const auto sfarsit = std::min(text.find('\n', inceput), text.size());
        iesire << "[pagina] " << inainte << text.substr(inceput, sfarsit - inceput) << "\n";
        inceput = sfarsit + 1;
    }
}

}  // namespace

std::optional<Browser> BrowserulAratat(const simulata::Gazda& gazda) {
    for (const auto& [id, paleta] : gazda.Paletele()) {
        const short element = ElementulBrowser(paleta);
        if (paleta.stare.vizibila && element != 0) return Browser{id, element};
    }
    return std::nullopt;
}

void UrmaritorPaleta::Afiseaza(std::ostream& iesire) {
    // The ids are copied because a page's script may change the map during the loop; a palette
    // made meanwhile is reported at the next look.
    std::vector<short> ids;
    for (const auto& [id, paleta] : gazda_.Paletele()) ids.push_back(id);
    for (const short id : ids) {
        // Reading a page runs the add-on's code, which may destroy a palette: each is looked up afresh.
        const auto gasita = gazda_.Paletele().find(id);
        if (gasita == gazda_.Paletele().end()) continue;
        const simulata::PaletaVie& paleta = gasita->second;
        // Asked before operator[] below, which creates the entry and would make every palette look
        // already seen.
        const bool noua = !vazute_.contains(id);
        Vazuta& vazuta = vazute_[id];
        vazuta.nume = "[paleta] \"" + paleta.titlu.InUtf8() + "\" ";
        const std::string& nume = vazuta.nume;
        if (noua) iesire << nume << "creata\n";
        // A new entry starts hidden and floating, so a palette made that way prints only "creata".
        if (paleta.stare.vizibila != vazuta.vizibila) {
            iesire << nume << (paleta.stare.vizibila ? "aratata" : "ascunsa") << "\n";
        }
        if (paleta.stare.andocata != vazuta.andocata) {
            iesire << nume << (paleta.stare.andocata ? "andocata" : "plutitoare") << "\n";
        }
        vazuta.vizibila = paleta.stare.vizibila;
        vazuta.andocata = paleta.stare.andocata;
        AfiseazaPagina(iesire, id, paleta, vazuta);
    }
    for (auto vazuta = vazute_.begin(); vazuta != vazute_.end();) {
        if (gazda_.Paletele().contains(vazuta->first)) {
            ++vazuta;
            continue;
        }
        // The palette no longer exists here, so its title comes from the name kept at the last
        // look.
        iesire << vazuta->second.nume << "distrusa\n";
        vazuta = vazute_.erase(vazuta);
    }
}

void UrmaritorPaleta::AfiseazaPagina(std::ostream& iesire, short id, const simulata::PaletaVie& paleta,
                                     Vazuta& vazuta) {
    const short element = ElementulBrowser(paleta);
    if (element == 0) return;
    const simulata::PaginaWeb& pagina = *paleta.elemente[static_cast<std::size_t>(element) - 1].pagina;
    // Counting loads rather than comparing addresses also shows a reload of the same page; several
    // loads between two looks give one line, with the current address.
    if (pagina.Incarcari() != vazuta.incarcari) {
        vazuta.incarcari = pagina.Incarcari();
        iesire << vazuta.nume << "incarca " << pagina.Adresa() << "\n";
    }
    // Numbered from the page's first error: those dropped before they were seen are passed over.
    const auto& erori = pagina.Erorile();
    // If 3 is the next error to show but the oldest kept is 7, printing resumes at 7.
    for (vazuta.erori = std::max(vazuta.erori, erori.Primul()); vazuta.erori < erori.Urmatorul(); ++vazuta.erori) {
        AfiseazaRandurile(iesire, *erori.Intrarea(vazuta.erori), "eroare: ");
    }
    if (gazda_.InTratare()) return;
    // This may destroy the palette, so paleta and pagina must not be used after it.
    const auto randuri = gazda_.RuleazaInPagina(id, element, kGolesteJurnalul);
    if (randuri && !randuri->empty()) AfiseazaRandurile(iesire, *randuri, "");
}

}  // namespace program
