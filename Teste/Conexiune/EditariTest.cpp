// The edits of existing elements end to end: the service asks for a move with a turn, a thickness, a building
// material and a slab's cover fill; the user consents in the host; the model changes in one undo step, which
// Undo takes back byte for byte.
#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <cmath>

#include "Comun/Legatura/LegaturaDeProba.hpp"
#include "Simulata/Elemente/CampuriElement.hpp"
#include "text/Text.hpp"
#include "Comun/Gazda/Campuri.hpp"
#include "Comun/Gazda/Casa.hpp"

namespace {

const std::string kPereteSimplu = "189F3442-41FE-50B4-B409-07D140EDD989";
const std::string kCerere =
    R"({"operatii":[{"tip":"muta","guid":")" + teste::casa::kPereteParterN + R"(","dx":1,"rotire_grade":90,"centru_x":0,"centru_y":0},)"
    R"({"tip":"dimensiuni","guid":")" + kPereteSimplu + R"(","grosime":0.2},)"
    R"({"tip":"material","guid":")" + teste::casa::kStalp + R"(","material":"lemn structural"},)"
    R"({"tip":"hasura","guid":")" + teste::casa::kPlacaParter + R"(","hasura":"Beton"}]})";

const simulata::Element& Element(simulata::Gazda& gazda, const std::string& text) {
    API_Guid guid;
    guid.DinText(text.c_str());
    return *gazda.Modelul().elemente.Gaseste(guid);
}

using Editari = teste::LegaturaDeProba;

TEST_F(Editari, MutaDimensiuniMaterialHasuraIntrUnPas) {
    Porneste();
    DeschideProiectul(CaleaCasei());
    ASSERT_TRUE(AsteaptaConectarea());
    const std::string inainte = ProiectulSalvat("kervo-editari-inainte.pln");

    gazda->BuclaInAlerte(true);
    gazda->AdaugaRaspunsLaAlerta(2);
    const std::string text = Raspunsul("modifica", kCerere);
    rapidjson::Document raspuns;
    raspuns.Parse(text.c_str());
    ASSERT_TRUE(raspuns.IsObject()) << text;
    EXPECT_EQ(raspuns["facute"].GetInt(), 4) << text;
    EXPECT_EQ(raspuns["erori"].Size(), 0u) << text;
    EXPECT_STREQ(raspuns["schimbari"][0]["descriere"].GetString(),
                 "Mută elementul 72A5008C… cu (1.00; 0.00; 0.00) m, rotit 90.00° în jurul (0.00; 0.00)");

    const simulata::Element& perete = Element(*gazda, teste::casa::kPereteParterN);
    EXPECT_NEAR(perete.inceput.x, -8.0, 1e-9);
    EXPECT_NEAR(perete.inceput.y, 1.0, 1e-9);
    EXPECT_NEAR(perete.capat.y, 11.0, 1e-9);
    EXPECT_EQ(Element(*gazda, kPereteSimplu).grosime, 0.2);
    EXPECT_EQ(Element(*gazda, teste::casa::kStalp).material, 5);
    EXPECT_EQ(simulata::CampuriCitite(teste::Campurile(Element(*gazda, teste::casa::kPlacaParter))).Intreg("hasura_acoperire", 0), 2);
    ASSERT_EQ(gazda->NumelePasilor().size(), 1u);

    ASSERT_TRUE(gazda->Anuleaza());
    EXPECT_EQ(ProiectulSalvat("kervo-editari-dupa.pln"), inainte);
}

}  // namespace
