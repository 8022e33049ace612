#pragma once
// The add-on's calls to the host for the add-on's services, the project events and the host's loop: one wrapper
// api::<Name> per operation of Operatii/Servicii.hpp.
#include "Api/Evenimente.hpp"
#include "Api/Operatii/Servicii.hpp"
#include "Api/Servicii.hpp"
#include "Api/TabelulGazdei.hpp"

namespace api {

KERVO_OPERATII_SERVICII(KERVO_APEL)

}  // namespace api
