// The host's palette control and the scripted user's palettes: the close box, resizing, docking, an address typed
// into a browser item, a page's own script; and the pages' timers, run from the host's loop.
#include "Simulata/Gazda/Gazda.hpp"

namespace simulata {

std::optional<bool> Gazda::TrimiteMesajulPaletelor(int mesaj) {
    if (!VerificaFirul("TrimiteMesajulPaletelor")) return std::nullopt;
    std::optional<bool> raspuns;
    // A copy: a callback may register or go.
    const auto inregistrate = palete_.inregistrate;
    for (const auto& paleta : inregistrate) {
        bool valoare = false;
        apeluri_.Cheama([&] { return paleta.tratare(paleta.referinta, mesaj, &valoare); });
        raspuns = valoare;
    }
    return raspuns;
}

bool Gazda::UtilizatorulInchidePaleta(short paleta) {
    if (!VerificaFirul("UtilizatorulInchidePaleta")) return false;
    PaletaVie* vie = palete_.Gaseste(paleta);
    if (vie == nullptr || vie->tratare.LaCerereaDeInchidere == nullptr) return false;
    const DGTratarePaleta tratare = vie->tratare;
    const bool acceptat = apeluri_.Cheama([&] { return tratare.LaCerereaDeInchidere(tratare.context, paleta); });
    // An accepted close hides the palette; it is not destroyed.
    if (acceptat && (vie = palete_.Gaseste(paleta)) != nullptr) vie->stare.vizibila = false;
    return acceptat;
}

bool Gazda::UtilizatorulRedimensioneazaPaleta(short paleta, int dx, int dy) {
    if (!VerificaFirul("UtilizatorulRedimensioneazaPaleta")) return false;
    PaletaVie* vie = palete_.Gaseste(paleta);
    if (vie == nullptr) return false;
    vie->stare.latime = std::max(0, vie->stare.latime + dx);
    vie->stare.inaltime = std::max(0, vie->stare.inaltime + dy);
    const DGTratarePaleta tratare = vie->tratare;
    if (tratare.LaRedimensionare != nullptr) {
        apeluri_.Cheama([&] {
            tratare.LaRedimensionare(tratare.context, paleta, dx, dy);
            return NoError;
        });
    }
    return true;
}

bool Gazda::UtilizatorulAndocheazaPaleta(short paleta, bool andocata) {
    if (!VerificaFirul("UtilizatorulAndocheazaPaleta")) return false;
    PaletaVie* vie = palete_.Gaseste(paleta);
    if (vie == nullptr) return false;
    vie->stare.andocata = andocata;
    return true;
}

bool Gazda::UtilizatorulNavigheaza(short paleta, short element, const std::string& adresa) {
    if (!VerificaFirul("UtilizatorulNavigheaza")) return false;
    PaginaWeb* pagina = palete_.PaginaDin(paleta, element);
    if (pagina == nullptr) return false;
    pagina->Incarca(adresa);
    return true;
}

std::optional<std::string> Gazda::RuleazaInPagina(short paleta, short element, const std::string& script) {
    if (!VerificaFirul("RuleazaInPagina")) return std::nullopt;
    PaginaWeb* pagina = palete_.PaginaDin(paleta, element);
    if (pagina == nullptr) return std::nullopt;
    return pagina->Ruleaza(script);
}

int Gazda::RuleazaTimereleDePagina() {
    if (apeluri_.InTratare()) return 0;
    int rulate = 0;
    const auto acum = std::chrono::steady_clock::now();
    std::vector<short> ids;
    for (const auto& [id, paleta] : palete_.Vii()) ids.push_back(id);
    for (const short id : ids) {
        // A timer may make the add-on destroy a palette: each is looked up afresh.
        PaletaVie* vie = palete_.Gaseste(id);
        for (std::size_t e = 0; vie != nullptr && e < vie->elemente.size(); ++e) {
            if (PaginaWeb* pagina = vie->elemente[e].pagina.get()) rulate += pagina->RuleazaTimerele(acum);
            vie = palete_.Gaseste(id);
        }
    }
    return rulate;
}

}  // namespace simulata
