#pragma once
// The host's windows and the databases they show.
#include <cstdint>

#include "Etaje.hpp"
#include "Tipuri.hpp"

// Kinds of window and of database, by the host's numbers.
enum API_WindowTypeID : int {
    APIWind_None = 0,
    APIWind_FloorPlanID = 1,
    APIWind_SectionID = 2,
    APIWind_DetailID = 3,
    APIWind_3DModelID = 4,
    APIWind_LayoutID = 5,
    APIWind_DrawingID = 6,
    APIWind_MasterLayoutID = 9,
    APIWind_ElevationID = 10,
    APIWind_InteriorElevationID = 11,
    APIWind_WorksheetID = 12,
    APIWind_ReportID = 13,
    APIWind_DocumentFrom3DID = 14,
    APIWind_ScheduleID = 20,
};

// A window: its kind and which one of that kind.
struct API_WindowInfo {
    API_WindowTypeID typeID = APIWind_None;
    std::int32_t index = 0;
};

// The database of the window in front: its kind, name and reference, zero-terminated UTF-16.
struct API_DatabaseInfo {
    API_WindowTypeID typeID = APIWind_None;
    std::int32_t index = 0;
    char16_t name[API_UniLongNameLen] = {};
    char16_t ref[API_UniLongNameLen] = {};
};
