#pragma once
// The stand-in host's operations of one domain, changing elements: they reach the project (every change goes
// through its undo-step check) and the host's memory blocks (a tool's default memo).
#include <cstdint>

#include "Element.hpp"
#include "ElementMemo.hpp"
#include "Operatii/Modificari.hpp"
#include "Simulata/Blocuri.hpp"
#include "Simulata/Implementari.hpp"
#include "Simulata/Proiectul.hpp"

namespace simulata {

struct OperatiiModificari {
    Proiectul& proiect;
    Blocuri& blocuri;

    KERVO_OPERATIILE_DOMENIULUI(OperatiiModificari, KERVO_OPERATII_MODIFICARI)
};

}  // namespace simulata
