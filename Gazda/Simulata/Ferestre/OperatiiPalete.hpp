#pragma once
// The stand-in host's operations of one domain, palettes and their browser items: they reach the palettes and the
// loaded add-on's stage, and the pages' calls reach the add-on.
#include "Elemente.hpp"
#include "GS/UniString.hpp"
#include "Js.hpp"
#include "Operatii/Palete.hpp"
#include "Palete.hpp"
#include "Resurse.hpp"
#include "Simulata/AddOn/ApeluriInAddOn.hpp"
#include "Simulata/Implementari.hpp"
#include "Simulata/Ferestre/Paletele.hpp"
#include "Simulata/AddOn/StareaAddOnului.hpp"

namespace simulata {

struct OperatiiPalete {
    Palete& palete;
    const StareaAddOnului& addon;
    ApeluriInAddOn& apeluri;

    KERVO_OPERATIILE_DOMENIULUI(OperatiiPalete, KERVO_OPERATII_PALETE)
};

}  // namespace simulata
