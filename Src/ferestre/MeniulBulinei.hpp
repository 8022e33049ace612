#pragma once
// The badge's right-click menu: the palette, the badge's corner and visibility, and the recent notices.
#include "platforma/GeometriaBulinei.hpp"

namespace ferestre {

// Opens the menu at a screen point, runs the chosen row, then places the badge again. Main thread.
void ArataMeniulBulinei(platforma::Punct unde);

}  // namespace ferestre
