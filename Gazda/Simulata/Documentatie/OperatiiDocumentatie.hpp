#pragma once
// The stand-in host's operations of one domain, the documentation's databases, layouts and drawings: they read
// the project, change the current database, and make databases and layouts outside the undo steps.
#include "Api/Documentatie.hpp"
#include "Api/Export.hpp"
#include "Api/Ferestre.hpp"
#include "Api/GS/UniString.hpp"
#include "Api/Navigator.hpp"
#include "Api/Operatii/Documentatie.hpp"
#include "Simulata/Memorie/Blocuri.hpp"
#include "Simulata/Implementari.hpp"
#include "Simulata/Proiectul.hpp"
#include "Simulata/Vedere.hpp"

namespace simulata {

struct OperatiiDocumentatie {
    Proiectul& proiect;
    Vedere& vedere;
    Blocuri& blocuri;

    KERVO_OPERATIILE_DOMENIULUI(OperatiiDocumentatie, KERVO_OPERATII_DOCUMENTATIE)
};

}  // namespace simulata
