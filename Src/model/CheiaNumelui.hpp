#pragma once
// Names compared as a person sees them, to tell a new name from one the project has: "Pereți - exterior" typed
// with a separate comma below, with a space after it or a no-break space inside, with a cedilla ţ or in capitals
// is the same name to the user, who could not tell the two apart in any list. The key is the name composed
// (Normalization Form C, the system's), its letter case folded fully (PliereaLiterelor: "Straße" as "STRASSE") and
// composed again, ş ţ (cedilla) taken as ș ț (comma below), without the white space at its ends and with each run
// of white space inside it one plain space; two names are the same when their keys are equal. Folding more than
// the host may fold only finds, or refuses, more.
#include <string_view>

#include "Api/GS/UniString.hpp"
#include "text/Text.hpp"

namespace setari {

platforma::TextLat CheiaNumelui(const GS::UniString& nume);

// The same for a name in UTF-8, as a request gives it.
platforma::TextLat CheiaNumeluiUtf8(std::string_view nume);

}  // namespace setari
