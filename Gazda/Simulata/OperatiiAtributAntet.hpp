#pragma once
// The stand-in host's operations of one domain, an attribute's header and a composite's skins: they read the
// project's attributes and fill memory blocks.
#include "AtributAntet.hpp"
#include "Operatii/AtributAntet.hpp"
#include "Simulata/Blocuri.hpp"
#include "Simulata/Implementari.hpp"
#include "Simulata/Proiectul.hpp"

namespace simulata {

struct OperatiiAtributAntet {
    const Proiectul& proiect;
    Blocuri& blocuri;

    KERVO_OPERATIILE_DOMENIULUI(OperatiiAtributAntet, KERVO_OPERATII_ATRIBUT_ANTET)
};

}  // namespace simulata
