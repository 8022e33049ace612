#pragma once
// The stand-in host's operations of one domain, classifications and properties: they read the project and the
// registry of GUIDs, and fill memory blocks; the two changes reach the project (its undo-step check) and the
// view (the current database).
#include "Api/Clasificari.hpp"
#include "Api/GS/UniString.hpp"
#include "Api/Operatii/Clasificari.hpp"
#include "Simulata/Memorie/Blocuri.hpp"
#include "Simulata/Implementari.hpp"
#include "Simulata/Proiectul.hpp"
#include "Simulata/Elemente/RegistreElemente.hpp"
#include "Simulata/Vedere.hpp"

namespace simulata {

struct OperatiiClasificari {
    Proiectul& proiect;
    Vedere& vedere;
    Blocuri& blocuri;
    RegistreElemente& registre;

    KERVO_OPERATIILE_DOMENIULUI(OperatiiClasificari, KERVO_OPERATII_CLASIFICARI)
};

}  // namespace simulata
