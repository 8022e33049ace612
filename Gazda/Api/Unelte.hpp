#pragma once
// A tool of the toolbox: the element type it makes and its variation; a tool's default element is an
// API_Element.
#include <cstdint>

#include "Api/Element.hpp"
#include "Api/Elemente.hpp"

struct API_ToolBoxItem {
    API_ElemTypeID type = API_ZombieElemID;
    std::int32_t variationID = 0;
    API_Guid classID;
    std::int32_t flags = 0;
};
