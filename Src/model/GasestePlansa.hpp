#pragma once
// The layout an operation names: by its name, its number or its title, each taken as a mask ("*" any run, "?"
// one character, letter case ignored), or by its GUID written exactly as the host writes it.
#include <string_view>

#include "Api/Ferestre.hpp"

namespace modelare {

// The first layout, in the host's order, that the text names; false for an empty text or when none does (also
// when the host gives no layouts), with `baza` left as it was.
bool GasestePlansa(std::string_view text, API_DatabaseInfo& baza);

}  // namespace modelare
