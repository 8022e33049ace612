#pragma once
// Names compared as a person sees them, to tell a new name from one the project has: "Pereți - exterior" typed
// with a separate comma below, with a space after it or a no-break space inside, with a cedilla ţ or in capitals
// is the same name to the user, who could not tell the two apart in any list. The key is the name composed
// (Normalization Form C, the system's), its letter case folded fully (PliereaLiterelor: "Straße" as "STRASSE") and
// composed again, ş ţ (cedilla) taken as ș ț (comma below), each hyphen, dash and minus sign (EsteLiniuta) taken
// as "-", without the white space at its ends and with each run of white space inside it one plain space; two names
// are the same when their keys are equal. Folding more than the host may fold only finds, or refuses, more.
#include <string_view>

#include "Api/GS/UniString.hpp"
#include "text/Text.hpp"

namespace setari {

platforma::TextLat CheiaNumelui(const GS::UniString& nume);

// The same for a name in UTF-8, as a request gives it.
platforma::TextLat CheiaNumeluiUtf8(std::string_view nume);

// A hyphen, a dash or a minus sign other than "-", which the key takes as "-": a name copied from a PDF or a word
// processor often carries U+2010 or U+2011, or a dash where the user typed "-", and every list shows them alike.
bool EsteLiniuta(char16_t c);

}  // namespace setari
