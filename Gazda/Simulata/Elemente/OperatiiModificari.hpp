#pragma once
// The stand-in host's operations of one domain, changing elements: they reach the project (every change goes
// through its undo-step check), the view (the current database, the selection a deletion empties), the host's
// memory blocks (a tool's default memo), the registries the record of an element is filled with, and the host's
// own dialogs (the question about elements on unseen stories, the warning an automatic zone without walls around
// raises).
#include <cstdint>

#include "Api/Element.hpp"
#include "Api/ElementMemo.hpp"
#include "Api/Modificari.hpp"
#include "Api/Operatii/Modificari.hpp"
#include "Api/Selectie.hpp"
#include "Simulata/Memorie/Blocuri.hpp"
#include "Simulata/Implementari.hpp"
#include "Simulata/Proiectul.hpp"
#include "Simulata/Elemente/RegistreElemente.hpp"
#include "Simulata/DialoguriGazdei.hpp"
#include "Simulata/Vedere.hpp"

namespace simulata {

struct OperatiiModificari {
    Proiectul& proiect;
    Vedere& vedere;
    Blocuri& blocuri;
    RegistreElemente& registre;
    DialoguriGazdei& dialoguri;  // the host's own warnings while a zone is made

    KERVO_OPERATIILE_DOMENIULUI(OperatiiModificari, KERVO_OPERATII_MODIFICARI)

    // The host's rules for a new zone `zona`, made from the tool's `implicit`: its name under the environment
    // flag, and an automatic zone's outline found from the walls. False when there is none: the host then showed
    // its "No closed polygon" warning, and nothing is made.
    bool FaZona(const Element& implicit, Element& zona);
};

}  // namespace simulata
