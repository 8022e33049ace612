#pragma once
// An outline in the three host blocks an element's memo takes: the coordinates (entry 0 empty, then the points in
// order), the contour ends (0 and the number of points: one contour) and one arc record per curved edge.
#include <cstdint>
#include <vector>

#include "Api/Element.hpp"
#include "Api/Tipuri.hpp"

namespace modelare {

// `arce` holds the arc angle of each edge (entry j the edge from point j to point j + 1, counting from 0; 0 is
// straight) and is at most one shorter than `puncte`, which is used as it is (nothing closes it). The blocks are
// zero-filled and stored in the outputs as soon as they are made; they are the caller's from then on, on every
// path (into a memo, or released on failure). Answers 0, or the host's memory-full code when a block could not
// be made.
GSErrCode ConstruiestePoligonul(const std::vector<API_Coord>& puncte, const std::vector<double>& arce,
                                GSHandle& coordonate, GSHandle& capete, GSHandle& arce_gazda,
                                std::int32_t& numar_arce);

}  // namespace modelare
