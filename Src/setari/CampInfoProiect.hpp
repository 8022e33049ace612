#pragma once
// A Project Info field found by the name a request gives it. Main thread.
#include <string_view>

#include "Api/InfoProiect.hpp"

namespace setari {

// The first row, in list order, whose key is `nume` exactly or whose label is `nume` ignoring case (the host's
// lower-casing), copied into `gasit`; false, `gasit` untouched, when none.
bool GasesteCampulInfoProiect(const API_RanduriInfo& randuri, std::string_view nume, API_RindInfo& gasit);

}  // namespace setari
