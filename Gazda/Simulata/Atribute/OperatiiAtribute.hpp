#pragma once
// The stand-in host's operations of one domain, the project attributes: they reach the project.
#include "Atribute.hpp"
#include "Operatii/Atribute.hpp"
#include "Simulata/Implementari.hpp"
#include "Simulata/Proiect/Proiectul.hpp"

namespace simulata {

struct OperatiiAtribute {
    Proiectul& proiect;

    KERVO_OPERATIILE_DOMENIULUI(OperatiiAtribute, KERVO_OPERATII_ATRIBUTE)
};

}  // namespace simulata
