#pragma once
// The worksheet an operation names, by a name mask ("*" any run, "?" one character, letter case ignored)
// matched against its name, else its reference ID.
#include <string_view>

#include "Api/Ferestre.hpp"

namespace modelare {

// The first worksheet, in the host's order, that matches; false for an empty `nume` or when none does, with
// `baza` left as it was.
bool GasesteFoaia(std::string_view nume, API_DatabaseInfo& baza);

}  // namespace modelare
