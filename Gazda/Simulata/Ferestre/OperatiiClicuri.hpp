#pragma once
// The stand-in host's operations of one domain, the user's clicks: the point and line input, answered by the
// scripted user in the window in front.
#include "IntrarePunct.hpp"
#include "Operatii/Clicuri.hpp"
#include "Simulata/Ferestre/Clicuri.hpp"
#include "Simulata/Implementari.hpp"
#include "Simulata/Proiect/Proiectul.hpp"
#include "Simulata/Ferestre/Vedere.hpp"

namespace simulata {

struct OperatiiClicuri {
    const Proiectul& proiect;
    const Vedere& vedere;
    Clicuri& clicuri;

    KERVO_OPERATIILE_DOMENIULUI(OperatiiClicuri, KERVO_OPERATII_CLICURI)
};

}  // namespace simulata
