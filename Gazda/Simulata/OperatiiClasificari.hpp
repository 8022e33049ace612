#pragma once
// The stand-in host's operations of one domain, classifications and properties: they read the project and the
// registry of GUIDs, and fill memory blocks.
#include "Clasificari.hpp"
#include "GS/UniString.hpp"
#include "Operatii/Clasificari.hpp"
#include "Simulata/Blocuri.hpp"
#include "Simulata/Implementari.hpp"
#include "Simulata/Proiectul.hpp"
#include "Simulata/RegistreElemente.hpp"

namespace simulata {

struct OperatiiClasificari {
    const Proiectul& proiect;
    Blocuri& blocuri;
    RegistreElemente& registre;

    KERVO_OPERATIILE_DOMENIULUI(OperatiiClasificari, KERVO_OPERATII_CLASIFICARI)
};

}  // namespace simulata
