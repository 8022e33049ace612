#pragma once
// The add-on's calls to the host for the add-on's services, the project events and the host's loop: one wrapper
// api::<Name> per operation of Operatii/Servicii.hpp.
#include "Evenimente.hpp"
#include "Operatii/Servicii.hpp"
#include "Servicii.hpp"
#include "TabelulGazdei.hpp"

namespace api {

KERVO_OPERATII_SERVICII(KERVO_APEL)

}  // namespace api
