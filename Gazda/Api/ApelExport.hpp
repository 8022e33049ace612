#pragma once
// The add-on's calls to the host for saving the window in front, zoom and the 3D camera: one wrapper
// api::<Name> per operation of Operatii/Export.hpp.
#include "Export.hpp"
#include "Operatii/Export.hpp"
#include "TabelulGazdei.hpp"

namespace api {

KERVO_OPERATII_EXPORT(KERVO_APEL)

}  // namespace api
