#pragma once
// The host's navigator: the Project Map and the View Map as trees of items, and the settings a saved view
// keeps.
#include <cstdint>

#include "Api/Elemente.hpp"
#include "Api/Ferestre.hpp"
#include "Api/Tipuri.hpp"

// The navigator's maps, by the host's numbers.
enum API_NavigatorMapID : std::int32_t {
    API_ProjectMap = 1,
    API_PublicViewMap = 2,
};

// Kinds of navigator item, by the host's numbers; the host may answer with others.
enum API_NavigatorItemTypeID : std::int32_t {
    API_UndefinedNavItem = 0,
    API_StoryNavItem = 2,
    API_SectionNavItem = 3,
    API_DetailDrawingNavItem = 4,
    API_PerspectiveNavItem = 5,
    API_AxonometryNavItem = 6,
    API_ListNavItem = 7,
    API_ScheduleNavItem = 8,
    API_TocNavItem = 9,
    API_ProjectIndexNavItem = 19,
    API_ElevationNavItem = 20,
    API_InteriorElevationNavItem = 21,
    API_WorksheetDrawingNavItem = 22,
    API_DocumentFrom3DNavItem = 23,
    API_FolderNavItem = 24,
};

inline constexpr int API_NavigatorIdLen = 256;

// One item of a map: its name, the ID the user gives it (8-bit, read as UTF-8), its kind, the map, the story of
// a story item and the database it shows.
struct API_NavigatorItem {
    API_Guid guid;
    char16_t uName[API_UniLongNameLen] = {};
    char uiId[API_NavigatorIdLen] = {};
    API_NavigatorItemTypeID itemType = API_UndefinedNavItem;
    API_NavigatorMapID mapId = API_ProjectMap;
    short floorNum = 0;
    API_DatabaseInfo db;
    bool customName = false;
};

// One map of the navigator: the host gives the GUID of its root item.
struct API_NavigatorSet {
    API_NavigatorMapID mapId = API_ProjectMap;
    API_Guid rootGuid;
};

// The settings a saved view keeps. Each named setting has its flag "the view saves it"; a view that saves a
// setting under no name keeps its own, which the host hands over as a block the caller releases.
struct API_NavigatorView {
    std::int32_t drawingScale = 0;  // the N of 1:N
    bool saveScale = false;
    char layerCombination[256] = {};
    bool saveLayerCombination = false;
    GSHandle layerStats = nullptr;
    char penSetName[256] = {};
    bool savePenSet = false;
    GSHandle penTable = nullptr;
    char modelViewOptName[128] = {};
    bool saveMVO = false;
    GSHandle modelViewOpt = nullptr;
    char dimName[128] = {};
    bool saveDimensions = false;
    GSHandle dimPrefs = nullptr;
    API_Guid renovationFilterGuid;
    char16_t overrideCombination[API_UniLongNameLen] = {};
};

// The model view options in force: the one option this record shows (zone stamps hidden) and the rest, a block
// the host hands over and the caller releases.
struct API_ModelViewOptions {
    bool hideZoneStamps = false;
    GSHandle optiuni = nullptr;
};

// One model view option combination, asked for by its index (from 1): its 8-bit and Unicode names.
struct API_ModelViewCombination {
    short index = 0;
    char name[128] = {};
    char16_t uName[API_UniLongNameLen] = {};
};

// One dimension style, asked for by its index (from 1): its 8-bit and Unicode names.
struct API_DimensionStyle {
    short index = 0;
    char name[128] = {};
    char16_t uName[API_UniLongNameLen] = {};
};
