/*
 * Loads the add-on into a simulated host for one test and checks on the way out what it left
 * behind. The default constructor clears the process-wide state, marks the log position and loads;
 * the one taking a model runs it first. The destructor goes the other way: watchers, unload,
 * checks, then the state again.
 */
#include "Comun/Gazda/AddOnInGazda.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "AddOnMain/PuncteDeIntrare.hpp"
#include "json/Eroare.hpp"
#include "model/PlanAprobat.hpp"
#include "serviciu/Propuneri.hpp"
#include "serviciu/StareaLegaturii.hpp"
#include "citire/Marcaje.hpp"
#include "comenzi/Distribuie.hpp"
#include "modelare/motor/Paznici.hpp"
#include "setari/biblioteci/PropuneriBiblioteci.hpp"
#include "text/Text.hpp"

namespace teste {

namespace {

// What the add-on keeps for the whole process, outside the host.
void UitaStareaAddOnului() {
    citire::UitaMarcajele();
    legatura::UitaPropunerile();
    modelare::PlanulAprobat() = {};
    setari::UitaPropunerileBibliotecilor();
}

}  // namespace

AddOnInGazda::AddOnInGazda() {
    UitaStareaAddOnului();
    // Taken before the load, so JurnalulNou() also holds what the add-on logs while starting.
    jurnal_ = JurnalDeAcum();
    if (!gazda.IncarcaAddOnul(DaIntrarileAddOnului, PrimesteTabelulGazdei).Pornit()) {
        ADD_FAILURE() << "add-on-ul nu a pornit";
        return;
    }
    legatura::oprire = false;  // a connection stopped by an earlier test leaves its flag set; relays need it clear
}

AddOnInGazda::AddOnInGazda(simulata::Model model) : AddOnInGazda() { gazda.DeschideModelul(std::move(model)); }

AddOnInGazda::~AddOnInGazda() {
    EXPECT_TRUE(modelare::OpresteTotiPaznicii()) << "un paznic nu s-a oprit";
    gazda.DescarcaAddOnul();
    // Checked after the unload, so calls made and blocks released while unloading count too.
    EXPECT_EQ(gazda.IncalcarileDeFir(), std::vector<std::string>{});
    EXPECT_EQ(gazda.BlocuriNeeliberate(), 0u);
    UitaStareaAddOnului();
}

void AddOnInGazda::DeschideCasa() {
    std::string eroare;
    if (!gazda.DeschideProiectul(platforma::Utf16DinUtf8(KERVO_PROIECTE "/casa.pln"), eroare)) ADD_FAILURE() << eroare;
}

std::string AddOnInGazda::Ruleaza(const std::string& comanda, const std::string& parametri) {
    try {
        return comenzi::Dispecer(comanda, parametri);
    } catch (const comenzi::Eroare& e) {
        // Only the command layer's own errors become text; another exception type passes on to the
        // test.
        return std::string("eroare: ") + e.what();
    }
}

}  // namespace teste
