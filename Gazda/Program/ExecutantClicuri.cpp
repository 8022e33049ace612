// The scenarios' words for the user's clicks at the host's point and line input.
#include <charconv>
#include <cmath>
#include <sstream>

#include "Executant.hpp"

namespace program {

namespace {

// The whole text must be one number: from_chars has to stop exactly at the end, so "1.5m" and
// "1,5" are refused. The isfinite test turns away "inf" and "nan", which from_chars itself
// accepts.
bool Numar(const std::string& text, double& valoare) {
    const char* sfarsit = text.data() + text.size();
    const auto [unde, eroare] = std::from_chars(text.data(), sfarsit, valoare);
    return eroare == std::errc() && unde == sfarsit && std::isfinite(valoare);
}

}  // namespace

bool Executant::Clic(const std::string& argumente) {
    std::istringstream cuvinte(argumente);
    std::string x, y, rest;
    double vx = 0.0, vy = 0.0;
    // Reading a third word has to fail: "1 2 3" is refused rather than run as a click at 1, 2.
    if (!(cuvinte >> x >> y) || (cuvinte >> rest) || !Numar(x, vx) || !Numar(y, vy))
        return Esec("clic: se scriu doua numere, x si y in metri (cu punct zecimal)");
    gazda_.AdaugaClic(vx, vy);
    return true;
}

bool Executant::Esc(const std::string& argumente) {
    if (!argumente.empty()) return Esec("esc: fara argumente");
    gazda_.AdaugaEsc();
    return true;
}

}  // namespace program
