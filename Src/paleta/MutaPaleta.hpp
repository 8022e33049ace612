#pragma once
#include <string>

namespace paleta {

// Moves the floating palette by "x,y" (each above -4000 and below 4000, not both 0); a docked or missing
// palette, or any other text, moves nothing. Always true. Main thread.
bool MutaPaleta(const std::string& text);

}  // namespace paleta
