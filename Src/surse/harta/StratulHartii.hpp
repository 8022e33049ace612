#pragma once
// The map's layer and the pictures on it. The layer is found by its whole name, byte for byte; every picture on
// it, on any story, is a map picture. Main thread.
#include <cstdint>
#include <string>
#include <vector>

#include "Api/Elemente.hpp"

namespace surse {

// True with `strat` set when the layer exists, or was made (`face`); a found layer that is hidden or locked is
// shown and unlocked when `face` is set. False only when `face` is not set and no layer has that name. A layer
// the host will not make throws comenzi::Eroare.
bool GasesteSauFaceStratul(const std::string& nume, bool face, std::int32_t& strat);

// The GUIDs of the pictures on the layer, in the host's order; none when there is no such layer.
std::vector<API_Guid> ListeazaHartile(const std::string& strat);

}  // namespace surse
