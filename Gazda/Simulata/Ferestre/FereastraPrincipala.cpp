/*
 * The main window's rectangle, DPI and status bar width are kept as fields, and each change to one
 * of them lays out the whole window again through Aseaza. Positions and time are then handed to
 * the window system, which is asked again when the client area or the bar's part is wanted. On
 * Windows the same methods store the settings at most and report empty results.
 */
#include "Simulata/Ferestre/FereastraPrincipala.hpp"

#ifndef _WIN32
#include "Ecran/Ecran.hpp"
#endif

namespace simulata {

#ifndef _WIN32

namespace {
ecran::Dreptunghi InEcran(const Dreptunghi& d) { return {d.stanga, d.sus, d.dreapta, d.jos}; }
Dreptunghi DinEcran(const ecran::Dreptunghi& d) { return {d.stanga, d.sus, d.dreapta, d.jos}; }
// Adding 48, half of 96, rounds to the nearest pixel for sizes from zero up: 31 at 120 DPI is 3768
// / 96, so 39.
int Scaleaza(int v, int dpi) { return (v * dpi + 48) / 96; }
}  // namespace

FereastraPrincipala::FereastraPrincipala() {
    ecran::Goleste();
    ecran::Descriere principala;
    principala.clasa = "ArchicadMain";
    principala.titlu = u"Archicad 28";
    principala.cu_titlu = true;
    principala.vizibila = true;
    fereastra_ = ecran::Creeaza(principala);
    Aseaza();
}

FereastraPrincipala::~FereastraPrincipala() { ecran::Distruge(fereastra_); }

// Everything is worked out afresh from the fields, so the setters may come in any order. With the
// initial values, the window 0, 0, 1600, 900 at 96 DPI has the client area 8, 31, 1592, 892 and
// the bar 8, 870, 1592, 892.
void FereastraPrincipala::Aseaza() {
    const int rama = Scaleaza(8, dpi_), titlu = Scaleaza(31, dpi_), inaltime_bara = Scaleaza(22, dpi_);
    const auto& d = dreptunghi_;
    const Dreptunghi client{d.stanga + rama, d.sus + titlu, d.dreapta - rama, d.jos - rama};
    ecran::SeteazaDreptunghiul(fereastra_, InEcran(d));
    ecran::SeteazaClientul(fereastra_, InEcran(client));
    ecran::SeteazaDpi(fereastra_, dpi_);
    if (!latimea_partii_) {
        if (bara_ != 0) ecran::Distruge(bara_);
        // Zero marks that there is no bar, so a later width creates a new one instead of using the
        // destroyed window's number.
        bara_ = 0;
        return;
    }
    // An existing bar is kept and only moved, so its number stays the same across changes of size,
    // DPI or width.
    if (bara_ == 0) {
        ecran::Descriere bara;
        bara.clasa = "msctls_statusbar32";
        bara.parinte = fereastra_;
        bara.vizibila = true;
        bara_ = ecran::Creeaza(bara);
    }
    ecran::SeteazaDreptunghiul(bara_, {client.stanga, client.jos - inaltime_bara, client.dreapta, client.jos});
    // The part is measured from the bar's own corner, not from the screen's; PartiaBarei adds the
    // bar's client origin to get screen coordinates.
    ecran::SeteazaPartea0(bara_, ecran::Dreptunghi{0, 0, *latimea_partii_, inaltime_bara});
}

void FereastraPrincipala::SeteazaDreptunghiul(const Dreptunghi& fereastra) {
    dreptunghi_ = fereastra;
    Aseaza();
}
void FereastraPrincipala::SeteazaDpi(int dpi) {
    dpi_ = dpi;
    Aseaza();
}
void FereastraPrincipala::SeteazaBara(std::optional<int> latimea_partii) {
    latimea_partii_ = latimea_partii;
    Aseaza();
}
void FereastraPrincipala::Minimizeaza(bool minimizata) { ecran::Minimizeaza(fereastra_, minimizata); }
void FereastraPrincipala::Arata(bool vizibila) { ecran::Arata(fereastra_, vizibila); }
void FereastraPrincipala::Activeaza(bool activata) { ecran::Activeaza(fereastra_, activata); }
void FereastraPrincipala::SeteazaZonaDeLucru(const Dreptunghi& zona) { ecran::SeteazaZonaDeLucru(InEcran(zona)); }

Dreptunghi FereastraPrincipala::Client() const {
    auto stare = ecran::Citeste(fereastra_);
    return stare ? DinEcran(stare->ClientPeEcran()) : Dreptunghi{};
}

std::optional<Dreptunghi> FereastraPrincipala::PartiaBarei() const {
    auto bara = ecran::Citeste(bara_);
    if (!bara || !bara->partea0) return std::nullopt;
    const auto c = bara->ClientPeEcran();
    const auto& p = *bara->partea0;
    return Dreptunghi{c.stanga + p.stanga, c.sus + p.sus, c.stanga + p.dreapta, c.sus + p.jos};
}

void FereastraPrincipala::TreceTimpul() {
    const auto acum = std::chrono::steady_clock::now();
    const auto trecut = std::chrono::duration_cast<std::chrono::milliseconds>(acum - ultima_trecere_);
    if (trecut.count() <= 0) return;
    // Moves on by the whole milliseconds handed over, not to the present moment, so the fraction
    // counts next time: after 2.7 ms, 2 are passed on and 0.7 stays. Calls less than a millisecond
    // apart leave the mark alone and add up.
    ultima_trecere_ += trecut;
    ecran::TreceTimpul(static_cast<int>(trecut.count()));
}

int FereastraPrincipala::LivreazaPostate() { return ecran::LivreazaPostate(); }

#else

FereastraPrincipala::FereastraPrincipala() = default;
FereastraPrincipala::~FereastraPrincipala() = default;
void FereastraPrincipala::Aseaza() {}
void FereastraPrincipala::SeteazaDreptunghiul(const Dreptunghi& fereastra) { dreptunghi_ = fereastra; }
void FereastraPrincipala::SeteazaDpi(int dpi) { dpi_ = dpi; }
void FereastraPrincipala::SeteazaBara(std::optional<int> latimea_partii) { latimea_partii_ = latimea_partii; }
void FereastraPrincipala::Minimizeaza(bool) {}
void FereastraPrincipala::Arata(bool) {}
void FereastraPrincipala::Activeaza(bool) {}
void FereastraPrincipala::SeteazaZonaDeLucru(const Dreptunghi&) {}
Dreptunghi FereastraPrincipala::Client() const { return {}; }
std::optional<Dreptunghi> FereastraPrincipala::PartiaBarei() const { return std::nullopt; }
void FereastraPrincipala::TreceTimpul() {}
int FereastraPrincipala::LivreazaPostate() { return 0; }

#endif

}  // namespace simulata
