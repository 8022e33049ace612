#pragma once
// The stand-in host's operations of one domain, the navigator's maps, items and saved views: they read the project and allocate blocks.
#include "Api/Documentatie.hpp"
#include "Api/Export.hpp"
#include "Api/Ferestre.hpp"
#include "Api/GS/UniString.hpp"
#include "Api/Navigator.hpp"
#include "Api/Operatii/Navigator.hpp"
#include "Simulata/Memorie/Blocuri.hpp"
#include "Simulata/Implementari.hpp"
#include "Simulata/Proiectul.hpp"
#include "Simulata/Vedere.hpp"

namespace simulata {

struct OperatiiNavigator {
    Proiectul& proiect;
    Vedere& vedere;
    Blocuri& blocuri;

    KERVO_OPERATIILE_DOMENIULUI(OperatiiNavigator, KERVO_OPERATII_NAVIGATOR)
};

}  // namespace simulata
