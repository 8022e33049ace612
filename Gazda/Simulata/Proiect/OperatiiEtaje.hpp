#pragma once
// The stand-in host's operations of one domain, the stories: they reach the project and the memory blocks.
#include "Etaje.hpp"
#include "Operatii/Etaje.hpp"
#include "Simulata/Memorie/Blocuri.hpp"
#include "Simulata/Implementari.hpp"
#include "Simulata/Proiect/Proiectul.hpp"

namespace simulata {

struct OperatiiEtaje {
    Proiectul& proiect;
    Blocuri& blocuri;

    KERVO_OPERATIILE_DOMENIULUI(OperatiiEtaje, KERVO_OPERATII_ETAJE)
};

}  // namespace simulata
