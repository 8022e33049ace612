#pragma once
// The dockable palette that shows the assistant's page. Main thread.
#include "Tipuri.hpp"

// Registers the palette with the host; the host's code.
GSErrCode InregistreazaPaleta();
void DistrugePaleta();
// Shows the palette, or hides it when it is shown.
void ComutaPaleta();
// Brings the palette out of its dock, in the middle of the screen.
void ScoatePaletaInMijloc();
