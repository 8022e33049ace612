#pragma once
// The stand-in host's operations of one domain, the quantity calculation: it reads the project and the doors and
// windows the registries keep for each wall and zone, and fills memory blocks with the layers.
#include "Api/Cantitati.hpp"
#include "Api/Elemente.hpp"
#include "Api/Operatii/Cantitati.hpp"
#include "Simulata/Elemente/RegistreElemente.hpp"
#include "Simulata/Memorie/Blocuri.hpp"
#include "Simulata/Implementari.hpp"
#include "Simulata/Proiectul.hpp"

namespace simulata {

struct OperatiiCantitati {
    const Proiectul& proiect;
    Blocuri& blocuri;
    RegistreElemente& registre;

    KERVO_OPERATIILE_DOMENIULUI(OperatiiCantitati, KERVO_OPERATII_CANTITATI)
};

}  // namespace simulata
