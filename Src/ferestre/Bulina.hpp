#pragma once

namespace ferestre {

// The small floating badge window that shows the assistant's state and notices. Main thread.

void CreeazaBulina();
void DistrugeBulina();
// Shows the badge, or hides it when it is shown.
void ComutaBulina();

}  // namespace ferestre
