#pragma once
// The stand-in host's operations of one domain, the documentation's databases, layouts and drawings: they read
// the project, change the current database, and make databases and layouts outside the undo steps.
#include "Documentatie.hpp"
#include "Export.hpp"
#include "Ferestre.hpp"
#include "GS/UniString.hpp"
#include "Navigator.hpp"
#include "Operatii/Documentatie.hpp"
#include "Simulata/Memorie/Blocuri.hpp"
#include "Simulata/Implementari.hpp"
#include "Simulata/Proiect/Proiectul.hpp"
#include "Simulata/Ferestre/Vedere.hpp"

namespace simulata {

struct OperatiiDocumentatie {
    Proiectul& proiect;
    Vedere& vedere;
    Blocuri& blocuri;

    KERVO_OPERATIILE_DOMENIULUI(OperatiiDocumentatie, KERVO_OPERATII_DOCUMENTATIE)
};

}  // namespace simulata
