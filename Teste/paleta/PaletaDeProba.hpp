#pragma once
// The add-on with its palette in the stand-in host, connected to the fake service, with the assistant's
// page (Gazda/Proiecte/asistent.html, the sample kervo-gazda serves) at the page address of a test portal.
// The host quits at the end of each test, so the palette goes with it as it does when Archicad closes.
#include <optional>
#include <string>

#include "Comun/Legatura/LegaturaDeProba.hpp"
#include "Resources/ResurseleAddOnului.hpp"

namespace teste {

inline constexpr char kPortal[] = "https://portal.proba";
inline constexpr char kPagina[] = "https://portal.proba/asistent?mod=paleta";

class PaletaDeProba : public LegaturaDeProba {
protected:
    PaletaDeProba();
    void TearDown() override;

    // Loads the add-on connected to the fake service and serves the page.
    void PornesteCuPagina();
    // The menu's palette toggle, and its "bring it out" row.
    void ComutaDinMeniu() { gazda->AlegeDinMeniu(resurse::kMeniu, 5); }
    void ScoateDinMeniu() { gazda->AlegeDinMeniu(resurse::kMeniu, 10); }

    short Paleta() const { return gazda->NumarulPaletei(resurse::kDialogPaleta); }
    const DGStarePaleta& Stare() const { return gazda->Paletele().at(Paleta()).stare; }
    const simulata::PaginaWeb& Pagina() const { return *gazda->Paletele().at(Paleta()).elemente.at(0).pagina; }
    // A script run in the page as the page runs it; its value as text.
    std::string Js(const std::string& script);
};

}  // namespace teste
