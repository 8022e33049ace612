#pragma once
// A wall of the tests' own, as the stand-in host keeps it.
#include <string>

#include "Simulata/Model.hpp"

namespace teste {

// A straight wall of the floor plan from (x1, y1) to (x2, y2); `campuri` holds its fields as the project file
// writes them ("geometrie", "arc_rad").
simulata::Element Perete(double x1, double y1, double x2, double y2, double grosime, short etaj = 0,
                         std::string campuri = {});

}  // namespace teste
