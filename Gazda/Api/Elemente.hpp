#pragma once
// Elements as the add-on sees them: identity, header and the host's element type numbers.
#include <cstdint>

#include "Api/GS/Guid.hpp"
#include "Api/Tipuri.hpp"
#include "Api/TipuriElemente.hpp"

using API_Guid = GS::Guid;

namespace api {
// The host's own layer, which every project has: index 1 of the layers.
inline constexpr std::int32_t kStratulGazdei = 1;
}  // namespace api

// What every element has: its type, identity and story. Asked for by GUID with the rest zeroed.
struct API_Elem_Head {
    API_ElemTypeID typeID = API_ZombieElemID;
    API_Guid guid;
    short floorInd = 0;  // the story's index
    std::int32_t layer = 0;
    // Where it lies among the drawing's elements: drawn after those with a lower index.
    std::int8_t drawIndex = 0;
    API_Guid hotlinkGuid;  // the hotlinked module that placed it; nil for the project's own elements
    API_Guid groupGuid;    // the group it belongs to; nil when in none
    API_Guid owner;        // a text or label that belongs to another element: that element; else nil
};

// A box in the plan, metres.
struct API_Box {
    double xMin = 0.0, yMin = 0.0, xMax = 0.0, yMax = 0.0;
};

// A box in space, metres.
struct API_Box3D {
    double xMin = 0.0, yMin = 0.0, zMin = 0.0, xMax = 0.0, yMax = 0.0, zMax = 0.0;
};

// A colour, each channel from 0 to 1.
struct API_RGBColor {
    double f_red = 0.0;
    double f_green = 0.0;
    double f_blue = 0.0;
    friend bool operator==(const API_RGBColor&, const API_RGBColor&) = default;
};

// A colour of the host's drawing, each channel 0 to 1.
struct API_RGBAColor {
    double f_red = 0.0;
    double f_green = 0.0;
    double f_blue = 0.0;
    double f_alpha = 0.0;
    friend bool operator==(const API_RGBAColor&, const API_RGBAColor&) = default;
};
