#pragma once
// The stand-in host's operations of one domain, the add-on's menus: they reach the menus and what the host knows of
// the loaded add-on (its stage and resources).
#include "Api/GS/UniString.hpp"
#include "Api/Meniu.hpp"
#include "Api/Operatii/Meniuri.hpp"
#include "Simulata/Implementari.hpp"
#include "Simulata/Ferestre/Meniuri.hpp"
#include "Simulata/AddOn/StareaAddOnului.hpp"

namespace simulata {

struct OperatiiMeniuri {
    Meniuri& meniuri;
    const StareaAddOnului& addon;

    KERVO_OPERATIILE_DOMENIULUI(OperatiiMeniuri, KERVO_OPERATII_MENIURI)
};

}  // namespace simulata
