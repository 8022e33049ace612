#pragma once
// The stand-in host's operations of one domain, the geolocation: they reach the project.
#include "Geolocatie.hpp"
#include "Operatii/Geolocatie.hpp"
#include "Simulata/Implementari.hpp"
#include "Simulata/Proiect/Proiectul.hpp"

namespace simulata {

struct OperatiiGeolocatie {
    Proiectul& proiect;

    KERVO_OPERATIILE_DOMENIULUI(OperatiiGeolocatie, KERVO_OPERATII_GEOLOCATIE)
};

}  // namespace simulata
