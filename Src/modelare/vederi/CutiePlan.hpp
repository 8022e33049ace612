#pragma once
// A plan box grown over the elements of some kinds: the building's box the elevations stand around, and the box
// a drawing is cropped to. Main thread.
#include <cstdint>

#include "Api/Element.hpp"

namespace modelare {

// x1, y1 (lower left) and x2, y2 (upper right), model metres; empty while x1 > x2.
struct CutiePlan {
    double x1 = 1e30, y1 = 1e30, x2 = -1e30, y2 = -1e30;
};

// Widens the box over every element of the type that the host lists and whose header and box it gives; the
// count of those elements, or -1 when the host refuses the list.
std::int32_t CuprindeTipul(API_ElemTypeID tip, CutiePlan& cutie);

}  // namespace modelare
