#include "ferestre/Bulina.hpp"

namespace ferestre {

// The badge window is not built into the add-on yet.
void CreeazaBulina() {}

void DistrugeBulina() {}

void ComutaBulina() {}

}  // namespace ferestre
