/*
 * Keeps the sign of the shoelace sum: a 4 by 3 rectangle gives 12 counter-clockwise and -12
 * clockwise.
 */
#include "modelare/ajutoare/contururi/CalculeazaAriaCuSemn.hpp"

namespace modelare {

double CalculeazaAriaCuSemn(const std::vector<API_Coord>& puncte) {
    double suma = 0.0;
    for (std::size_t i = 0; i < puncte.size(); ++i) {
        const API_Coord& a = puncte[i];
        const API_Coord& b = puncte[(i + 1) % puncte.size()];
        suma += a.x * b.y - b.x * a.y;
    }
    return suma / 2.0;
}

}  // namespace modelare
