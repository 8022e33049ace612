/*
 * The overloads for points and lists all come down to the single-number test, so one limit holds
 * everywhere; an empty list passes.
 */
#include "json/ArataAMetri.hpp"

#include <algorithm>
#include <cmath>

namespace modelare {

// NaN and infinities fail; exactly 100000 passes.
bool ArataAMetri(double valoare) { return std::isfinite(valoare) && std::abs(valoare) <= kCoordonataMaxima; }

bool ArataAMetri(const API_Coord& punct) { return ArataAMetri(punct.x) && ArataAMetri(punct.y); }

bool ArataAMetri(const API_Coord3D& punct) {
    return ArataAMetri(punct.x) && ArataAMetri(punct.y) && ArataAMetri(punct.z);
}

bool ArataAMetri(const std::vector<API_Coord>& puncte) {
    return std::all_of(puncte.begin(), puncte.end(), [](const API_Coord& p) { return ArataAMetri(p); });
}

}  // namespace modelare
