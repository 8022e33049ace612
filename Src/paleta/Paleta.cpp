#include "paleta/Paleta.hpp"

// The palette is not built into the add-on yet: there is nothing to register, show or destroy.
GSErrCode InregistreazaPaleta() { return NoError; }

void DistrugePaleta() {}

void ComutaPaleta() {}

void ScoatePaletaInMijloc() {}
