#pragma once
// The marquee of the current selection: its kind, its polygon or its box and angle.
#include <cstdint>

#include "Api/Element.hpp"
#include "Api/Selectie.hpp"

struct API_MarqueeInfo {
    API_SelTypeID typeID = API_SelEmpty;
    std::int32_t nCoords = 0;
    GSHandle coords = nullptr;  // API_Coord numbered from 1; a host block the caller releases
    double xMin = 0.0, yMin = 0.0, xMax = 0.0, yMax = 0.0;  // the box
    double angle = 0.0;  // radians, a rotated box about (xMin, yMin)
};
