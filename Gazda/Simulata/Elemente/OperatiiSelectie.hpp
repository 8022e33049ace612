#pragma once
// The stand-in host's operations of one domain, the selection: they read the project, keep the selection in the
// view, and fill memory blocks.
#include "Api/Operatii/Selectie.hpp"
#include "Api/Selectie.hpp"
#include "Simulata/Memorie/Blocuri.hpp"
#include "Simulata/Implementari.hpp"
#include "Simulata/Proiectul.hpp"
#include "Simulata/Vedere.hpp"

namespace simulata {

struct OperatiiSelectie {
    const Proiectul& proiect;
    Vedere& vedere;
    Blocuri& blocuri;

    KERVO_OPERATIILE_DOMENIULUI(OperatiiSelectie, KERVO_OPERATII_SELECTIE)
};

}  // namespace simulata
