#pragma once
// The host's windows and the databases they show.
#include <cstdint>

#include "Api/Etaje.hpp"
#include "Api/GS/Guid.hpp"
#include "Api/Tipuri.hpp"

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

// A window: its kind and which one of that kind; for a window of a database of its own (a layout, a worksheet,
// a detail, ...) also that database's GUID, by which the host finds it when the index is not given.
struct API_WindowInfo {
    API_WindowTypeID typeID = APIWind_None;
    std::int32_t index = 0;
    GS::Guid databaseUnId;
};

// The database of the window in front: its kind, name and reference, zero-terminated UTF-16.
// Asked of one database by its kind and GUID, it gives also the database's title and, for a layout, its master.
struct API_DatabaseInfo {
    API_WindowTypeID typeID = APIWind_None;
    std::int32_t index = 0;
    char16_t name[API_UniLongNameLen] = {};
    char16_t ref[API_UniLongNameLen] = {};
    GS::Guid databaseUnId;
    char16_t title[API_UniLongNameLen] = {};
    GS::Guid masterLayoutUnId;
};

// What a floor-plan window traces under the active story: whether the trace reference is on and shown, whether
// it draws on top of the active story, the opacities (0 to 1) of the active story and of the reference with
// their colour, tone and background settings, and what the reference is (a story, with its index, or a view).
enum API_TraceRefKind : short { APITraceRef_None = 0, APITraceRef_Story = 1, APITraceRef_View = 2 };
struct API_TraceReference {
    bool isTraceOn = false;
    bool isTraceShown = false;
    bool refOnTop = false;
    double activeAlpha = 1.0;
    unsigned char activeColor = 0;
    unsigned char activeTone = 0;
    unsigned char activeBackground = 0;
    double refAlpha = 0.5;
    unsigned char refColor = 0;
    unsigned char refBackground = 0;
    API_TraceRefKind refKind = APITraceRef_None;
    short refStory = 0;
};
