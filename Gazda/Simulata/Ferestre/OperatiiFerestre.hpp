#pragma once
// The stand-in host's operations of one domain, windows, the database in front, zoom and highlighting: they read the
// project and change the view.
#include "Elemente.hpp"
#include "Ferestre.hpp"
#include "GS/HashTable.hpp"
#include "Operatii/Ferestre.hpp"
#include "Simulata/Implementari.hpp"
#include "Simulata/Proiect/Proiectul.hpp"
#include "Simulata/Ferestre/Vedere.hpp"

namespace simulata {

struct OperatiiFerestre {
    const Proiectul& proiect;
    Vedere& vedere;

    KERVO_OPERATIILE_DOMENIULUI(OperatiiFerestre, KERVO_OPERATII_FERESTRE)
};

}  // namespace simulata
