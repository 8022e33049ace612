#pragma once
// The stand-in host's operations of one domain, its environment flag for automatic zones: they reach the project,
// which keeps the flag.
#include "Api/Operatii/IndicatoriMediu.hpp"
#include "Simulata/Implementari.hpp"
#include "Simulata/Proiectul.hpp"

namespace simulata {

struct OperatiiIndicatoriMediu {
    Proiectul& proiect;

    KERVO_OPERATIILE_DOMENIULUI(OperatiiIndicatoriMediu, KERVO_OPERATII_INDICATORI_MEDIU)
};

}  // namespace simulata
