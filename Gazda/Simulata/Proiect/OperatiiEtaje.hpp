#pragma once
// The stand-in host's operations of one domain, the stories: they reach the project and the memory blocks.
#include "Api/Etaje.hpp"
#include "Api/Operatii/Etaje.hpp"
#include "Simulata/Memorie/Blocuri.hpp"
#include "Simulata/Implementari.hpp"
#include "Simulata/Proiectul.hpp"
#include "Simulata/TinutLaZi.hpp"

namespace simulata {

struct OperatiiEtaje {
    Proiectul& proiect;
    Blocuri& blocuri;
    TinutLaZi<short>& ultimul_id;  // the highest story id, the one a new story's follows

    KERVO_OPERATIILE_DOMENIULUI(OperatiiEtaje, KERVO_OPERATII_ETAJE)
};

}  // namespace simulata
