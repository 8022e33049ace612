#pragma once
// The stand-in host's operations of one domain, modal dialogs and alerts, played by the scripted user: they reach
// the dialogs and the alerts, and call the add-on's click handler.
#include "Api/Dialog.hpp"
#include "Api/GS/UniString.hpp"
#include "Api/Operatii/Dialoguri.hpp"
#include "Api/Resurse.hpp"
#include "Simulata/Ferestre/Alerte.hpp"
#include "Simulata/AddOn/ApeluriInAddOn.hpp"
#include "Simulata/Ferestre/Dialoguri.hpp"
#include "Simulata/Implementari.hpp"

namespace simulata {

struct OperatiiDialoguri {
    Dialoguri& dialoguri;
    Alerte& alerte;
    ApeluriInAddOn& apeluri;

    KERVO_OPERATIILE_DOMENIULUI(OperatiiDialoguri, KERVO_OPERATII_DIALOGURI)
};

}  // namespace simulata
