#pragma once
// A composite attribute's skins, as the host gives them.
#include <cstdint>

#include "Api/Etaje.hpp"
#include "Api/Tipuri.hpp"

// Bits of a composite skin's flags: the core skins carry the structure, finish skins face the room or outside.
inline constexpr std::uint16_t APICWallComp_Core = 0x0002;
inline constexpr std::uint16_t APICWallComp_Finish = 0x0020;

// One skin of a composite, 16 bytes: its building material, the pen of its fill's frame, its flags
// (APICWallComp_*) and its thickness.
struct API_CWallComponent {
    std::int32_t buildingMaterial = 0;
    std::int16_t framePen = 1;
    std::uint16_t flagBits = 0;
    double fillThick = 0.0;  // metres
};
static_assert(sizeof(API_CWallComponent) == 16);

// One separator line of a composite, 36 bytes: the outer faces and the lines between skins, one more than there
// are skins, from the outside in: its line type, its pen and its flags, and what the host keeps beside them.
struct API_CWallLineComponent {
    std::int32_t ltypeInd = 1;
    std::int32_t linePen = 1;
    std::int32_t flagBits = 0;
    std::int32_t rezervat[6] = {};
};
static_assert(sizeof(API_CWallLineComponent) == 36);

// A composite's definition: its skins in a host block of API_CWallComponent records, released with
// ElibereazaDefinitiile.
struct API_AttributeDefs {
    std::int32_t skinCount = 0;
    GSHandle cwall_compItems = nullptr;
};
