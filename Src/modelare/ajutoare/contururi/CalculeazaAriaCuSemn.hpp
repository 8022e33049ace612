#pragma once
// The signed area of a point list taken as a closed outline, in m²: positive when the points go
// counter-clockwise, 0 for fewer than three. A list that repeats its first point at the end gives the same.
#include <vector>

#include "Api/Element.hpp"

namespace modelare {

double CalculeazaAriaCuSemn(const std::vector<API_Coord>& puncte);

}  // namespace modelare
