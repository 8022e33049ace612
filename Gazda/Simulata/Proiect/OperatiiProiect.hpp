#pragma once
// The stand-in host's operations of one domain, the open project's and the application's descriptions, the
// Project Info rows and the special folders: they reach the project.
#include "Api/Elemente.hpp"
#include "Api/GS/UniString.hpp"
#include "Api/InfoProiect.hpp"
#include "Api/Legaturi.hpp"
#include "Api/Operatii/Proiect.hpp"
#include "Api/Proiect.hpp"
#include "Simulata/Implementari.hpp"
#include "Simulata/Proiectul.hpp"

namespace simulata {

struct OperatiiProiect {
    Proiectul& proiect;

    KERVO_OPERATIILE_DOMENIULUI(OperatiiProiect, KERVO_OPERATII_PROIECT)
};

}  // namespace simulata
