#pragma once
// The contours of an element's polygon as the host keeps it in the memo, each a list of plan points (metres)
// without its closing repeat. Main thread.
#include <vector>

#include "Api/Element.hpp"

namespace modelare {

// The outer boundary first, then the holes; empty when the host gives no polygon (no coordinates or no contour
// ends). The memo is given back on every path; a contour end the blocks do not hold ends the list there.
std::vector<std::vector<API_Coord>> CitesteContururileElementului(const API_Guid& guid);

// The first of them, or an empty list.
std::vector<API_Coord> CitesteConturulExterior(const API_Guid& guid);

}  // namespace modelare
