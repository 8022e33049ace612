#pragma once
// The stand-in host's operations of one domain, a composite's skins: they read the project's composites and fill
// memory blocks.
#include "Api/Compozite.hpp"
#include "Api/Operatii/Compozite.hpp"
#include "Simulata/Memorie/Blocuri.hpp"
#include "Simulata/Implementari.hpp"
#include "Simulata/Proiectul.hpp"

namespace simulata {

struct OperatiiCompozite {
    const Proiectul& proiect;
    Blocuri& blocuri;

    KERVO_OPERATIILE_DOMENIULUI(OperatiiCompozite, KERVO_OPERATII_COMPOZITE)
};

}  // namespace simulata
