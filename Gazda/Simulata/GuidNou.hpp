#pragma once
// The stand-in host's own GUIDs for what it creates (elements, nodes): random version-4 GUIDs.
#include "Api/GS/Guid.hpp"

namespace simulata {

GS::Guid GuidNou();

}  // namespace simulata
