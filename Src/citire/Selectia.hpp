#pragma once
// The host's current selection. Main thread.
#include <vector>

#include "Api/Elemente.hpp"

namespace citire {

// Each selected element once, in the host's order; empty when nothing is selected or the host refuses.
std::vector<API_Guid> CitesteSelectia();

// The selection in one line, e.g. "1 element, 2 pereți, 1 ușă": counts per element kind, kinds in byte order;
// "" when nothing is selected.
std::string RezumaSelectia();

}  // namespace citire
