#pragma once
// Whether two segments, from `a` to `b` and from `c` to `d`, meet: they cross, or one's end lies on the other
// (touching counts).
#include "Api/Element.hpp"

namespace modelare {

bool SegmenteleSeAting(const API_Coord& a, const API_Coord& b, const API_Coord& c, const API_Coord& d);

}  // namespace modelare
