// Grid axes through the change command: the drawing keys checked before anything changes, the axes with their
// bubbles sized by the plan's scale and their line type found by its name, and one Undo that gives the house
// back byte for byte.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Comun/Gazda/PasAnulabil.hpp"
#include "Modifica.hpp"

namespace {

using teste::Cerere;

std::string Refuz(const std::string& eroare) { return "eroare: operatia 1: " + eroare + "; nu s-a modificat nimic"; }

TEST(AxeOperatie, CheiGresiteOpresCererea) {
    teste::CasaDeModificat casa;
    const simulata::Model inainte = casa.gazda.Modelul();
    const std::string ax = R"({"x1":0,"y1":-2,"x2":10,"y2":-2})";
    std::string texte_401;
    for (int i = 0; i < 401; ++i) texte_401 += std::string(i ? "," : "") + R"({"punct":[[0,0]],"text":"t"})";
    const std::pair<std::string, std::string> cazuri[] = {
        {R"({"tip":"axe"})", "nimic de desenat: dai `linii`, `texte` sau `axe`"},
        {R"({"tip":"axe","texte":[{"punct":[[0,0]],"text":"t"}]})", R"(dai `axe`: [{"x1", "y1", "x2", "y2", "eticheta"}, ...])"},
        {R"({"tip":"axe","etaj":5,"axe":[)" + ax + "]}", "etajul 5 nu există în model"},
        {R"({"tip":"axe","linii":{},"axe":[)" + ax + "]}", R"(`linii` = [{"puncte": [[x, y], ...], "inchis": false}, ...])"},
        {R"({"tip":"axe","linii":[{"puncte":[[0,0]]}],"axe":[)" + ax + "]}", "fiecare linie are `puncte`: [[x, y], ...] (cel puțin 2)"},
        {R"({"tip":"axe","linii":[{"puncte":[[0,0],[1,1]],"inchis":true}],"axe":[)" + ax + "]}",
         "o linie închisă are cel puțin 3 puncte"},
        {R"({"tip":"axe","texte":[{"punct":[[0,0]],"text":"t","marime":0}],"axe":[)" + ax + "]}",
         "`marime` e în mm pe hârtie (0-50)"},
        {R"({"tip":"axe","texte":[{"punct":[[0,0]],"text":""}],"axe":[)" + ax + "]}",
         "fiecare text are `text` (cel mult 500 de caractere)"},
        {R"({"tip":"axe","axe":[{"x1":0,"y1":0,"x2":"10","y2":0}]})", "fiecare ax are `x1`, `y1`, `x2`, `y2` (metri)"},
        {R"({"tip":"axe","axe":[{"x1":0,"y1":0,"x2":0.009,"y2":0}]})", "un ax are capetele prea aproape"},
        {R"({"tip":"axe","axe":[{"x1":0,"y1":0,"x2":5,"y2":0,"eticheta":"ĂÂÎA"}]})",
         "eticheta unui ax are cel mult 6 caractere (A, B, 1, 2, A'...)"},
        {R"({"tip":"axe","axe":[{"x1":0,"y1":0,"x2":5,"y2":0,"capete":"Ambele"}]})",
         "`capete` e inceput, capat sau ambele (unde stau bulinele)"},
        {R"({"tip":"axe","tip_linie":"Linie punct","axe":[)" + ax + "]}", "tipul de linie „Linie punct” nu există în proiect"},
        {R"({"tip":"axe","texte":[)" + texte_401 + "]}", "prea mult desen într-o singură operație (cel mult 400 de elemente)"},
    };
    for (const auto& [operatie, eroare] : cazuri)
        EXPECT_EQ(casa.Modifica(Cerere(operatie)), Refuz(eroare)) << operatie.substr(0, 200);
    EXPECT_EQ(casa.gazda.Modelul(), inainte);
    // At the limits: an axis 1 cm long, a label of six letters.
    casa.Raspunde(true);
    const rapidjson::Document r =
        casa.ModificaJson(Cerere(R"({"tip":"axe","axe":[{"x1":0,"y1":0,"x2":0.01,"y2":0,"eticheta":"ABCDEF"}]})"));
    EXPECT_EQ(r["facute"].GetInt(), 1);
}

// Two axes (one with bubbles at both ends), a closed line and a text: ten elements, the bubbles 0,4 m across
// the radius at 1:100 (0,2 m at 1:50), the axes in „Linie ax”; Undo gives the house back.
TEST(AxeOperatie, AxeleCuBulineleLor) {
    struct Caz {
        std::optional<double> scara;  // the plan's, none when the host gives none
        double raza;
    };
    // A scale below 1 is none the host could mean: the bubbles keep the 1:100 size.
    for (const Caz& caz : {Caz{100.0, 0.4}, Caz{50.0, 0.2}, Caz{std::nullopt, 0.4}, Caz{0.5, 0.4}}) {
        const std::optional<double> scara = caz.scara;
        const double raza = caz.raza;
        SCOPED_TRACE(raza);
        teste::CasaDeModificat casa;
        ASSERT_EQ(teste::PasAnulabil([&] {
                      return casa.gazda.SchimbaModelul([&](simulata::Model& m) { m.documentatie.scara_plan = scara; });
                  }),
                  NoError);
        const std::string inainte = teste::ModelulSalvat(casa.gazda.Modelul());
        casa.Raspunde(true);
        const rapidjson::Document r = casa.ModificaJson(Cerere(
            R"({"tip":"axe","axe":[{"x1":0,"y1":-2,"x2":10,"y2":-2,"eticheta":"A","capete":"ambele"},)"
            R"({"x1":-2,"y1":0,"x2":-2,"y2":8,"eticheta":"1"}],)"
            R"("linii":[{"puncte":[[20,0],[24,0],[24,3]],"inchis":true}],"texte":[{"punct":[[20,4]],"text":"Detaliu"}]})"));
        ASSERT_EQ(r["erori"].Size(), 0u);
        const auto& s = r["schimbari"][0];
        EXPECT_STREQ(s["descriere"].GetString(),
                     "Axe pe etajul 0: 2 axe, o linie, un text (A, 1) (linie de ax, bulină 8 mm pe hârtie, eticheta)");
        EXPECT_FALSE(s.HasMember("atentie"));
        ASSERT_EQ(s["noi"].Size(), 10u);
        using simulata::TipElement;
        const TipElement tipuri[] = {TipElement::Polilinie, TipElement::Text, TipElement::Linie, TipElement::Cerc,
                                     TipElement::Text,      TipElement::Cerc, TipElement::Text, TipElement::Linie,
                                     TipElement::Cerc,      TipElement::Text};
        for (rapidjson::SizeType i = 0; i < 10; ++i) {
            const simulata::Element* e = teste::Elementul(casa, s["noi"][i]);
            ASSERT_NE(e, nullptr) << i;
            EXPECT_EQ(e->tip, tipuri[i]) << i;
        }
        const simulata::Element& linie = *teste::Elementul(casa, s["noi"][0]);
        EXPECT_EQ(linie.contur.size(), 3u);
        EXPECT_TRUE(linie.tipizate.Ale<simulata::CampuriPolilinie>().inchisa_citit());
        EXPECT_EQ(linie.tipizate.Ale<simulata::CampuriPolilinie>().tip_linie_citit(), 0) << "the tool's line type";
        EXPECT_EQ(teste::Elementul(casa, s["noi"][1])->tipizate.Ale<simulata::CampuriText>().marime_citit(), 2.5);
        const simulata::Element& ax = *teste::Elementul(casa, s["noi"][2]);
        EXPECT_EQ(ax.tipizate.Ale<simulata::CampuriLinie>().tip_linie_citit(), 3) << "„Linie ax”";
        // The bubbles touch the axis ends from outside, their labels centred in them.
        const simulata::Element& prima = *teste::Elementul(casa, s["noi"][3]);
        EXPECT_DOUBLE_EQ(prima.tipizate.Ale<simulata::CampuriCerc>().raza_citit(), raza);
        EXPECT_DOUBLE_EQ(prima.pozitie.x, -raza);
        const simulata::Element& a_doua = *teste::Elementul(casa, s["noi"][5]);
        EXPECT_DOUBLE_EQ(a_doua.pozitie.x, 10.0 + raza);
        const simulata::Element& eticheta = *teste::Elementul(casa, s["noi"][4]);
        EXPECT_EQ(eticheta.nume.InUtf8(), "A");
        EXPECT_EQ(eticheta.pozitie, prima.pozitie);
        EXPECT_EQ(eticheta.tipizate.Ale<simulata::CampuriText>().ancora_citit(), 4);
        EXPECT_EQ(eticheta.tipizate.Ale<simulata::CampuriText>().marime_citit(), 3.5);
        ASSERT_TRUE(casa.gazda.Anuleaza());
        EXPECT_EQ(teste::ModelulSalvat(casa.gazda.Modelul()), inainte);
    }
}

// The axes' line type goes by the masks' order, not the project's: a "Center" line type listed after an "Axis"
// one is the one taken.
TEST(AxeOperatie, LiniaCenterInainteaLuiAxis) {
    teste::CasaDeModificat casa;
    const std::string liniute = R"("liniute":[{"linie_mm":4,"pauza_mm":1},{"linie_mm":0.5,"pauza_mm":1}]})";
    casa.Raspunde(true);
    const rapidjson::Document r = casa.ModificaJson(Cerere(
        R"({"tip":"setare","sectiune":"linii","actiune":"creeaza","nume":"Axis",)" + liniute + "," +
        R"({"tip":"setare","sectiune":"linii","actiune":"creeaza","nume":"Center",)" + liniute + "," +
        R"({"tip":"axe","axe":[{"x1":0,"y1":-2,"x2":10,"y2":-2,"eticheta":"A"}]})"));
    ASSERT_EQ(r["erori"].Size(), 0u);
    const auto index = [&](const std::string& nume) {
        for (const simulata::Atribut& a : casa.gazda.Modelul().atribute)
            if (a.tip == simulata::TipAtribut::Linie && a.nume.InUtf8() == nume) return a.index;
        return 0;
    };
    const int center = index("Center");
    ASSERT_LT(index("Axis"), center);
    const simulata::Element& ax = *teste::Elementul(casa, r["schimbari"][2]["noi"][0]);
    EXPECT_EQ(ax.tipizate.Ale<simulata::CampuriLinie>().tip_linie_citit(), center);
}

}  // namespace
