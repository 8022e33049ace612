#include "model/FormateazaNumar.hpp"

#include <algorithm>
#include <cstdio>

namespace modelare {

std::string FormateazaNumar(double valoare, int zecimale) {
    // Asked once for its length, then written whole: the largest finite number takes over 300 digits.
    const int lungime = std::snprintf(nullptr, 0, "%.*f", zecimale, valoare);
    if (lungime <= 0) return {};
    std::string rezultat(static_cast<std::size_t>(lungime) + 1, '\0');
    std::snprintf(rezultat.data(), rezultat.size(), "%.*f", zecimale, valoare);
    rezultat.resize(static_cast<std::size_t>(lungime));
    std::replace(rezultat.begin(), rezultat.end(), '.', ',');
    return rezultat;
}

}  // namespace modelare
