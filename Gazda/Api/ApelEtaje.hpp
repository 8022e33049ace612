#pragma once
// The add-on's calls to the host for the stories: one wrapper api::<Name> per operation of Operatii/Etaje.hpp.
#include "Api/Etaje.hpp"
#include "Api/Operatii/Etaje.hpp"
#include "Api/TabelulGazdei.hpp"

namespace api {

KERVO_OPERATII_ETAJE(KERVO_APEL)

}  // namespace api
