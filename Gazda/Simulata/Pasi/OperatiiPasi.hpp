#pragma once
// The stand-in host's operations of one domain, undo steps: they reach the project and call the add-on's step body.
#include "Api/GS/UniString.hpp"
#include "Api/Operatii/Pasi.hpp"
#include "Simulata/AddOn/ApeluriInAddOn.hpp"
#include "Simulata/Implementari.hpp"
#include "Simulata/Proiectul.hpp"
#include "Api/UndoPas.hpp"

namespace simulata {

struct OperatiiPasi {
    Proiectul& proiect;
    ApeluriInAddOn& apeluri;

    KERVO_OPERATIILE_DOMENIULUI(OperatiiPasi, KERVO_OPERATII_PASI)
};

}  // namespace simulata
