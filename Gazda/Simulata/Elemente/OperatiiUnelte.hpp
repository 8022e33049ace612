#pragma once
// The stand-in host's operations of one domain, the toolbox: they read whether a project is open, change the
// view's tool and change the project's tool defaults.
#include "Operatii/Unelte.hpp"
#include "Simulata/Memorie/Blocuri.hpp"
#include "Simulata/Implementari.hpp"
#include "Simulata/Proiect/Proiectul.hpp"
#include "Simulata/Ferestre/Vedere.hpp"
#include "Unelte.hpp"

namespace simulata {

struct OperatiiUnelte {
    Proiectul& proiect;
    Vedere& vedere;
    const Blocuri& blocuri;

    KERVO_OPERATIILE_DOMENIULUI(OperatiiUnelte, KERVO_OPERATII_UNELTE)
};

}  // namespace simulata
