#pragma once
// An outline as the host's regularisation takes and gives it.
#include "Api/Tipuri.hpp"

// The blocks of one outline, laid out as an element memo's: coordinates (API_Coord) and ring ends (32-bit)
// numbered from 1, arcs (API_PolyArc) and vertex ids (32-bit, entry 0 the highest id). A block may be null.
struct API_RegularizedPoly {
    GSHandle coords = nullptr;
    GSHandle pends = nullptr;
    GSHandle parcs = nullptr;
    GSHandle vertexIDs = nullptr;
};
