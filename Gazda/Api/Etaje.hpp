#pragma once
#include "Api/Tipuri.hpp"

inline constexpr int API_UniLongNameLen = 256;

// One story of the project, as the story settings give it.
struct API_StoryType {
    short index = 0;
    short floorId = 0;                         // the host's own id of the story: kept while indices move
    double level = 0.0;                        // elevation above the project zero, metres
    char16_t uName[API_UniLongNameLen] = {};  // zero-terminated UTF-16
    bool dispOnSections = false;               // its line shows in sections
};

// The story settings: first, last and current index, and the stories from the first to the last in a
// host-allocated block (API_StoryType records) that the caller releases.
struct API_StoryInfo {
    short firstStory = 0;
    short lastStory = 0;
    short actStory = 0;
    GSHandle data = nullptr;
};

// What the story command does with the story of `index`.
enum API_StoryCmdID : int {
    APIStory_GoTo = 0,
    APIStory_Delete = 1,        // the story goes, with its elements
    APIStory_InsAbove = 2,      // a new story above it, `height` high, named `uName`
    APIStory_InsBelow = 3,      // a new story below it
    APIStory_SetHeight = 4,     // its height becomes `height`
    APIStory_Rename = 5,        // its name becomes `uName`
    APIStory_SetElevation = 6,  // its level becomes `elevation`
    APIStory_SetDispOnSections = 7,  // whether its line shows in sections becomes `dispOnSections`
};

struct API_StoryCmdType {
    API_StoryCmdID action = APIStory_GoTo;
    short index = 0;
    bool dispOnSections = false;
    double height = 0.0;                       // metres
    double elevation = 0.0;                    // metres above the project zero
    char16_t uName[API_UniLongNameLen] = {};  // zero-terminated UTF-16
};
