/*
 * Formats a number with two decimals and swaps the point for a comma.
 */
#include "modelare/ajutoare/FormateazaNumar.hpp"

#include <algorithm>
#include <cstdio>

namespace modelare {

std::string FormateazaNumar(double valoare) {
    char text[32];
    const int scris = std::snprintf(text, sizeof text, "%.2f", valoare);
    // snprintf returns the full length even when it cuts the text, and a negative value on error;
    // the clamp keeps the length within 0 to 31.
    std::string rezultat(text, static_cast<std::size_t>(std::clamp(scris, 0, static_cast<int>(sizeof text) - 1)));
    std::replace(rezultat.begin(), rezultat.end(), '.', ',');
    return rezultat;
}

}  // namespace modelare
