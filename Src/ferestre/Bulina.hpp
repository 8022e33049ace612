#pragma once
// The badge ("bulina"): a small round window on the host's main window, in its status bar's corner or where
// the user dragged it. It shows the logo, a green or grey dot for the service connection and a blue ring
// while the palette is shown; a click toggles the palette, a right click opens its menu, and its bubble
// shows the assistant's notices. The windows themselves are the platform's; the rules are here. Main thread.
#include "platforma/GeometriaBulinei.hpp"

namespace ferestre {

// What was last painted; all zero before the first painting and after destruction.
struct AsezareaBulinei {
    platforma::GeometriaBulinei geometrie;
    bool conectat = false;  // a service connection existed
    bool paleta = false;    // the palette was shown
    bool deasupra = false;  // the mouse was over the badge
    bool aratata = false;   // the badge window is shown
};

// Makes the badge (hidden until the first tick of its 250 ms timer places it); nothing when it exists.
void CreeazaBulina();
void DistrugeBulina();
// The menu's show/hide toggle.
void ComutaBulina();
// Places, paints, shows or hides the badge; without `fortat` only when something visible changed.
void AsazaBulina(bool fortat);
// Writes the stored state.
void SalveazaStareaBulinei();

platforma::StareaBulinei& StareaBulinei();
const AsezareaBulinei& AsezareaCurenta();

}  // namespace ferestre
