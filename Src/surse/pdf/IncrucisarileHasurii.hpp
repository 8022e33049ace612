#pragma once
// How often a hatch's rings cross themselves and each other, counted before the host is asked to split the
// outline: each crossing may become one more hatch, and a ring drawn over itself hundreds of times would hold the
// host for minutes.
#include <cstddef>
#include <vector>

#include "Api/Element.hpp"

namespace surse {

// The meetings of the rings' sides that are not neighbours on one ring (touching counts), each ring closed from
// its last point to its first; counted up to `pana_la` and no further. A sweep along x: only the sides whose
// spans of x overlap are compared, so a plain outline costs a sort.
std::size_t NumaraIncrucisarile(const std::vector<std::vector<API_Coord>>& inele, std::size_t pana_la);

}  // namespace surse
