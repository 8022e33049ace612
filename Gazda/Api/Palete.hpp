#pragma once
// The dialog library's palettes as the host runs them: modeless windows made from a dialog resource, which
// the host may dock, hide and show as it does with its own palettes, and which it asks about through the
// control callback registered for them. Palettes are numbered by the host (never 0), apart from modal dialogs.
#include <cstdint>

#include "Api/GS/Guid.hpp"
#include "Api/Tipuri.hpp"

// The messages the host sends to a registered palette's control callback. A callback meets other numbers too,
// of messages it need not know.
enum API_PaletteMessageID : int {
    APIPalMsg_ClosePalette = 1,        // the host closes the palette
    APIPalMsg_HidePalette_Begin = 2,   // the host hides its palettes for a while
    APIPalMsg_HidePalette_End = 3,     // and shows them again
    APIPalMsg_DisableItems_Begin = 4,  // the palette's items take no input for a while
    APIPalMsg_DisableItems_End = 5,    // and take it again
    APIPalMsg_OpenPalette = 6,         // the user asks the host for the palette
    APIPalMsg_IsPaletteVisible = 7,    // the answer says whether the palette is shown
};

// The windows a registered palette is available in: bits of the flags given at registration. (0x0008 names
// no kind of window.)
enum API_PaletteEnabledFlag : int {
    API_PalEnabled_FloorPlan = 0x0001,
    API_PalEnabled_Section = 0x0002,
    API_PalEnabled_3D = 0x0004,
    API_PalEnabled_Detail = 0x0010,
    API_PalEnabled_Layout = 0x0020,
    API_PalEnabled_Worksheet = 0x0040,
    API_PalEnabled_Elevation = 0x0080,
    API_PalEnabled_InteriorElevation = 0x0100,
    API_PalEnabled_DocumentFrom3D = 0x0200,
};

// The host's control callback of a registered palette: the palette's reference identifier, the message
// (API_PaletteMessageID), and the answer for the messages that ask a question.
using APIPaletteControlCallBackProc = GSErrCode(std::int32_t referinta, int mesaj, bool* raspuns);

// What the host tells a palette's observer; `context` is handed back as given.
struct DGTratarePaleta {
    void* context = nullptr;
    // The user asked to close the palette; true when the request was accepted.
    bool (*LaCerereaDeInchidere)(void* context, short paleta) = nullptr;
    // The user resized the palette by this much.
    void (*LaRedimensionare)(void* context, short paleta, int dx, int dy) = nullptr;
};

// A palette as the host shows it: client area and screen position.
struct DGStarePaleta {
    bool vizibila = false;
    bool andocata = false;
    bool activa = true;  // its items take input
    int x = 0;
    int y = 0;
    int latime = 0;
    int inaltime = 0;
};
