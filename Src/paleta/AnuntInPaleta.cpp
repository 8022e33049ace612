#include "paleta/AnuntInPaleta.hpp"

// The palette is not built into the add-on yet, so no page can receive the announcement.
void AnuntaInPaleta(const std::string&) {}
