#pragma once
// The stand-in host's operations of one domain, the add-on objects a project keeps: they reach the open project
// (its objects are part of the model, changed inside undo steps), the memory blocks they hand out and take, and the
// loaded add-on, whose identifier pair says which objects are its own.
#include "Api/Elemente.hpp"
#include "Api/GS/UniString.hpp"
#include "Api/Operatii/ObiecteAddOn.hpp"
#include "Api/Tipuri.hpp"
#include "Simulata/AddOn/StareaAddOnului.hpp"
#include "Simulata/Implementari.hpp"
#include "Simulata/Memorie/Blocuri.hpp"
#include "Simulata/Proiectul.hpp"

namespace simulata {

struct OperatiiObiecteAddOn {
    Proiectul& proiect;
    Blocuri& blocuri;
    const StareaAddOnului& addon;

    KERVO_OPERATIILE_DOMENIULUI(OperatiiObiecteAddOn, KERVO_OPERATII_OBIECTE_ADDON)
};

}  // namespace simulata
