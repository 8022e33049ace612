#pragma once
// The stand-in host's operations of one domain, the modeler: the 3D model from the 3D window, or exported through
// a sight with an attribute reader.
#include "Api/Modeler.hpp"
#include "Api/Operatii/Modeler.hpp"
#include "Simulata/Implementari.hpp"
#include "Simulata/Proiectul.hpp"
#include "Simulata/Vedere.hpp"

namespace simulata {

struct OperatiiModeler {
    const Proiectul& proiect;
    Vedere& vedere;

    KERVO_OPERATIILE_DOMENIULUI(OperatiiModeler, KERVO_OPERATII_MODELER)
};

}  // namespace simulata
