#include "surse/Surse.hpp"

namespace surse {

// No parcel index is kept yet, so there is nothing to forget. The PDF redraws are forgotten in pdf/RefacerePdf.cpp.
void GolesteIndexulParcelelor() {}

}  // namespace surse
