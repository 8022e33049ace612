#pragma once
// Whether a line through points (a stair's) crosses or turns back on itself, so that what is built along it
// would lie over itself: two of its segments that are not neighbours meet (touching counts), or a segment turns
// more than 150° from the one before it, running back along it.
#include <vector>

#include "Api/Element.hpp"

namespace modelare {

bool LiniaSeIntoarceSauSeTaie(const std::vector<API_Coord>& puncte);

}  // namespace modelare
