#pragma once
// The project's documentation as the host gives it: the settings of a layout and the drawings placed on
// layouts with their links to what they show.
#include <cstdint>

#include "Api/Elemente.hpp"
#include "Api/Etaje.hpp"
#include "Api/Tipuri.hpp"

// A layout's or a master's settings: its name, the sheet's size and margins in millimetres, whether the sheet
// carries its own number instead of the one the book gives it, that number as 8-bit text in the host's code
// page, and the layout's own fields, a block the host allocates and the caller releases. A block handed back
// to the host must be a live one, or none.
struct API_LayoutInfo {
    char16_t layoutName[API_UniLongNameLen] = {};
    double sizeX = 0.0;
    double sizeY = 0.0;
    double leftMargin = 0.0;
    double topMargin = 0.0;
    double rightMargin = 0.0;
    double bottomMargin = 0.0;
    bool customLayoutNumbering = false;
    char customLayoutNumber[256] = {};
    GSHandle customData = nullptr;
};

// A drawing placed on a layout: its scale ratio (1:100 is 0.01) and its magnification.
struct API_DrawingType {
    API_Elem_Head head;
    double ratio = 0.0;
    double magnification = 0.0;
};

// What a drawing shows, by the host's numbers.
enum API_DrawingLinkTypeID : std::int32_t {
    API_DrawingLink_None = 0,
    API_DrawingLink_InternalView = 1,
    API_DrawingLink_ExternalView = 2,
    API_DrawingLink_Dwg = 4,
    API_DrawingLink_Pdf = 5,
    API_DrawingLink_Image = 6,
};

// A drawing's link: its kind, for a view of this project the view's kind and GUID and whether the view was
// deleted, and the drawing's name and number, each a block of zero-terminated UTF-16 that the host allocates
// and the caller releases.
struct API_DrawingLinkInfo {
    API_DrawingLinkTypeID linkType = API_DrawingLink_None;
    std::int32_t viewType = 0;
    API_Guid viewGuid;
    bool viewDeleted = false;
    GSHandle name = nullptr;
    GSHandle number = nullptr;
};
