#pragma once
// The host's quantity calculation: what it measures of one element or of a list of them. A mask names the
// quantities asked for; those not asked for stay 0.
#include <cstdint>

#include "Api/Tipuri.hpp"

// The quantities the calculation knows, one byte of the mask each.
enum API_QuantityID : std::int32_t {
    // zones
    APIQ_ZoneArea, APIQ_ZonePerimeter, APIQ_ZoneHeight, APIQ_ZoneNetArea, APIQ_ZoneCalcArea, APIQ_ZoneWallsSurf,
    APIQ_ZoneDoorsSurf, APIQ_ZoneWindowsSurf, APIQ_ZoneDoorsWidth, APIQ_ZoneWindowsWidth, APIQ_ZoneVolume,
    // walls
    APIQ_WallLength, APIQ_WallSurface1, APIQ_WallSurface2, APIQ_WallDoorsSurf, APIQ_WallWindowsSurf, APIQ_WallVolume,
    // slabs, roofs, shells
    APIQ_TopSurface, APIQ_BottomSurface, APIQ_EdgeSurface, APIQ_Perimeter, APIQ_Volume, APIQ_GrossArea,
    // columns
    APIQ_ColumnCoreSurface, APIQ_ColumnHeight, APIQ_ColumnCrossSection, APIQ_ColumnVolume,
    // beams
    APIQ_BeamBottomSurface, APIQ_BeamSide1Surface, APIQ_BeamSide2Surface, APIQ_BeamTopSurface, APIQ_BeamRightLength,
    APIQ_BeamLeftLength, APIQ_BeamVolume,
    // railings
    APIQ_RailingLength,
    APIQ_Count
};

struct API_QuantitiesMask {
    std::uint8_t bytes[APIQ_Count] = {};
};

struct API_QuantityPar {
    double minOpeningSize = 0.0;  // openings smaller than this are not subtracted, m²
};

struct API_ZoneQuantity {
    double area = 0.0, perimeter = 0.0, height = 0.0, netArea = 0.0, calcArea = 0.0;
    double wallsSurf = 0.0, doorsSurf = 0.0, windowsSurf = 0.0, doorsWidth = 0.0, windowsWidth = 0.0, volume = 0.0;
};

struct API_WallQuantity {
    double length = 0.0, surface1 = 0.0, surface2 = 0.0, doorsSurf = 0.0, windowsSurf = 0.0, volume = 0.0;
};

// Slabs, roofs and shells measure the same things.
struct API_PlateQuantity {
    double topSurface = 0.0, bottomSurface = 0.0, edgeSurface = 0.0, perimeter = 0.0, volume = 0.0;
    double grossArea = 0.0;  // slabs
};

struct API_ColumnQuantity {
    double coreSurface = 0.0, height = 0.0, crossSection = 0.0, volume = 0.0;
};

struct API_BeamQuantity {
    double bottomSurface = 0.0, side1Surface = 0.0, side2Surface = 0.0, topSurface = 0.0;
    double rightLength = 0.0, leftLength = 0.0, volume = 0.0;
};

struct API_RailingQuantity {
    double length = 0.0;
};

// What the calculation gives of one element: the part of its kind.
struct API_ElementQuantity {
    API_ZoneQuantity zone;
    API_WallQuantity wall;
    API_PlateQuantity slab;
    API_PlateQuantity roof;
    API_PlateQuantity shell;
    API_ColumnQuantity column;
    API_BeamQuantity beam;
    API_RailingQuantity railing;
};

// One building-material layer of an element as measured.
struct API_CompositeQuantity {
    std::int32_t buildingMaterial = 0;
    double volume = 0.0;
    double projectedArea = 0.0;
};

// An element's layers: a host block of API_CompositeQuantity records that the caller releases.
struct API_CompositeQuantities {
    std::int32_t count = 0;
    GSHandle items = nullptr;
};
