/*
 * Checks that generated models survive being written to project text and read back, and that the
 * commands give the expected figures on the result. Each test compares the model read back with
 * the one generated, then opens the copy that was read, not the original, in the test host. The
 * command replies therefore depend on the writer and the reader as well as on the commands.
 */
#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include "Comun/Gazda/Casa.hpp"
#include "Comun/Json.hpp"
#include "Generator/Desen2D.hpp"
#include "Generator/ProiectMare.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"

namespace {

TEST(ProiectMare, SeCitesteSiSeDescrie) {
    const simulata::Model model = generator::ProiectMare(1000);
    ASSERT_EQ(model.elemente.Numar(), 1000u);
    std::string text, eroare;
    ASSERT_TRUE(simulata::ScrieProiectul(model, text, eroare)) << eroare;
    simulata::Model citit;
    ASSERT_TRUE(simulata::CitesteProiectul(text, citit, eroare)) << eroare;
    EXPECT_TRUE(citit == model);
    // Comparing two bools means gtest prints only true or false on a failure, not two whole
    // models.
    EXPECT_EQ(generator::ProiectMare(1000) == model, true) << "the same count gives the same project";

    teste::Casa c;
    c.gazda.DeschideModelul(citit);
    const rapidjson::Document rezumat = teste::Json(c.Ruleaza("rezumat"));
    ASSERT_TRUE(rezumat.IsObject());
    EXPECT_EQ(rezumat["etaje"].Size(), 2u);
    EXPECT_EQ(rezumat["numar_pe_tipuri"]["zone"].GetInt(), 182);
    EXPECT_EQ(rezumat["numar_pe_tipuri"]["obiecte"].GetInt(), 81) << "90 whole apartments, every tenth object attached";
    const std::string usi = c.Ruleaza("elemente", R"({"doar_selectia":false,"tipuri":["usi"],"max":1})");
    // With `max` at 1 a single door is described, so these two rooms must belong to the first door
    // returned.
    EXPECT_NE(usi.find(R"("pozitie":"interioara","intre_incaperi":["1 Cameră","2 Bucătărie"])"), std::string::npos) << usi;
    const rapidjson::Document materiale = teste::Json(c.Ruleaza("materiale"));
    EXPECT_EQ(materiale["elemente"][0]["straturi"].Size(), 4u);
}

TEST(Desen2D, SeCitesteInapoiLaFelPeCinciEtaje) {
    const simulata::Model model = generator::Desen2D(60);
    std::string text, eroare;
    ASSERT_TRUE(simulata::ScrieProiectul(model, text, eroare)) << eroare;
    simulata::Model citit;
    ASSERT_TRUE(simulata::CitesteProiectul(text, citit, eroare)) << eroare;
    EXPECT_TRUE(citit == model);
    EXPECT_EQ(generator::Desen2D(60) == model, true) << "the same count gives the same drawing";
    // The assertion stops the test here on a wrong count, because front() on an empty list is
    // undefined.
    ASSERT_EQ(citit.etaje.size(), 5u);
    // A negative storey index has to come through the text form unchanged.
    EXPECT_EQ(citit.etaje.front().index, -1);

    teste::Casa c;
    c.gazda.DeschideModelul(citit);
    const rapidjson::Document rezumat = teste::Json(c.Ruleaza("rezumat"));
    ASSERT_TRUE(rezumat.IsObject());
    EXPECT_EQ(rezumat["etaje"].Size(), 5u);
}

}  // namespace
