#pragma once
// The stand-in host's operations of one domain, the toolbox: they read whether a project is open and change the
// view's tool.
#include "Operatii/Unelte.hpp"
#include "Simulata/Implementari.hpp"
#include "Simulata/Proiectul.hpp"
#include "Simulata/Vedere.hpp"
#include "Unelte.hpp"

namespace simulata {

struct OperatiiUnelte {
    const Proiectul& proiect;
    Vedere& vedere;

    KERVO_OPERATIILE_DOMENIULUI(OperatiiUnelte, KERVO_OPERATII_UNELTE)
};

}  // namespace simulata
