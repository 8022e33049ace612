#pragma once
#include <string>

#include "text/Text.hpp"

namespace paleta {

// Opens the address in the system's browser when it belongs to the portal or to the service (the base
// address alone, or followed by "/" or "?"); the opener's answer, false for any other address. Main thread.
bool DeschideAdresaPermisa(const std::string& adresa);

// What opens an allowed address; the system's opener unless a test put another in its place.
using Deschizator = bool(const platforma::TextLat& adresa);
// Puts `deschizator` in use (null: the system's) and returns the one it replaces.
Deschizator* FolosesteDeschizatorul(Deschizator* deschizator);

}  // namespace paleta
