#pragma once
// Per-project state of the outside drawings and site data, forgotten when the project changes. Main thread.

namespace surse {

// Forgets every PDF redraw kept for later batches.
void UitaRefacerilePdf();

// Resets the parcel index so that the next parcel search rebuilds it.
void GolesteIndexulParcelelor();

}  // namespace surse
