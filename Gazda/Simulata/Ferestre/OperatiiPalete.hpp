#pragma once
// The stand-in host's operations of one domain, palettes and their browser items: they reach the palettes and the
// loaded add-on's stage, and the pages' calls reach the add-on.
#include "Api/Elemente.hpp"
#include "Api/GS/UniString.hpp"
#include "Api/Js.hpp"
#include "Api/Operatii/Palete.hpp"
#include "Api/Palete.hpp"
#include "Api/Resurse.hpp"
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
