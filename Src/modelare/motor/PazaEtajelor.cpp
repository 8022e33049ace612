#include "modelare/motor/PazaEtajelor.hpp"

#include <chrono>

#include "jurnal/Jurnal.hpp"
#include "modelare/motor/Paznici.hpp"
#include "platforma/FerestreleSistemului.hpp"

namespace modelare {

std::atomic<std::uint64_t> TermenPazaEtajelor{0};
std::atomic<bool> PazaEtajelorActiva{false};

namespace {

constexpr std::uint64_t kDurata = 180000;  // ms

struct CautareContinue {
    bool text_gasit = false;
    platforma::FereastraSistem buton = 0;
};

bool ApasaContinue(platforma::FereastraSistem copil, CautareContinue& cautare) {
    const platforma::TextLat clasa = platforma::ClasaFerestrei(copil, 63);
    const platforma::TextLat text = platforma::TextulFerestrei(copil, 511);
    if (text.find(u"unseen Stories") != platforma::TextLat::npos) cautare.text_gasit = true;
    if (ClasaDeButon(clasa) && text == u"Continue") cautare.buton = copil;
    return true;
}

// For each top-level window: false (stop) once "Continue" was clicked, and `apasat` says so.
bool CautaDialogulEtajelor(platforma::FereastraSistem fereastra, bool& apasat) {
    if (!platforma::FereastraProcesului(fereastra) || !platforma::FereastraVizibila(fereastra)) return true;
    if (platforma::TextulFerestrei(fereastra, 63) != u"Information") return true;
    CautareContinue cautare;
    platforma::EnumeraCopiii(fereastra, [&](platforma::FereastraSistem copil) { return ApasaContinue(copil, cautare); });
    if (!cautare.text_gasit || cautare.buton == 0) return true;
    if (!platforma::PosteazaClicPeButon(cautare.buton)) return true;
    apasat = true;
    return false;
}

void PazesteEtajele() {
    for (;;) {
        while (MilisecundeleCeasului() < TermenPazaEtajelor.load()) {
            if (PazniciiSeOpresc()) {
                PazaEtajelorActiva.exchange(false);
                return;
            }
            bool apasat = false;
            platforma::EnumeraFerestrele(
                [&](platforma::FereastraSistem fereastra) { return CautaDialogulEtajelor(fereastra, apasat); });
            if (apasat) {
                legatura::ScrieInJurnal(
                    "modelare: dialogul „unseen Stories” al lui Archicad, apasat Continue (operatie aprobata)");
            }
            if (!DoarmePaznicul(std::chrono::milliseconds(apasat ? 500 : 100))) {
                PazaEtajelorActiva.exchange(false);
                return;
            }
        }
        PazaEtajelorActiva.exchange(false);
        // A caller that moved the deadline just now, while this watcher was still marked as running, started no
        // watcher of its own: this one goes on, unless a new one took over meanwhile.
        if (MilisecundeleCeasului() < TermenPazaEtajelor.load() && !PazaEtajelorActiva.exchange(true)) continue;
        return;
    }
}

}  // namespace

void PornestePazaEtajelor() {
    TermenPazaEtajelor.exchange(MilisecundeleCeasului() + kDurata);
    if (PazaEtajelorActiva.exchange(true)) return;
    try {
        PornestePaznicul(PazesteEtajele);
    } catch (...) {
        PazaEtajelorActiva.exchange(false);  // else no later call would start a watcher again
        throw;
    }
}

}  // namespace modelare
