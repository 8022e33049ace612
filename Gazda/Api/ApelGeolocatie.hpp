#pragma once
// The add-on's calls to the host for the geolocation: one wrapper api::<Name> per operation of
// Operatii/Geolocatie.hpp.
#include "Api/Geolocatie.hpp"
#include "Api/Operatii/Geolocatie.hpp"
#include "Api/TabelulGazdei.hpp"

namespace api {

KERVO_OPERATII_GEOLOCATIE(KERVO_APEL)

}  // namespace api
