#pragma once
#include <string>

#include "Api/Export.hpp"

namespace citire {

// Places in `camera` a perspective camera that looks at the building from the compass side of `dinspre` ("N",
// "SE", "NNE", ...: N +y, S -y, E +x, V or W -x, upper case only); false, and `camera` untouched, when the
// letters cancel out or the project has no wall, slab or roof.
bool CalculeazaCameraDinspre(const std::string& dinspre, API_3DProjectionInfo& camera);

}  // namespace citire
