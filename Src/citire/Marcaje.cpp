#include "citire/Marcaje.hpp"

// No marks are kept yet, so there is nothing to forget.
void UitaMarcajele() {}
