#include "ferestre/Bulina.hpp"

// The badge window is not built into the add-on yet.
void CreeazaBulina() {}

void DistrugeBulina() {}

void ComutaBulina() {}
