#pragma once
// The Romanian plural noun of a host element type, for sentences that count elements ("3 pereți").
#include <cstdint>
#include <string>

namespace modelare {

// "pereți", "stâlpi", ..., "scări"; "elemente" for every type without a noun of its own.
std::string NumesteFelulLaPlural(std::int32_t tip);

}  // namespace modelare
