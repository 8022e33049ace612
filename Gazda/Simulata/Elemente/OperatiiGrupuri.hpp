#pragma once
// The stand-in host's operations of one domain, the group suspension: a switch of the host's environment, kept
// by the project holder across projects.
#include <cstdint>

#include "Api/Elemente.hpp"
#include "Api/Operatii/Grupuri.hpp"
#include "Simulata/Implementari.hpp"
#include "Simulata/Proiectul.hpp"

namespace simulata {

struct OperatiiGrupuri {
    Proiectul& proiect;

    KERVO_OPERATIILE_DOMENIULUI(OperatiiGrupuri, KERVO_OPERATII_GRUPURI)
};

}  // namespace simulata
