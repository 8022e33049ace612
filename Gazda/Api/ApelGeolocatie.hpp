#pragma once
// The add-on's calls to the host for the geolocation: one wrapper api::<Name> per operation of
// Operatii/Geolocatie.hpp.
#include "Geolocatie.hpp"
#include "Operatii/Geolocatie.hpp"
#include "TabelulGazdei.hpp"

namespace api {

KERVO_OPERATII_GEOLOCATIE(KERVO_APEL)

}  // namespace api
