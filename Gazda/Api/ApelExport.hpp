#pragma once
// The add-on's calls to the host for saving the window in front, zoom and the 3D camera: one wrapper
// api::<Name> per operation of Operatii/Export.hpp.
#include "Api/Export.hpp"
#include "Api/Ferestre.hpp"
#include "Api/Operatii/Export.hpp"
#include "Api/TabelulGazdei.hpp"

namespace api {

KERVO_OPERATII_EXPORT(KERVO_APEL)

}  // namespace api
