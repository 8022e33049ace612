#include "citire/Unealta.hpp"

// No command activates a tool yet, so no settings dialog waits to be opened.
void DeschideSetarileUneltei() {}
