#pragma once
// The stand-in host's operations of one domain, the graphic overrides: the project's combinations, rules and rule
// groups read by GUID, and the combinations and rules made, changed and deleted inside an undo step.
#include <cstdint>
#include <vector>

#include "Api/Operatii/Suprascrieri.hpp"
#include "Api/Suprascrieri.hpp"
#include "Simulata/Documentatie/IndexSuprascrieri.hpp"
#include "Simulata/Implementari.hpp"
#include "Simulata/Memorie/Blocuri.hpp"
#include "Simulata/Proiectul.hpp"

namespace simulata {

struct OperatiiSuprascrieri {
    Proiectul& proiect;
    Blocuri& blocuri;
    IndexSuprascrieri& index;

    KERVO_OPERATIILE_DOMENIULUI(OperatiiSuprascrieri, KERVO_OPERATII_SUPRASCRIERI)
};

}  // namespace simulata
