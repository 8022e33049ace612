#pragma once
// The stand-in host's operations of one domain, elements: they read the project and the window in front, and fill
// memory blocks.
#include "Api/Elemente.hpp"
#include "Api/Operatii/Elemente.hpp"
#include "Simulata/Elemente/RegistreElemente.hpp"
#include "Simulata/Memorie/Blocuri.hpp"
#include "Simulata/Implementari.hpp"
#include "Simulata/Proiectul.hpp"
#include "Simulata/Vedere.hpp"

namespace simulata {

struct OperatiiElemente {
    const Proiectul& proiect;
    Vedere& vedere;  // and the section elements it worked out last
    Blocuri& blocuri;
    RegistreElemente& registre;

    KERVO_OPERATIILE_DOMENIULUI(OperatiiElemente, KERVO_OPERATII_ELEMENTE)
};

}  // namespace simulata
