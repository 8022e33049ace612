#include "setari/Formateaza.hpp"

#include <algorithm>
#include <cstdio>

namespace setari {

std::string FormateazaDaNu(bool valoare) { return valoare ? "da" : "nu"; }

std::string FormateazaNumarul(double valoare, int zecimale) {
    char text[48];
    const int scris = std::snprintf(text, sizeof text, "%.*f", zecimale, valoare);
    std::string rezultat(text, static_cast<std::size_t>(std::clamp(scris, 0, static_cast<int>(sizeof text) - 1)));
    std::replace(rezultat.begin(), rezultat.end(), '.', ',');
    return rezultat;
}

}  // namespace setari
