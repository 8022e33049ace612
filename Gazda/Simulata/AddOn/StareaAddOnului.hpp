#pragma once
// The loaded add-on as the host's operations see it: the stage of its life (the host takes some operations
// in one stage only), its resources, its project-event handler with the events it asked for, and how often it
// asked to be kept in memory.
#include "Api/Evenimente.hpp"
#include "Api/Resurse.hpp"

namespace simulata {

struct StareaAddOnului {
    enum class Etapa { Descarcat, VerificaMediul, InregistreazaInterfata, Initializeaza, Lucreaza };

    Etapa etapa = Etapa::Descarcat;
    const ResurseModul* resurse = nullptr;  // null while none is loaded
    APIProjectEventHandlerProc* tratare_evenimente = nullptr;
    int masca_evenimente = 0;
    int cereri_de_pastrare = 0;
};

}  // namespace simulata
