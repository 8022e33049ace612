#pragma once
#include <vector>

#include "Api/Element.hpp"

namespace modelare {

// The area a list of points encloses, the last joined to the first (the shoelace formula, taken absolute);
// 0 for fewer than three points.
double CalculeazaAriaConturului(const std::vector<API_Coord>& puncte);

}  // namespace modelare
