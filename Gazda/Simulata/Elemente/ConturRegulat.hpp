#pragma once
// Whether an outline with its holes is one the host builds a body on.
#include <vector>

#include "Simulata/Model.hpp"

namespace simulata {

// The host's length below which two points are one: an edge that short has no length, and edges that come that
// close to each other touch.
inline constexpr double kLungimeNula = 1e-6;

// Each ring given without its closing point. The host refuses an edge of no length (a point repeated), edges that
// cross or touch (in one ring or between rings: consecutive edges meet only at their common corner and never fold
// back onto each other; a ring touching itself or another ring at a single point is refused too), a hole that is
// not inside the outline and a hole inside another. Arcs count as their chords. The edges are swept in the order
// of their left ends and only those whose extents overlap are compared, and the holes are placed in the outline
// in one sweep of heights, so an outline of thousands of points with many holes costs little more than sorting.
bool ConturRegulat(const std::vector<Punct>& contur, const std::vector<std::vector<Punct>>& goluri);

}  // namespace simulata
