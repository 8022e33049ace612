#pragma once
// The stand-in host's operations of one domain, the navigator's maps, items and saved views: they read the project and allocate blocks.
#include "Documentatie.hpp"
#include "Export.hpp"
#include "Ferestre.hpp"
#include "GS/UniString.hpp"
#include "Navigator.hpp"
#include "Operatii/Navigator.hpp"
#include "Simulata/Memorie/Blocuri.hpp"
#include "Simulata/Implementari.hpp"
#include "Simulata/Proiect/Proiectul.hpp"
#include "Simulata/Ferestre/Vedere.hpp"

namespace simulata {

struct OperatiiNavigator {
    const Proiectul& proiect;
    Vedere& vedere;
    Blocuri& blocuri;

    KERVO_OPERATIILE_DOMENIULUI(OperatiiNavigator, KERVO_OPERATII_NAVIGATOR)
};

}  // namespace simulata
