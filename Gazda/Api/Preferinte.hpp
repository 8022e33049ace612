#pragma once
// The project's preferences as the add-on sees them: one record per kind, read through one operation.
#include <cstdint>

#include "Tipuri.hpp"

// The kinds of preferences, by the host's numbers.
enum API_PrefsTypeID : std::int32_t {
    APIPrefs_WorkingUnitsID = 0,
};

// The host's length unit numbers: 0 m, 1 dm, 2 cm, 3 mm; the numbers above are imperial units.
using API_LengthTypeID = std::int32_t;

// The working units (kind 0): the length unit and the decimals shown for lengths, areas and angles.
struct API_WorkingUnitPrefs {
    API_LengthTypeID lengthUnit = 0;
    short lenDecimals = 0;
    short areaDecimals = 0;
    short angleDecimals = 0;
};
