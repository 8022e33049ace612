// The system's windows in the stand-in's window system, where the stand-in host shows its own dialogs.
#include "platforma/FerestreleSistemului.hpp"

#include "Ecran/Ecran.hpp"

namespace platforma {

namespace {

ecran::Fereastra E(FereastraSistem fereastra) { return static_cast<ecran::Fereastra>(fereastra); }

}  // namespace

// The callback steers the walk: returning false ends it at once, and the remaining windows are not
// visited.
void EnumeraFerestrele(const std::function<bool(FereastraSistem)>& fiecare) {
    for (const ecran::Fereastra fereastra : ecran::FerestreDeSus()) {
        if (!fiecare(fereastra)) return;
    }
}

void EnumeraCopiii(FereastraSistem parinte, const std::function<bool(FereastraSistem)>& fiecare) {
    for (const ecran::Fereastra fereastra : ecran::Descendenti(E(parinte))) {
        if (!fiecare(fereastra)) return;
    }
}

// A window whose state cannot be read counts as not belonging to the process, so a handle that has
// gone stale gives false.
bool FereastraProcesului(FereastraSistem fereastra) {
    const auto stare = ecran::Citeste(E(fereastra));
    return stare && stare->proces == 0;
}

bool FereastraVizibila(FereastraSistem fereastra) {
    const auto stare = ecran::Citeste(E(fereastra));
    return stare && stare->vizibila;
}

// The limit counts UTF-16 units, and a shorter title comes back whole. An unreadable window gives
// the same empty text as an untitled one.
TextLat TextulFerestrei(FereastraSistem fereastra, std::size_t maxim) {
    const auto stare = ecran::Citeste(E(fereastra));
    return stare ? stare->titlu.substr(0, maxim) : TextLat();
}

// The class is converted before it is cut, so the limit counts UTF-16 units here too, not UTF-8
// bytes.
TextLat ClasaFerestrei(FereastraSistem fereastra, std::size_t maxim) {
    const auto stare = ecran::Citeste(E(fereastra));
    return stare ? Utf16DinUtf8(stare->clasa).substr(0, maxim) : TextLat();
}

bool PosteazaClicPeButon(FereastraSistem buton) { return ecran::PosteazaClic(E(buton)); }

}  // namespace platforma
