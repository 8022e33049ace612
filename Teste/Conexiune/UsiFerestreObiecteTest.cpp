// Doors, windows and library objects end to end: the service asks, the user consents in the host and clicks the
// place of one object; the batch is one undo step, and Undo gives back the project byte for byte.
#include <gtest/gtest.h>

#include <rapidjson/document.h>


#include "Comun/Legatura/LegaturaDeProba.hpp"
#include "text/Text.hpp"
#include "Comun/Gazda/Casa.hpp"

namespace {

const std::string kCerereCuTreiNoi =
    R"({"operatii":[{"tip":"usa","perete":")" + teste::casa::kPereteParterN + R"(","pozitie":2,"obiect":"Ușă de intrare"},)"
    R"({"tip":"fereastra","punct":[[7.25,8.1]],"etaj":0,"latime":1,"inaltime":1.2,"parapet":1},)"
    R"({"tip":"obiect","obiect":"Lampă de tavan","x":5,"y":4,"ancora":"centru","nivel":2.5},)"
    R"({"tip":"obiect","obiect":"Masă dreptunghiulară","clic":true}]})";

class UsiFerestreObiecte : public teste::LegaturaDeProba {
protected:
    const simulata::Element* Elementul(const rapidjson::Value& guid) {
        API_Guid g;
        g.DinText(guid.GetString());
        return gazda->Modelul().elemente.Gaseste(g);
    }
};

TEST_F(UsiFerestreObiecte, PuseDupaAcordSiClicApoiUndo) {
    Porneste();
    DeschideProiectul(CaleaCasei());
    ASSERT_TRUE(AsteaptaConectarea());
    const std::string inainte = ProiectulSalvat("kervo-biblioteca-inainte.pln");

    gazda->BuclaInAlerte(true);
    gazda->AdaugaRaspunsLaAlerta(2);
    gazda->AdaugaClic(2, 3);
    gazda->AdaugaClic(2, 4);  // the table's front looks towards +y
    rapidjson::Document r;
    r.Parse(Raspunsul("modifica", kCerereCuTreiNoi).c_str());
    ASSERT_TRUE(r.IsObject());
    EXPECT_EQ(r["facute"].GetInt(), 4);
    EXPECT_EQ(r["erori"].Size(), 0u);
    const auto& s = r["schimbari"];
    ASSERT_EQ(s.Size(), 4u);
    const simulata::Element* usa = Elementul(s[0]["guid"]);
    const simulata::Element* fereastra = Elementul(s[1]["guid"]);
    const simulata::Element* lampa = Elementul(s[2]["guid"]);
    const simulata::Element* masa = Elementul(s[3]["guid"]);
    ASSERT_TRUE(usa && fereastra && lampa && masa);
    EXPECT_EQ(usa->obiect.InUtf8(), "Ușă de intrare");
    EXPECT_EQ(usa->latime, 1.0);
    EXPECT_EQ(usa->distanta, 2.0);
    EXPECT_DOUBLE_EQ(fereastra->distanta, 7.25);
    EXPECT_EQ(fereastra->parapet, 1.0);
    EXPECT_EQ(lampa->tip, simulata::TipElement::Lampa);
    EXPECT_NEAR(lampa->pozitie.x, 5.0, 1e-9);
    EXPECT_EQ(lampa->cota, 2.5);
    EXPECT_STREQ(s[2]["atentie"].GetString(),
                 "obiectul nu are originea în colț; l-am mutat cu 0.28 m ca să stea unde s-a cerut");
    // The middle on the click, turned half a turn: the table's corner lies beyond it on both axes.
    EXPECT_NEAR(masa->pozitie.x, 2.8, 1e-9);
    EXPECT_NEAR(masa->pozitie.y, 3.45, 1e-9);
    EXPECT_EQ(gazda->ClicuriRamase(), 0u);
    ASSERT_EQ(gazda->NumelePasilor().size(), 1u);

    ASSERT_TRUE(gazda->Anuleaza());
    EXPECT_EQ(ProiectulSalvat("kervo-biblioteca-dupa.pln"), inainte);
}

}  // namespace
