#pragma once
// The host's point and line input: the user clicks in the window in front while the host shows a prompt. Esc
// ends either input with kAnulat.
#include "Api/Tipuri.hpp"

// A point of the model, metres.
struct API_Coord3D {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// One clicked point: the prompt (UTF-8, zero-terminated) goes in, the point comes back.
struct API_GetPointType {
    char prompt[256] = {};
    API_Coord3D pos;
};

// A line the user draws from `startCoord`: the prompt goes in, the clicked end comes back in `pos`.
struct API_GetLineType {
    char prompt[256] = {};
    API_Coord3D startCoord;
    API_Coord3D pos;
};
