#pragma once
// Follows the add-on's palettes for the host program: what a person would see of them. Prints when a palette
// is made, shown, hidden, docked, floated or destroyed and when its browser loads an address ("[paleta] ..."),
// and what the page shown there writes into `window.jurnal` (an array of texts, emptied as it is read) and
// its script errors ("[pagina] ...").
#include <cstddef>
#include <map>
#include <optional>
#include <ostream>
#include <string>

#include "Simulata/Gazda/Gazda.hpp"

namespace program {

// A palette's browser item.
struct Browser {
    short paleta = 0;
    short element = 0;
};

// The browser item of the first shown palette that has one; nothing when no such palette is shown.
std::optional<Browser> BrowserulAratat(const simulata::Gazda& gazda);

class UrmaritorPaleta {
public:
    explicit UrmaritorPaleta(simulata::Gazda& gazda) : gazda_(gazda) {}

    // Prints what changed since the last look. Reading the page runs a script in it, so it waits while
    // the host is inside a call into the add-on.
    void Afiseaza(std::ostream& iesire);

private:
    struct Vazuta {
        std::string nume;  // how its lines begin: "[paleta] \"<title>\" "
        bool vizibila = false;
        bool andocata = false;
        int incarcari = 0;
        std::size_t erori = 0;
    };

    void AfiseazaPagina(std::ostream& iesire, short id, const simulata::PaletaVie& paleta, Vazuta& vazuta);

    simulata::Gazda& gazda_;
    std::map<short, Vazuta> vazute_;
};

}  // namespace program
