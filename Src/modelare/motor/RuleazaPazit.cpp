/*
 * Turns whatever a step throws into an error text, so that callers test one string for refusals
 * and exceptions alike.
 */
#include "modelare/motor/RuleazaPazit.hpp"

#include <exception>
#include <typeinfo>

#include "json/Eroare.hpp"
#include "jurnal/NumeleTipului.hpp"
#include "jurnal/Rapoarte.hpp"

namespace modelare {

namespace {

std::string EroareInterna(const Operatie& operatie, const std::string& tip, const std::string& mesaj) {
    legatura::RaporteazaEroare("modifica." + operatie.tip, tip, mesaj, "");
    return "eroare internă: " + mesaj;
}

}  // namespace

std::string RuleazaPazit(const Operatie& operatie, const std::function<std::string()>& pas) {
    try {
        return pas();
    } catch (const comenzi::Eroare& eroare) {
        return EroareInterna(operatie, legatura::NumeleTipului(typeid(eroare)), eroare.Mesaj());
    } catch (const std::exception& eroare) {
        // `typeid` on the reference gives the class actually thrown, so a std::bad_alloc is
        // reported as itself and not as std::exception.
        return EroareInterna(operatie, legatura::NumeleTipului(typeid(eroare)), eroare.what());
    } catch (...) {
        legatura::RaporteazaEroare("modifica." + operatie.tip, "exceptie necunoscuta", "eroare neasteptata in add-on",
                                   "");
        return "eroare internă";
    }
}

void RuleazaPazitDupa(Operatie& operatie, const std::function<void()>& pas) {
    const std::string eroare = RuleazaPazit(operatie, [&] {
        pas();
        // The empty text means success, so only an exception leaves a warning.
        return std::string();
    });
    if (!eroare.empty()) AdaugaAtentie(operatie, eroare);
}

// Must come after ExecutaDinTabel or ExecutaSetare has run: both assign `atentie` outright and
// would overwrite a warning added earlier.
void AdaugaAtentie(Operatie& operatie, const std::string& text) {
    if (!operatie.atentie.empty()) operatie.atentie += "; ";
    operatie.atentie += text;
}

}  // namespace modelare
