#pragma once
#include <string>

// Hands an announcement to the assistant's page in the palette, when the palette exists. Main thread.
void AnuntaInPaleta(const std::string& anunt);
