#pragma once
// The stand-in host's operations of one domain, the user's clicks: the point and line input, answered by the
// scripted user in the window in front.
#include "Api/IntrarePunct.hpp"
#include "Api/Operatii/Clicuri.hpp"
#include "Simulata/Ferestre/Clicuri.hpp"
#include "Simulata/Implementari.hpp"
#include "Simulata/Proiectul.hpp"
#include "Simulata/Vedere.hpp"

namespace simulata {

struct OperatiiClicuri {
    const Proiectul& proiect;
    const Vedere& vedere;
    Clicuri& clicuri;

    KERVO_OPERATIILE_DOMENIULUI(OperatiiClicuri, KERVO_OPERATII_CLICURI)
};

}  // namespace simulata
