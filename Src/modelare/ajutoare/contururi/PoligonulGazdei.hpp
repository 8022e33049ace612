#pragma once
// A closed outline written into an element's memo as the host reads it. Main thread.
#include <cstdint>
#include <optional>
#include <vector>

#include "Api/Element.hpp"
#include "Api/ElementMemo.hpp"

namespace modelare {

// The n points (the first not repeated) as one closed contour: n + 1 coordinates numbered from 1, the last
// repeating the first, no arcs; the memo's old outline blocks are released first. With a side surface, every
// edge also gets a zeroed cut and that surface. 0, or the host's memory-full code with the memo's blocks left
// for ElibereazaMemo.
GSErrCode ConstruiestePoligonulGazdei(const std::vector<API_Coord>& puncte, API_Polygon& poligon,
                                      API_ElementMemo& memo, std::optional<std::int32_t> material_lateral = {});

}  // namespace modelare
