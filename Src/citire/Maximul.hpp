#pragma once
// The `max` of the read commands: how many items a reply may hold at most.
#include <cstdint>

#include "json/CititorJson.hpp"

namespace citire {

// An integer brought into 1..`maxim`, and a number beyond the 64-bit range taken as the end it lies beyond, so
// that whatever is below 1 gives 1 and whatever is above `maxim` gives `maxim`; anything else (missing, a
// fraction, a text) gives `implicit`.
std::int64_t CitesteMaximul(const comenzi::ObiectJson& parametri, std::int64_t implicit, std::int64_t maxim);

}  // namespace citire
