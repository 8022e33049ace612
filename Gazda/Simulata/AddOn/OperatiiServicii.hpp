#pragma once
// The stand-in host's operations of one domain, the add-on's services, project events, the keep-in-memory request
// and calls from the host's loop: they reach the services, the loop's queue and the loaded add-on's registrations.
#include "Api/Evenimente.hpp"
#include "Api/Operatii/Servicii.hpp"
#include "Api/Servicii.hpp"
#include "Simulata/AddOn/CoadaBuclei.hpp"
#include "Simulata/Implementari.hpp"
#include "Simulata/AddOn/RegistruServicii.hpp"
#include "Simulata/AddOn/StareaAddOnului.hpp"

namespace simulata {

struct OperatiiServicii {
    RegistruServicii& servicii;
    CoadaBuclei& coada;
    StareaAddOnului& addon;

    KERVO_OPERATIILE_DOMENIULUI(OperatiiServicii, KERVO_OPERATII_SERVICII)
};

}  // namespace simulata
