#pragma once
// The stand-in host's operations of one domain, opening a project file and hotlinked modules: they reach the
// project, and open a project the way the host does (the open one closes, the view starts anew, the add-on hears
// both events).
#include <functional>

#include "Api/Legaturi.hpp"
#include "Api/Operatii/Legaturi.hpp"
#include "Simulata/Implementari.hpp"
#include "Simulata/Proiectul.hpp"

namespace simulata {

struct OperatiiLegaturi {
    Proiectul& proiect;
    std::function<void(Model)> intra_in_proiect;

    KERVO_OPERATIILE_DOMENIULUI(OperatiiLegaturi, KERVO_OPERATII_LEGATURI)
};

}  // namespace simulata
