#pragma once
// The map laid under the plan, inside the undo step: the old map pictures deleted, the layer found or made and
// opened, a new picture from the JPEG bytes on the story, then put at the back of the story's drawing order and
// raised just above the story's other pictures and drawings. Main thread.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "Api/Elemente.hpp"
#include "Api/Tipuri.hpp"

namespace surse {

inline constexpr std::int32_t kFaraIndex = std::numeric_limits<std::int32_t>::min();

struct HartaDePus {
    std::vector<API_Guid> vechi;  // the map pictures to delete first
    std::string strat;
    short etaj = 0;
    double rotatie = 0.0, x = 0.0, y = 0.0, latime = 0.0, inaltime = 0.0;
    std::string nume;
    std::string jpeg;
    API_Guid noua;       // the new picture, once made
    std::string eroare;  // a refusal with a sentence of its own (the layer not made)
};

// The body of the undo step (its data a HartaDePus): the host's code, 0 when the map was laid.
GSErrCode PuneHartaSub(void* date);

// The picture's drawing-order index, or kFaraIndex when the host gives no header.
std::int32_t IndexulDeDesenare(const API_Guid& guid);

// Sends the picture to the back, then forward until it stands above the story's other pictures and drawings
// (not on the map layer), at most 64 steps; logs the order before and after.
void OrdoneazaHarta(const API_Guid& guid, short etaj, const std::string& strat);

}  // namespace surse
