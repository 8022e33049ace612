#pragma once
// The master layout an operation names, by a name mask ("*" any run, "?" one character, letter case ignored).
#include <string_view>

#include "Api/Ferestre.hpp"

namespace modelare {

// The first master, in the host's order, whose name matches `nume`; with an empty `nume` the first named
// "KERVO*", else the first the host describes. False when none (also when the host gives no masters), with
// `baza` left as it was.
bool GasesteMasterul(std::string_view nume, API_DatabaseInfo& baza);

}  // namespace modelare
