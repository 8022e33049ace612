#pragma once
// The stand-in host's operations of one domain, the project's preferences: they reach the project.
#include "Api/Operatii/Preferinte.hpp"
#include "Api/Preferinte.hpp"
#include "Simulata/Implementari.hpp"
#include "Simulata/Proiectul.hpp"

namespace simulata {

struct OperatiiPreferinte {
    Proiectul& proiect;

    KERVO_OPERATIILE_DOMENIULUI(OperatiiPreferinte, KERVO_OPERATII_PREFERINTE)
};

}  // namespace simulata
