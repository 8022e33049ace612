#pragma once
// The project's preferences as the add-on sees them: one record per kind, read through one operation.
#include <cstdint>

#include "Api/GS/UniString.hpp"
#include "Api/Tipuri.hpp"

// The kinds of preferences, by the host's numbers.
enum API_PrefsTypeID : std::int32_t {
    APIPrefs_WorkingUnitsID = 0,
    APIPrefs_ReferenceLevelsID = 1,
    APIPrefs_DimensionsID = 2,
    APIPrefs_CalcUnitsID = 3,
    APIPrefs_ZonesID = 6,
};

// The host's length unit numbers: 0 m, 1 dm, 2 cm, 3 mm; the numbers above are imperial units.
using API_LengthTypeID = std::int32_t;

// The host's area unit numbers (0 m², 1 and 2 unnamed, 3 cm², 4 mm², above: imperial), volume unit numbers
// (0 m³, 1 unnamed, 2 litres, 3 cm³, 4 mm³, above: imperial) and angle unit numbers (0 decimal degrees, 1 degrees
// minutes seconds, 2 grads, 3 radians, above: surveyors').
using API_AreaTypeID = std::int32_t;
using API_VolumeTypeID = std::int32_t;
using API_AngleTypeID = std::int32_t;

// The working units (kind 0): the units of lengths, areas, volumes and angles and the decimals shown for each.
struct API_WorkingUnitPrefs {
    API_LengthTypeID lengthUnit = 0;
    API_AreaTypeID areaUnit = 0;
    API_VolumeTypeID volumeUnit = 0;
    API_AngleTypeID angleUnit = 0;
    short lenDecimals = 0;
    short areaDecimals = 0;
    short volumeDecimals = 0;
    short angleDecimals = 0;
};

// The calculation units (kind 3): a unit and its decimals for lengths, areas and volumes, and whether the
// calculations use the values as they are displayed.
struct API_CalcUnitPrefs {
    API_LengthTypeID lengthUnit = 0;
    short lenDecimals = 0;
    API_AreaTypeID areaUnit = 0;
    short areaDecimals = 0;
    API_VolumeTypeID volumeUnit = 0;
    short volDecimals = 0;
    bool useDisplayedValues = false;
};

// One kind of dimension's unit and decimals.
struct API_DimensionUnit {
    std::int32_t unit = 0;
    short decimals = 0;
};

// The dimension preferences (kind 2): the unit and decimals of each kind of dimension. The area dimensions'
// unit is an area unit, the angular ones' an angle unit, the others' a length unit.
struct API_DimensionPrefs {
    API_DimensionUnit linear;
    API_DimensionUnit radial;
    API_DimensionUnit level;
    API_DimensionUnit elevation;
    API_DimensionUnit doorWindow;
    API_DimensionUnit sillHeight;
    API_DimensionUnit area;
    API_DimensionUnit angular;
};

// The two reference levels (kind 1): the names live in strings of the caller, which the record points at; the
// elevations are in metres.
struct API_RefLevelsPrefs {
    GS::UniString* name1 = nullptr;
    GS::UniString* name2 = nullptr;
    double level1val = 0.0;
    double level2val = 0.0;
};

// The rules of a zone's area (kind 6): the walls and columns subtracted (a percentage of those above an area in
// square metres) and up to four height reductions, rows of (height in metres, percentage) by rising height.
struct API_ZonePrefs {
    bool subtractWalls = false;
    bool subtractColumns = false;
    unsigned char wallPercent = 0;
    unsigned char columnPercent = 0;
    double wallAreaLimit = 0.0;
    double columnAreaLimit = 0.0;
    unsigned char reductionCount = 0;
    unsigned char reductionPercent[4] = {};
    double reductionHeight[4] = {};
};
