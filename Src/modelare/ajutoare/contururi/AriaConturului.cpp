/*
 * Sums the cross products of neighbouring points and halves the total: a 4 by 3 rectangle gives 24
 * / 2 = 12 in either direction.
 */
#include "modelare/ajutoare/contururi/AriaConturului.hpp"

#include <cmath>

namespace modelare {

double CalculeazaAriaConturului(const std::vector<API_Coord>& puncte) {
    const std::size_t n = puncte.size();
    double suma = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const API_Coord& a = puncte[i];
        const API_Coord& b = puncte[(i + 1) % n];
        suma += a.x * b.y - b.x * a.y;
    }
    return std::abs(suma / 2.0);
}

}  // namespace modelare
