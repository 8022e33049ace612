#pragma once
// The stand-in host's operations of one domain, the toolbox: they read whether a project is open, change the
// view's tool and change the project's tool defaults.
#include "Api/Operatii/Unelte.hpp"
#include "Simulata/Memorie/Blocuri.hpp"
#include "Simulata/Implementari.hpp"
#include "Simulata/Proiectul.hpp"
#include "Simulata/Vedere.hpp"
#include "Api/ElementMemo.hpp"
#include "Api/Unelte.hpp"

namespace simulata {

struct OperatiiUnelte {
    Proiectul& proiect;
    Vedere& vedere;
    const Blocuri& blocuri;

    KERVO_OPERATIILE_DOMENIULUI(OperatiiUnelte, KERVO_OPERATII_UNELTE)
};

}  // namespace simulata
