#pragma once
// What "nor_puncte" is asked, read whole before the 3D model is asked for: the action, the clouds' filter and the
// action's own sampling (the cell or bin size, the slices' heights and thickness, the sections' lines and band,
// the most cells answered).
#include <cstdint>
#include <string>
#include <vector>

#include "surse/nor/CititorNori.hpp"

namespace surse {

struct ParametriNor {
    std::string actiune = "lista";  // lista, histograma, felii or verticale; another is refused once the model is read
    FiltruNori filtru;
    double pas = 0.0;                     // the bin or cell size (m): 0.01, 0.03 or 0.05 by the action
    double grosime = 0.04;                // felii: a slice's thickness (m)
    std::uint64_t maxim_puncte = 150000;  // felii, verticale: the most cells answered
    std::vector<double> cote;             // felii: the heights cut at (m)
    std::vector<LinieVerticala> linii;    // verticale: the sections' lines
    double de_la = -0.1, pana_la = 0.1;   // verticale: the band across a line (m)
};

// The parameters (JSON text), or comenzi::Eroare with the first refusal: a number out of its range is refused
// ("`pas` iese din intervalul permis"), never held to it.
ParametriNor CitesteParametriiNorului(const std::string& parametri);

}  // namespace surse
