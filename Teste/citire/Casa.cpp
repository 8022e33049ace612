/*
 * Gives the tests a running add-on inside the simulated host. The constructor loads the add-on and
 * opens the sample house, Ruleaza sends a command to the dispatcher, and the destructor checks for
 * thread violations and unreleased blocks, then clears the marker store. The free functions build
 * wall models and selection entries.
 */
#include "Casa.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "AddOnMain/PuncteDeIntrare.hpp"
#include "Simulata/GuidNou.hpp"
#include "citire/Marcaje.hpp"
#include "comenzi/Distribuie.hpp"
#include "json/Eroare.hpp"
#include "text/Text.hpp"

namespace teste {

Casa::Casa() {
    if (!gazda.IncarcaAddOnul(DaIntrarileAddOnului, PrimesteTabelulGazdei).Pornit()) {
        ADD_FAILURE() << "add-on-ul nu a pornit";
        return;
    }
    // Three steps up from this source file lead to the folder that holds Teste, so the tests need
    // the source tree where it was compiled.
    const auto cale = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "Gazda" /
                      "Proiecte" / "casa.pln";
    std::string eroare;
    if (!gazda.DeschideProiectul(platforma::Utf16DinUtf8(cale.string()), eroare)) ADD_FAILURE() << eroare;
}

Casa::~Casa() {
    EXPECT_EQ(gazda.IncalcarileDeFir(), std::vector<std::string>{});
    EXPECT_EQ(gazda.BlocuriNeeliberate(), 0u);
    citire::UitaMarcajele();  // the store outlives the host in this process
}

// Only the commands' own error type becomes text; another exception goes on to the test.
std::string Casa::Ruleaza(const std::string& comanda, const std::string& parametri) {
    try {
        return comenzi::Dispecer(comanda, parametri);
    } catch (const comenzi::Eroare& e) {
        return std::string("eroare: ") + e.what();
    }
}

// Equal sizes plus a match for each marker mean that the host highlights exactly the stored set,
// in the exact colours and fully opaque.
bool Casa::EvidentiereaArataDepozitul() const {
    const auto& evidentiere = gazda.Vederea().evidentiere;
    if (evidentiere.GetSize() != citire::DepozitMarcaje().size()) return false;
    for (const auto& [cheie, marcaj] : citire::DepozitMarcaje()) {
        API_Guid guid;
        guid.DinText(cheie);
        const API_RGBAColor* culoare = evidentiere.GetPtr(guid);
        const citire::CuloareMarcaj& rand = citire::CuloriMarcaje[static_cast<std::size_t>(marcaj.culoare)];
        if (culoare == nullptr || *culoare != API_RGBAColor{rand.rosu, rand.verde, rand.albastru, 1.0}) return false;
    }
    return true;
}

int Casa::ApeluriDeEvidentiere() const {
    return gazda.NumarApeluri(api::IdOperatie::SeteazaEvidentierea) +
           gazda.NumarApeluri(api::IdOperatie::StergeEvidentierea);
}

// Appends to guiduri without clearing it. Wall i ends at (i, 1).
simulata::Model ModelCuPereti(int numar, std::vector<std::string>& guiduri) {
    simulata::Model model = simulata::ProiectNou();
    for (int i = 0; i < numar; ++i) {
        simulata::Element perete;
        perete.guid = simulata::GuidNou();
        perete.capat = {static_cast<double>(i), 1.0};
        model.elemente.Adauga(perete);
        guiduri.push_back(perete.guid.InText());
    }
    return model;
}

API_Neig Neig(const std::string& guid, std::int32_t parte) {
    API_Neig neig;
    neig.guid.DinText(guid);
    neig.inIndex = parte;
    return neig;
}

}  // namespace teste
