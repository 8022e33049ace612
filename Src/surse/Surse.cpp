#include "surse/Surse.hpp"

namespace surse {

// Neither PDF redraws nor a parcel index are kept yet, so there is nothing to forget.
void UitaRefacerilePdf() {}

void GolesteIndexulParcelelor() {}

}  // namespace surse
