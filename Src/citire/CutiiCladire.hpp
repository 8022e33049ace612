#pragma once
// Boxes of the building that the exports frame: the plan box of a story's building elements without the
// outliers, and the 3D box of every wall, slab and roof.
#include <cstdint>

#include "Api/Export.hpp"

namespace citire {

// The story's box grown by its margin; false (and `cutie` untouched) when no element of the kinds that frame a
// building stands on it. `razlete` counts the elements left out for lying far from the others.
bool AflaCutiaEtajului(short etaj, API_Box& cutie, std::int32_t& razlete);

// The box of all walls, slabs and roofs on every story; false when no element gave one.
bool AflaCutiaCladirii(API_Box3D& cutie);

}  // namespace citire
