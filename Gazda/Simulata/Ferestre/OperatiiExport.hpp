#pragma once
// The stand-in host's operations of one domain, saving the window in front as a PDF or a picture or the project
// as a template, as IFC or for an older host, the IFC translators, zoom and the 3D camera: they read the project
// (a template saved becomes the open project) and change the view.
#include "Api/Documentatie.hpp"
#include "Api/Export.hpp"
#include "Api/Ferestre.hpp"
#include "Api/GS/UniString.hpp"
#include "Api/Navigator.hpp"
#include "Api/Operatii/Export.hpp"
#include "Simulata/Memorie/Blocuri.hpp"
#include "Simulata/Implementari.hpp"
#include "Simulata/Proiectul.hpp"
#include "Simulata/Vedere.hpp"

namespace simulata {

struct OperatiiExport {
    Proiectul& proiect;
    Vedere& vedere;
    Blocuri& blocuri;

    KERVO_OPERATIILE_DOMENIULUI(OperatiiExport, KERVO_OPERATII_EXPORT)
};

}  // namespace simulata
