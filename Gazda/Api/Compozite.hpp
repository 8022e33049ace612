#pragma once
// A composite attribute's skins, as the host gives them.
#include <cstdint>

#include "Etaje.hpp"
#include "Tipuri.hpp"

// One skin of a composite.
struct API_CWallComponent {
    std::int32_t buildingMaterial = 0;
    double fillThick = 0.0;  // metres
};

// A composite's definition: its skins in a host block of API_CWallComponent records, released with
// ElibereazaDefinitiile.
struct API_AttributeDefs {
    std::int32_t skinCount = 0;
    GSHandle cwall_compItems = nullptr;
};
