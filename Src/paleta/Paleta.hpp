#pragma once
// The dockable palette that shows the assistant's page: its registration with the host, showing, hiding and
// destroying it. The window is made when it is first shown and lives until the host quits. Main thread.
#include <cstdint>

#include "Api/Selectie.hpp"
#include "Api/Tipuri.hpp"

namespace paleta {

// Registers the palette and the selection notification with the host; the host's code.
GSErrCode InregistreazaPaleta();
// Makes the palette when it does not exist, and shows it.
void ArataPaleta();
// Hides the palette when it is shown, else shows it.
void ComutaPaleta();
// Shows the palette undocked, at its first size, in the middle of the screen.
void ScoatePaletaInMijloc();
void DistrugePaleta();
bool PaletaEVizibila();

// The host's palette control callback and selection-change notification; both answer 0.
GSErrCode LaControlulPaletei(std::int32_t referinta, int mesaj, bool* raspuns);
GSErrCode LaSchimbareaSelectiei(const API_Neig* ultimul);

}  // namespace paleta
