#pragma once
// A GUID for something new the add-on asks the host to make under its own identifier (a Project Info field).
#include "Api/Elemente.hpp"

namespace setari {

// Sixteen bytes from the system's random source, as a version 4 GUID; false, `guid` untouched, without them.
bool GuidNou(API_Guid& guid);

}  // namespace setari
