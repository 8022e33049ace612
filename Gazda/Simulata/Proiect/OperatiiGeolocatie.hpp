#pragma once
// The stand-in host's operations of one domain, the geolocation: they reach the project.
#include "Api/Geolocatie.hpp"
#include "Api/Operatii/Geolocatie.hpp"
#include "Simulata/Implementari.hpp"
#include "Simulata/Proiectul.hpp"

namespace simulata {

struct OperatiiGeolocatie {
    Proiectul& proiect;

    KERVO_OPERATIILE_DOMENIULUI(OperatiiGeolocatie, KERVO_OPERATII_GEOLOCATIE)
};

}  // namespace simulata
