#pragma once
// The host's selection: what the user picked, as selection records, and the marquee.
#include <cstdint>

#include "Api/Elemente.hpp"
#include "Api/Tipuri.hpp"

// One selected item: an element, or one part of it (a wall picked by an end point is one item per point).
struct API_Neig {
    API_Guid guid;
    API_ElemTypeID neigID = API_ZombieElemID;  // the element's type
    std::int32_t inIndex = 0;   // 0 for the whole element, else the part
};

enum API_SelTypeID : int {
    API_SelEmpty = 0,
    API_SelElems = 1,
    API_MarqueePoly = 2,
    API_MarqueeHorBox = 3,
    API_MarqueeRotBox = 4,
};

// What is selected: its kind and the items in a host-allocated block of API_Neig records (null when there
// are none) that the caller releases.
struct API_SelectionInfo {
    API_SelTypeID typeID = API_SelEmpty;
    std::int32_t sel_nElem = 0;
    GSHandle neigs = nullptr;
};

// Called by the host after the user changed the selection, with the last item selected (null when the
// selection became empty).
using APISelectionChangeHandlerProc = GSErrCode(const API_Neig* ultimul);
