// Views on layouts, sections and elevations with their level dimensions, on the sample house: a drawing placed
// and centred above the title block of a new layout, cropped and found too big, placed at its view's own scale;
// the keys and views refused; markers that make views; the four elevations with one refused; level marks on a
// section; and the host's undo call refused, which must be reported, not taken for success.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "Api/ApelElementeDetalii.hpp"
#include "Modifica.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "Simulata/CampuriTipizate.hpp"

namespace {

using teste::Cerere;

std::string Refuz(const std::string& eroare) { return "eroare: operatia 1: " + eroare + "; nu s-a modificat nimic"; }

const rapidjson::Value& Schimbarea(const rapidjson::Document& r, unsigned i = 0) { return r["schimbari"][i]; }
std::string Text(const rapidjson::Value& v, const char* cheie) { return v.HasMember(cheie) ? v[cheie].GetString() : ""; }

const std::string kCartusSiPlansa =
    R"({"tip":"cartus"},{"tip":"plansa","nume":"Plan parter nou","numar":"A-05","master":"KERVO A3 orizontal"})";
const std::string kParter = R"("vedere":{"tip":"etaj","etaj":0})";
const std::string kSectiuneaCasei = R"("vedere":{"tip":"sectiune","nume":"Secțiune longitudinală"})";

// The drawing's extent on the sheet as the host gives it.
API_Box Intinderea(const rapidjson::Value& guid) {
    API_Element desen;
    desen.header.guid.DinText(guid.GetString());
    EXPECT_EQ(api::CitesteElementul(&desen), NoError);
    return desen.drawing.bounds;
}

TEST(Vederi, DesenulCadeLaMijlocDeasupraCartusului) {
    teste::CasaDeModificat casa;
    casa.Raspunde(true);
    const rapidjson::Document r =
        casa.ModificaJson(Cerere(kCartusSiPlansa + R"(,{"tip":"desen",)" + kParter + R"(,"plansa":"A-05"})"));
    ASSERT_EQ(r["erori"].Size(), 0u);
    const rapidjson::Value& desen = Schimbarea(r, 2);
    EXPECT_EQ(Text(desen, "descriere"), "Pe planșa „A-05”: „0 Parter” la 1:100");
    ASSERT_EQ(desen["noi"].Size(), 1u);
    const API_Box b = Intinderea(desen["noi"][0]);
    EXPECT_NEAR((b.xMin + b.xMax) / 2.0, 0.215, 0.002);
    EXPECT_NEAR((b.yMin + b.yMax) / 2.0, 0.187, 0.002);
    API_Element citit;
    citit.header.guid.DinText(desen["noi"][0].GetString());
    ASSERT_EQ(api::CitesteElementul(&citit), NoError);
    EXPECT_EQ(citit.drawing.ratio, 1.0);
    // Placed, then moved: two steps of the drawing's own, each undone alone; then the layout's and master's.
    ASSERT_TRUE(casa.gazda.Anuleaza());
    EXPECT_NE(api::CitesteElementul(&citit), NoError);
    ASSERT_TRUE(casa.gazda.Anuleaza());
    EXPECT_EQ(casa.gazda.BlocuriNeeliberate(), 0u);
}

// The host refuses the centred copy: the drawing stays where it was placed, and the reply says it is off centre.
TEST(Vederi, DesenulNemutatLaMijlocESpus) {
    teste::CasaDeModificat casa;
    casa.Raspunde(true);
    ASSERT_EQ(casa.ModificaJson(Cerere(kCartusSiPlansa))["erori"].Size(), 0u);
    // The placing is the first creation, the centred copy the second.
    casa.gazda.ImpuneCodul(api::IdOperatie::CreeazaElementul, 2, api::kRefuzat);
    casa.Raspunde(true);
    const rapidjson::Document r = casa.ModificaJson(Cerere(R"({"tip":"desen",)" + kParter + R"(,"plansa":"A-05"})"));
    ASSERT_EQ(r["erori"].Size(), 0u);
    EXPECT_EQ(Text(Schimbarea(r), "atentie")
                  .rfind("desenul n-a putut fi mutat în mijlocul locului liber (cod " + std::to_string(api::kRefuzat) + ")", 0),
              0u)
        << Text(Schimbarea(r), "atentie");
    ASSERT_EQ(Schimbarea(r)["noi"].Size(), 1u);
    EXPECT_GT(std::abs((Intinderea(Schimbarea(r)["noi"][0]).xMin + Intinderea(Schimbarea(r)["noi"][0]).xMax) / 2.0 - 0.215), 0.002);
}

TEST(Vederi, DesenulDecupatPreaMareAreAtentie) {
    teste::CasaDeModificat casa;
    casa.Raspunde(true);
    const rapidjson::Document r = casa.ModificaJson(
        Cerere(kCartusSiPlansa + R"(,{"tip":"desen",)" + kParter + R"(,"plansa":"A-05","scara":50,"decupaj":"cladire"})"));
    ASSERT_EQ(r["erori"].Size(), 0u);
    // The walls (10 × 8 m) and 2 m around them at 1:50: 280 × 240 mm, over the 200 mm above the title block.
    EXPECT_EQ(Text(Schimbarea(r, 2), "atentie"),
              "desenul are 280 × 240 mm la 1:50 și nu încape în 390 × 200 mm deasupra cartușului: altă scară sau un "
              "format mai mare");
    casa.Raspunde(true);
    const rapidjson::Document cu_pozitie = casa.ModificaJson(
        Cerere(R"({"tip":"desen",)" + kParter + R"(,"plansa":"A-05","scara":200,"pozitie":[[100,150]]})"));
    ASSERT_EQ(cu_pozitie["erori"].Size(), 0u);
    API_Element pus;
    pus.header.guid.DinText(Schimbarea(cu_pozitie)["noi"][0].GetString());
    ASSERT_EQ(api::CitesteElementul(&pus), NoError);
    EXPECT_EQ(pus.drawing.pos.x, 0.1);  // never moved
    EXPECT_EQ(pus.drawing.pos.y, 0.15);
}

// A drawing takes its view's own scale: a View Map view's saved one over its database's, a fraction read as 1:N;
// a section is found by its name or by its id and name.
TEST(Vederi, DesenulIaScaraVederiiSale) {
    teste::CasaDeModificat casa;
    simulata::Model model = casa.gazda.Modelul();
    for (simulata::BazaDocumentatie& baza : model.documentatie.baze)
        if (baza.nume.InUtf8() == "Secțiune longitudinală") baza.scara = 0.02;
    casa.gazda.DeschideModelul(std::move(model));
    struct Caz {
        std::string vedere, eticheta;
        double raport;  // the view's scale over the drawing's 1:100
    };
    const Caz cazuri[] = {
        {kParter, "0 Parter", 1.0},
        {R"("vedere":{"tip":"vedere","nume":"Etaj 1"})", "2 Etaj 1", 0.5},
        {R"("vedere":"89FC65D7-E0EC-5A0B-930F-D2A009257EA9")", "2 Etaj 1", 0.5},
        {kSectiuneaCasei, "S-1 Secțiune longitudinală", 0.5},
        {R"("vedere":{"tip":"sectiune","nume":"S-1 Secțiune longitudinală"})", "S-1 Secțiune longitudinală", 0.5},
    };
    for (const Caz& c : cazuri) {
        casa.Raspunde(true);
        const rapidjson::Document r =
            casa.ModificaJson(Cerere(R"({"tip":"desen",)" + c.vedere + R"(,"plansa":"A.01","pozitie":[[100,100]]})"));
        ASSERT_TRUE(r.HasMember("erori")) << c.vedere;
        ASSERT_EQ(r["erori"].Size(), 0u) << c.vedere;
        EXPECT_EQ(Text(Schimbarea(r), "descriere"), "Pe planșa „A.01”: „" + c.eticheta + "” la 1:100") << c.vedere;
        API_Element desen;
        desen.header.guid.DinText(Schimbarea(r)["noi"][0].GetString());
        ASSERT_EQ(api::CitesteElementul(&desen), NoError) << c.vedere;
        EXPECT_DOUBLE_EQ(desen.drawing.ratio, c.raport) << c.vedere;
    }
}

TEST(Vederi, CheileSiVederileGresiteOpresCererea) {
    teste::CasaDeModificat casa;
    casa.Raspunde(true);
    ASSERT_EQ(casa.ModificaJson(Cerere(R"({"tip":"sectiune","puncte":[[0,4],[10,4]],"nume":"A-A","id":"S2"})"))["erori"].Size(), 0u);
    const std::pair<std::string, std::string> cazuri[] = {
        {R"("vedere":5,"plansa":"A.01")", "`vedere` e un id sau un obiect {tip, etaj | nume}"},
        {R"("plansa":"A.01")", R"(dai `vedere`: id-ul din planse_detalii sau {"tip": "etaj", "etaj": 0} / {"tip": "sectiune", "nume": "..."})"},
        {R"("vedere":{"tip":"sectiune","nume":"*"},"plansa":"A.01")", "mai multe vederi se potrivesc; dă id-ul uneia"},
        {R"("vedere":"b6a6cceb-4f39-5e5f-85b5-ae6f774e1dca","plansa":"A.01")",
         "vederea cerută nu e în Project Map (vezi `vederi` din kervo_dosar_pac / planse_detalii)"},
        {R"("vedere":{"tip":"Etaj","etaj":0},"plansa":"A.01")",
         "vederea cerută nu e în Project Map (vezi `vederi` din kervo_dosar_pac / planse_detalii)"},
        {kParter + R"(,"plansa":"A.01","scara":10001)", "`scara` e N din 1:N (de pildă 100)"},
        {kParter + R"(,"plansa":"A.01","scara":2.5)", "`scara` e N din 1:N (de pildă 100)"},
        {kParter + R"(,"plansa":"A.01","decupaj":[[0,0],[1,1],[2,2]])",
         R"(`decupaj` e "acoperisuri", "teren", "cladire" sau [[x1, y1], [x2, y2]] în metri)"},
        {kParter, "dai `plansa` (numele, numărul sau id-ul planșei)"},
    };
    const simulata::Model model = casa.gazda.Modelul();
    for (const auto& [chei, eroare] : cazuri)
        EXPECT_EQ(casa.Modifica(Cerere(R"({"tip":"desen",)" + chei + "}")), Refuz(eroare)) << chei;
    EXPECT_EQ(casa.gazda.Modelul(), model);
    // The same id in the host's own letter case is found.
    casa.Raspunde(true);
    EXPECT_EQ(casa.ModificaJson(Cerere(R"({"tip":"desen","vedere":"B6A6CCEB-4F39-5E5F-85B5-AE6F774E1DCA","plansa":"A.01"})"))["erori"].Size(), 0u);
}

TEST(Vederi, SectiuneaApareInNavigator) {
    teste::CasaDeModificat casa;
    const std::string inainte = teste::ModelulSalvat(casa.gazda.Modelul());
    casa.Raspunde(true);
    const rapidjson::Document r = casa.ModificaJson(
        Cerere(R"({"tip":"sectiune","puncte":[[0,4],[10,4]],"nume":"A-A","id":"S2","priveste":"dreapta"})"));
    ASSERT_EQ(r["erori"].Size(), 0u);
    EXPECT_EQ(Text(Schimbarea(r), "descriere"),
              "Secțiune „A-A” (S2): linia (10,00; 4,00) → (0,00; 4,00), vede 20,00 m la stânga ei; apare în Navigator");
    const simulata::Element* marcaj = teste::Elementul(casa, Schimbarea(r)["noi"][0]);
    ASSERT_NE(marcaj, nullptr);
    // Looking to the right of (0; 4) → (10; 4): its far line 20 m south.
    const simulata::Puncte departe = marcaj->tipizate.Ale<simulata::CampuriMarcaj>().departe_citit();
    ASSERT_EQ(departe.size(), 2u);
    EXPECT_NEAR(departe[0].y, -16.0, 1e-9);
    // The new view is found by its name in the Project Map: level marks go on it.
    casa.Raspunde(true);
    const rapidjson::Document cote =
        casa.ModificaJson(Cerere(R"({"tip":"cotare_vedere","vedere":{"tip":"sectiune","nume":"A-A"}})"));
    EXPECT_EQ(cote["erori"].Size(), 0u);
    EXPECT_EQ(casa.Modifica(Cerere(R"({"tip":"sectiune","puncte":[[0,4],[0.49,4]]})")), Refuz("linia are sub 0,5 m"));
    ASSERT_TRUE(casa.gazda.Anuleaza());
    ASSERT_TRUE(casa.gazda.Anuleaza());
    EXPECT_EQ(teste::ModelulSalvat(casa.gazda.Modelul()), inainte);
}

TEST(Vederi, FatadeleCuUnaRefuzata) {
    teste::CasaDeModificat casa;
    casa.Raspunde(true);
    const rapidjson::Document toate = casa.ModificaJson(Cerere(R"({"tip":"fatade"})"));
    ASSERT_EQ(toate["erori"].Size(), 0u);
    EXPECT_EQ(Schimbarea(toate)["noi"].Size(), 4u);
    EXPECT_EQ(Text(Schimbarea(toate), "atentie"),
              "în proiect erau deja 1 fațade (de pildă cele din șablon); dacă nu-i mai trebuie, omul le șterge din Navigator");
    ASSERT_TRUE(casa.gazda.Anuleaza());
    // The second marker, the east one, refused by the host.
    casa.gazda.ImpuneCodul(api::IdOperatie::CreeazaElementulCuSubelemente, 2, api::kRefuzat);
    casa.Raspunde(true);
    const rapidjson::Document trei = casa.ModificaJson(Cerere(R"({"tip":"fatade"})"));
    ASSERT_EQ(trei["erori"].Size(), 0u);
    EXPECT_EQ(Schimbarea(trei)["noi"].Size(), 3u);
    EXPECT_EQ(Text(Schimbarea(trei), "atentie").rfind("fațade nefăcute: E: Archicad a refuzat (cod ", 0), 0u);
    EXPECT_EQ(casa.gazda.BlocuriNeeliberate(), 0u);
}

// A label the host refuses leaves its mark and is counted in the warning: the description promised it.
TEST(Vederi, EtichetaDeNivelRefuzataESpusa) {
    teste::CasaDeModificat casa;
    // The zero's mark, then the next mark and its label: the third creation is the first label.
    casa.gazda.ImpuneCodul(api::IdOperatie::CreeazaElementul, 3, api::kRefuzat);
    casa.Raspunde(true);
    const rapidjson::Document r = casa.ModificaJson(Cerere(R"({"tip":"cotare_vedere",)" + kSectiuneaCasei + "}"));
    ASSERT_EQ(r["erori"].Size(), 0u);
    EXPECT_EQ(Schimbarea(r)["noi"].Size(), 4u);
    EXPECT_EQ(Text(Schimbarea(r), "atentie"),
              "etichete de nivel refuzate: 1 din 3 (" + modelare::ExplicaRefuzul(api::kRefuzat) + ")");
}

TEST(Vederi, CoteDeNivelPeSectiune) {
    teste::CasaDeModificat casa;
    casa.Raspunde(true);
    const rapidjson::Document r = casa.ModificaJson(Cerere(R"({"tip":"cotare_vedere",)" + kSectiuneaCasei + "}"));
    ASSERT_EQ(r["erori"].Size(), 0u);
    EXPECT_EQ(Text(Schimbarea(r), "descriere"),
              "Cote de nivel pe „S-1 Secțiune longitudinală”: ±0,00, Etaj 1 +3,00, cornișă +5,80, coamă +6,05");
    // One level dimension per height; the zero has no label.
    EXPECT_EQ(Schimbarea(r)["noi"].Size(), 4u);
    const simulata::Element* zero = teste::Elementul(casa, Schimbarea(r)["noi"][0]);
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->tip, simulata::TipElement::CotaNivel);
    EXPECT_NE(static_cast<int>(zero->baza), static_cast<int>(simulata::IdBaza::Plan));
    EXPECT_EQ(casa.Modifica(Cerere(R"({"tip":"cotare_vedere",)" + kParter + "}")),
              Refuz("cotele de nivel se pun pe o secțiune sau o fațadă; pe planuri e `cotare_plan`"));
    // A view far from the house sees nothing.
    casa.Raspunde(true);
    ASSERT_EQ(casa.ModificaJson(Cerere(R"({"tip":"sectiune","puncte":[[50,50],[60,50]],"nume":"Goala"})"))["erori"].Size(), 0u);
    casa.Raspunde(true);
    const rapidjson::Document goala =
        casa.ModificaJson(Cerere(R"({"tip":"cotare_vedere","vedere":{"tip":"sectiune","nume":"Goala"}})"));
    ASSERT_EQ(goala["erori"].Size(), 1u);
    EXPECT_EQ(std::string(goala["erori"][0].GetString()), "operatia 1: vederea e goală (niciun element tăiat sau văzut)");
}

// The host refuses the undo call itself: nothing ran, and the operation says so instead of reporting success.
TEST(Vederi, PasulRefuzatNuECititCaReusit) {
    teste::CasaDeModificat casa;
    const simulata::Model inainte = casa.gazda.Modelul();
    casa.gazda.ImpuneCodul(api::IdOperatie::RuleazaPasAnulabil, 1, api::kRefuzat);
    casa.Raspunde(true);
    const rapidjson::Document cote = casa.ModificaJson(Cerere(R"({"tip":"cotare_vedere",)" + kSectiuneaCasei + "}"));
    ASSERT_EQ(cote["erori"].Size(), 1u);
    EXPECT_EQ(std::string(cote["erori"][0].GetString()).rfind("operatia 1: cotele de nivel n-au putut fi puse (Archicad a refuzat (cod ", 0), 0u);
    casa.gazda.ImpuneCodul(api::IdOperatie::RuleazaPasAnulabil, 1, api::kRefuzat);
    casa.Raspunde(true);
    const rapidjson::Document desen =
        casa.ModificaJson(Cerere(R"({"tip":"desen",)" + kParter + R"(,"plansa":"A.01"})"));
    ASSERT_EQ(desen["erori"].Size(), 1u);
    EXPECT_EQ(std::string(desen["erori"][0].GetString()).rfind("operatia 1: desenul nu s-a putut pune (Archicad a refuzat (cod ", 0), 0u);
    EXPECT_EQ(casa.gazda.Modelul(), inainte);
}

}  // namespace

namespace {

// The drawings the add-on places read back as the house's own do: a story plan at 1:50 and a section at 1:100 on
// a new layout give their scale and their kind through planse_detalii, and two positions give two places.
TEST(Vederi, DesenelePuseSeCitescCuScaraSiFelulLor) {
    teste::CasaDeModificat casa;
    casa.Raspunde(true);
    const rapidjson::Document r = casa.ModificaJson(Cerere(
        kCartusSiPlansa + R"(,{"tip":"desen",)" + kParter + R"(,"plansa":"A-05","scara":50,"pozitie":[[120,150]]})" +
        R"(,{"tip":"desen",)" + kSectiuneaCasei + R"(,"plansa":"A-05","scara":100,"pozitie":[[320,150]]})"));
    ASSERT_EQ(r["erori"].Size(), 0u);
    const std::string plan = Schimbarea(r, 2)["noi"][0].GetString();
    const std::string sectiune = Schimbarea(r, 3)["noi"][0].GetString();
    const rapidjson::Document detalii = teste::Json(teste::AddOnInGazda::Ruleaza("planse_detalii", "{}"));
    int gasite = 0;
    for (const auto& plansa : detalii["planse"].GetArray())
        for (const auto& desen : plansa["desene"].GetArray()) {
            const std::string id = desen["id"].GetString();
            if (id == plan) {
                EXPECT_EQ(desen["scara"].GetInt(), 50);
                EXPECT_STREQ(desen["tip"].GetString(), "etaj");
                ++gasite;
            } else if (id == sectiune) {
                EXPECT_EQ(desen["scara"].GetInt(), 100);
                EXPECT_STREQ(desen["tip"].GetString(), "sectiune");
                ++gasite;
            }
        }
    EXPECT_EQ(gasite, 2);
    rapidjson::Document guid_plan, guid_sectiune;
    guid_plan.SetString(plan.c_str(), guid_plan.GetAllocator());
    guid_sectiune.SetString(sectiune.c_str(), guid_sectiune.GetAllocator());
    const API_Box a = Intinderea(guid_plan), b = Intinderea(guid_sectiune);
    // Two positions, two places: not one spot.
    EXPECT_GT(std::abs((b.xMin + b.xMax) - (a.xMin + a.xMax)) / 2.0, 0.1);
}

}  // namespace
