#pragma once
// The add-on's calls to the host's modeler: one wrapper api::<Name> per operation of Operatii/Modeler.hpp.
#include "Api/Modeler.hpp"
#include "Api/Operatii/Modeler.hpp"
#include "Api/TabelulGazdei.hpp"

namespace api {

KERVO_OPERATII_MODELER(KERVO_APEL)

}  // namespace api
