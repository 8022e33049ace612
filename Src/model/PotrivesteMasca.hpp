#pragma once
// Names matched against a mask: `*` stands for any run of characters (none too), `?` for exactly one, every other
// character for itself. The match is of the whole text; there is no escape for a literal `*` or `?`.
#include "Api/GS/UniString.hpp"

namespace setari {

// Both lower-cased as the host lower-cases them, then matched as below.
bool PotrivesteMasca(const GS::UniString& masca, const GS::UniString& text);

// Zero-terminated UTF-16, unit by unit, letter case counting; a null pointer is an empty text. Time grows with
// the product of the two lengths at worst, never faster, and the stack does not grow with them.
bool PotrivesteMascaUtf16(const char16_t* masca, const char16_t* text);

}  // namespace setari
