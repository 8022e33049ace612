#pragma once
// The stand-in host's operations of one domain, the open project's and the application's descriptions, the
// Project Info rows and the special folders: they reach the project.
#include "Elemente.hpp"
#include "GS/UniString.hpp"
#include "InfoProiect.hpp"
#include "Legaturi.hpp"
#include "Operatii/Proiect.hpp"
#include "Proiect.hpp"
#include "Simulata/Implementari.hpp"
#include "Simulata/Proiect/Proiectul.hpp"

namespace simulata {

struct OperatiiProiect {
    Proiectul& proiect;

    KERVO_OPERATIILE_DOMENIULUI(OperatiiProiect, KERVO_OPERATII_PROIECT)
};

}  // namespace simulata
