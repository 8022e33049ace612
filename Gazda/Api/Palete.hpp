#pragma once
// The dialog library's palettes as the host runs them: modeless windows made from a dialog resource, which
// the host may dock, hide and show as it does with its own palettes, and which it asks about through the
// control callback registered for them. Palettes are numbered by the host (never 0), apart from modal dialogs.
#include <cstdint>

#include "GS/Guid.hpp"
#include "Tipuri.hpp"

// The host's control callback of a registered palette: the palette's reference identifier, the message
// number, and the answer for the messages that ask a question.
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
