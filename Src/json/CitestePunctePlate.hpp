#pragma once
// A value that is itself a list of 2D points written flat, [x1, y1, x2, y2, ...]: an item of a list of such lists
// (a hatch's rings, the section lines of a point cloud), read as CitireOperatie::PunctePlate reads a member.
#include <vector>

#include "Api/Element.hpp"
#include "json/CitireOperatie.hpp"

namespace comenzi {

// The read value as flat points, appended to `puncte`: the rule's bounds count points (the numbers counted before
// any is read); a value that is no list is refused with the rule's `forma`, one of an odd length or with an item
// that is no number with its `element` (an empty sentence lets the case pass, as for a member).
CitireOperatie& CitestePunctePlate(CitireOperatie& element, std::vector<API_Coord>& puncte, const RegulaListei& regula);

}  // namespace comenzi
