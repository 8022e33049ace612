#pragma once
// What the host keeps of a room beside its record: its classification items and the property values the user
// set. Read before a room is deleted and given to the room made in its place, so that making a room again loses
// nothing the user gave it. Main thread; the writes inside the batch's undo step.
#include <string>
#include <vector>

#include "Api/Clasificari.hpp"
#include "Api/Element.hpp"

namespace modelare {

struct ClasaIncaperii {
    API_Guid guid;
    std::string cod;  // the item's id as the host shows it, UTF-8; its GUID as text when the host gives no id
};

struct DateleIncaperii {
    std::vector<ClasaIncaperii> clase;  // one item per classification system
    API_ListaProprietati proprietati;   // the user's definitions whose value the room has of its own
};

// What the host gives; empty where it gives nothing.
DateleIncaperii CitesteDateleIncaperii(const API_Guid& incapere);

// Classifies the room, then writes the values onto it: the host gives a room the definitions of its
// classification, so a value whose definition comes with the item is taken only once the item is set. What the
// host still refuses goes on, one sentence each, into `nepuse` ("; " between, a sentence already there not
// repeated), and the rest is still written.
void PuneDateleIncaperii(const API_Guid& incapere, const DateleIncaperii& date, std::string& nepuse);

}  // namespace modelare
