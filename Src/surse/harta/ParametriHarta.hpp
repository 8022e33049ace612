#pragma once
// What "harta_sub" is asked, read whole before the project is looked at: the action, the map's layer and, to lay a
// map, the JPEG's bytes decoded, its box, its turn and its name.
#include <string>

namespace surse {

struct ParametriHarta {
    std::string actiune = "stare";      // stare, scoate or pune
    std::string strat = "KERVO-Harta";  // cut at 120 bytes, one of the add-on's own layers ("KERVO-...")
    // For "pune" alone:
    std::string jpeg;  // the picture's bytes
    double x = 0.0, y = 0.0, latime = 0.0, inaltime = 0.0, rotatie = 0.0;
    std::string nume = "KERVO - harta satelit";  // cut at 200 bytes
};

// The parameters (JSON text), or comenzi::Eroare with the first refusal, in the order the command has always
// checked them; a layer or picture name that would not show as itself is refused with the name's sentence.
ParametriHarta CitesteParametriiHartii(const std::string& parametri);

}  // namespace surse
