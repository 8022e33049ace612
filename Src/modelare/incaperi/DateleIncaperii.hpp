#pragma once
// What the host keeps of a room beside its record: its classification items and the property values the user
// set. Read before a room is deleted and given to the room made in its place, so that making a room again loses
// nothing the user gave it. Main thread; the writes inside the batch's undo step.
#include <vector>

#include "Api/Clasificari.hpp"
#include "Api/Element.hpp"

namespace modelare {

struct DateleIncaperii {
    std::vector<API_Guid> clase;        // one item per classification system
    API_ListaProprietati proprietati;  // the user's definitions whose value the room has of its own
};

// What the host gives; empty where it gives nothing.
DateleIncaperii CitesteDateleIncaperii(const API_Guid& incapere);

// Classifies the room and writes the values onto it; a refused one is logged and the rest still written.
void PuneDateleIncaperii(const API_Guid& incapere, const DateleIncaperii& date);

}  // namespace modelare
