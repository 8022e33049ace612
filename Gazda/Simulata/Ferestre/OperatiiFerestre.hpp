#pragma once
// The stand-in host's operations of one domain, windows, the database in front, zoom and highlighting: they read the
// project and change the view.
#include "Api/Elemente.hpp"
#include "Api/Ferestre.hpp"
#include "Api/GS/HashTable.hpp"
#include "Api/Operatii/Ferestre.hpp"
#include "Simulata/Implementari.hpp"
#include "Simulata/Proiectul.hpp"
#include "Simulata/Vedere.hpp"

namespace simulata {

struct OperatiiFerestre {
    const Proiectul& proiect;
    Vedere& vedere;

    KERVO_OPERATIILE_DOMENIULUI(OperatiiFerestre, KERVO_OPERATII_FERESTRE)
};

}  // namespace simulata
