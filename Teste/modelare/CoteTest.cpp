// Dimension chains, thickness dimensions and level dimensions through the change command on the sample house:
// the chain's keys refused before anything changes, static chains and chains tied to walls with their points on
// the line, a refused or memory-short dimension that leaves nothing behind, and the thickness and level
// dimensions that report what the host refused; Undo gives the house back.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Modifica.hpp"

namespace {

using teste::Cerere;
using simulata::CampuriCota;
using simulata::PunctCota;

const std::string kPereteSud = "34E54F61-3883-52CB-98BB-3379ACB49087";  // (10, 0) → (0, 0)
const std::string kPereteEst = "F7E0E744-AA85-5C80-9264-B3F9E2DB07FA";  // (10, 8) → (10, 0)
const std::string kExterioare[] = {teste::casa::kPereteParterV, teste::casa::kPereteParterN, kPereteEst, kPereteSud};

std::string RefuzulCotei(const std::string& eroare) { return "eroare: operatia 1: " + eroare + "; nu s-a modificat nimic"; }

std::string Guiduri(const std::vector<std::string>& guiduri) {
    std::string lista;
    for (const std::string& g : guiduri) lista += (lista.empty() ? "\"" : ",\"") + g + "\"";
    return "[" + lista + "]";
}

// `n` points along x, 1 m apart.
std::string PuncteInSir(int n) {
    std::string puncte;
    for (int i = 0; i < n; ++i) puncte += (i ? ",[" : "[") + std::to_string(i) + ",0]";
    return "[" + puncte + "]";
}

const std::vector<PunctCota>& PuncteleCotei(const simulata::Element& cota) {
    return *cota.tipizate.Ale<CampuriCota>().puncte;
}

TEST(Cota, CheiGresiteOpresCererea) {
    teste::CasaDeModificat casa;
    const simulata::Model inainte = casa.gazda.Modelul();
    const std::string poz = R"("pozitie":[[0,-1]])";
    const std::string legat = " (sau `guiduri` de pereți, pentru o cotă legată de ei)";
    const std::pair<std::string, std::string> cazuri[] = {
        {R"({"tip":"cota","puncte":[[0,0],[6,0]]})",
         "dai `pozitie`: [[x, y]], un punct prin care trece linia de cotă (de pildă la 1,5 m în afara fațadei)"},
        {R"({"tip":"cota","pozitie":[0,-1],"puncte":[[0,0],[6,0]]})",
         "dai `pozitie`: [[x, y]], un punct prin care trece linia de cotă (de pildă la 1,5 m în afara fațadei)"},
        {R"({"tip":"cota",)" + poz + "}", "dai `puncte`: [[x, y], ...] în metri" + legat},
        {R"({"tip":"cota",)" + poz + R"(,"puncte":[[0,0]]})", "`puncte` cere cel puțin 2 puncte" + legat},
        {R"({"tip":"cota",)" + poz + R"(,"puncte":)" + PuncteInSir(401) + "}",
         "`puncte` are prea multe puncte (cel mult 400)" + legat},
        {R"({"tip":"cota",)" + poz + R"(,"puncte":)" + PuncteInSir(201) + R"(,"directie":"x"})",
         "cel mult 200 de puncte pe un lanț"},
        {R"({"tip":"cota",)" + poz + R"(,"puncte":[[0,0],[0,3]],"directie":"x"})",
         "punctele cad toate în același loc pe direcția cotei: alege altă `directie`"},
        {R"({"tip":"cota",)" + poz + R"(,"puncte":[[0,0],[6,0]],"directie":"X"})",
         "`directie` e x (orizontală), y (verticală) sau aliniat (de-a lungul primelor puncte / primului perete)"},
        {R"({"tip":"cota",)" + poz + R"(,"puncte":[[0,0],[6,0]],"etaj":5})", "etajul 5 nu există în model"},
        {R"({"tip":"cota",)" + poz + R"(,"puncte":[[0,0],[6,0]],"etaj":65536})", "etajul 65536 nu există în model"},
        {R"({"tip":"cota",)" + poz + R"(,"puncte":[[0,0],[6,0]],"selectia":false})",
         "dai `guiduri` (din kervo_archicad_elemente / schimbari) sau `selectia`: true, cu ceva selectat"},
        {R"({"tip":"cota",)" + poz + R"(,"guiduri":[")" + teste::casa::kUsaParter + R"("]})",
         "elementul " + teste::casa::kUsaParter + " nu e un perete"},
        {R"({"tip":"cota_grosime","guiduri":[")" + teste::casa::kAbsent + R"("]})",
         "elementul " + teste::casa::kAbsent + " nu există în model"},
        {R"({"tip":"cota_nivel"})", "dai `puncte`: [[x, y], ...] în metri"},
        {R"({"tip":"cota_nivel","puncte":[[2,2]],"etaj":65536})", "etajul 65536 nu există în model"},
    };
    for (const auto& [operatie, eroare] : cazuri)
        EXPECT_EQ(casa.Modifica(Cerere(operatie)), RefuzulCotei(eroare)) << operatie.substr(0, 200);
    EXPECT_EQ(casa.gazda.Modelul(), inainte);
}

// What the describe says of a chain: its story, its points once merged, static or tied, its direction.
TEST(Cota, DescriereaLantului) {
    teste::CasaDeModificat casa;
    const std::pair<std::string, std::string> cazuri[] = {
        {R"("puncte":[[0,0],[6,0],[10,0]],"pozitie":[[0,-1.5]],"directie":"x")",
         "Lanț de cote, etajul 0: 3 puncte (static), orizontal, prin (0,00; -1,50)"},
        // The merge compares with the last point kept: 0,8 mm from the first is dropped, 1,6 mm kept.
        {R"("puncte":[[0,0],[0.0008,0],[0.0016,0]],"pozitie":[[0,-1]],"directie":"x")",
         "Lanț de cote, etajul 0: 2 puncte (static), orizontal, prin (0,00; -1,00)"},
        {R"("puncte":[[0,0],[3,4]],"pozitie":[[0,0]])", "Lanț de cote, etajul 0: 2 puncte (static), aliniat, prin (0,00; 0,00)"},
        // The south wall's end is the east wall's end: one point.
        {R"("guiduri":[")" + kPereteSud + R"(",")" + kPereteEst + R"("],"pozitie":[[5,-1.2]],"directie":"x")",
         "Lanț de cote, etajul 0: 2 puncte, legat de 2 pereți, orizontal, prin (5,00; -1,20)"},
        {R"("guiduri":[")" + kPereteSud + R"(",")" + kPereteEst + R"("],"pozitie":[[11,0]],"directie":"y")",
         "Lanț de cote, etajul 0: 2 puncte, legat de 2 pereți, vertical, prin (11,00; 0,00)"},
        // A tied chain lies on its first wall's story; `puncte` and `etaj` are not read.
        {R"("guiduri":[")" + teste::casa::kPereteEtajV + R"(",")" + teste::casa::kPereteParterV +
             R"("],"pozitie":[[-1,0]],"etaj":"x","puncte":7)",
         "Lanț de cote, etajul 1: 2 puncte, legat de 2 pereți, aliniat, prin (-1,00; 0,00)"},
    };
    for (const auto& [chei, descriere] : cazuri) {
        casa.Raspunde(true);
        const rapidjson::Document r = casa.ModificaJson(Cerere(R"({"tip":"cota",)" + chei + "}"));
        ASSERT_EQ(r["erori"].Size(), 0u) << chei;
        EXPECT_STREQ(r["schimbari"][0]["descriere"].GetString(), descriere.c_str());
    }
}

// A static chain: its points where they fall on the line, fixed there; a tied chain: the south wall's start and
// end, followed. Undo gives the house back.
TEST(Cota, LantStaticSiLegat) {
    teste::CasaDeModificat casa;
    const std::string inainte = teste::ModelulSalvat(casa.gazda.Modelul());
    casa.Raspunde(true);
    const rapidjson::Document r = casa.ModificaJson(Cerere(
        R"({"tip":"cota","puncte":[[10,0],[0,0],[6,0.3]],"pozitie":[[0,-1.5]],"directie":"x"},)"
        R"({"tip":"cota","guiduri":[")" + kPereteSud + R"(",")" + kPereteEst + R"("],"pozitie":[[5,-1.2]],"directie":"x"})"));
    ASSERT_EQ(r["erori"].Size(), 0u) << r["erori"][0].GetString();
    const simulata::Element& statica = *teste::Elementul(casa, r["schimbari"][0]["guid"]);
    EXPECT_TRUE(statica.tipizate.Ale<CampuriCota>().statica_citit());
    const std::vector<PunctCota>& s = PuncteleCotei(statica);
    ASSERT_EQ(s.size(), 3u);
    const double xs[] = {0, 6, 10};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(s[i].punct_citit(), (simulata::Punct{xs[i], -1.5})) << i;
        EXPECT_TRUE(s[i].element_citit().empty());
        EXPECT_EQ(s[i].martor_citit(), APIWtn_Fix) << "the tool's witness line";
    }
    EXPECT_EQ(s[1].locatie_citit(), (simulata::Punct{6, 0.3}));
    const simulata::Element& legata = *teste::Elementul(casa, r["schimbari"][1]["guid"]);
    EXPECT_FALSE(legata.tipizate.Ale<CampuriCota>().statica_citit());
    const std::vector<PunctCota>& l = PuncteleCotei(legata);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].element_citit(), kPereteSud);
    EXPECT_EQ(l[0].nod_citit(), 2) << "(0, 0), the south wall's end";
    EXPECT_EQ(l[1].element_citit(), kPereteSud);
    EXPECT_EQ(l[1].nod_citit(), 1) << "(10, 0), its start";
    EXPECT_FALSE(l[0].linie_citit() || l[0].special_citit() || l[0].fix_citit());
    EXPECT_EQ(l[1].punct_citit(), (simulata::Punct{10, -1.2}));
    // The read command lists them with their values.
    const rapidjson::Document cote = teste::Json(teste::AddOnInGazda::Ruleaza("cote", R"({"etaj":0})"));
    EXPECT_EQ(cote["cote"].Size(), 3u) << "the house's and the two new";
    EXPECT_DOUBLE_EQ(cote["cote"][1]["valori_m"][1].GetDouble(), 4.0);
    ASSERT_TRUE(casa.gazda.Anuleaza());
    EXPECT_EQ(teste::ModelulSalvat(casa.gazda.Modelul()), inainte);
}

// The host refuses the dimension: logged and reported; memory short for its points: "memorie plină". Either
// way nothing is left behind, and every block goes back (the fixture checks).
TEST(Cota, RefuzulSiMemoriaPlina) {
    const std::string cota = R"({"tip":"cota","puncte":[[0,0],[6,0]],"pozitie":[[0,-1]],"directie":"x"})";
    {
        teste::CasaDeModificat casa;
        const simulata::Model inainte = casa.gazda.Modelul();
        casa.gazda.ImpuneCodul(api::IdOperatie::CreeazaElementul, 1, api::kRefuzat);
        casa.Raspunde(true);
        const rapidjson::Document r = casa.ModificaJson(Cerere(cota));
        ASSERT_EQ(r["erori"].Size(), 1u);
        EXPECT_STREQ(r["erori"][0].GetString(), "operatia 1: Archicad a refuzat (cod -2130313211)");
        EXPECT_NE(casa.JurnalulNou().find("modelare: cota refuzata, -2130313211 (statica)"), std::string::npos);
        EXPECT_EQ(casa.gazda.Modelul(), inainte);
    }
    // The allocations before the point list's (the engine's own) pass; the first to fail at the list says so.
    bool gasit = false;
    for (int k = 1; k <= 12 && !gasit; ++k) {
        teste::CasaDeModificat casa;
        const simulata::Model inainte = casa.gazda.Modelul();
        casa.gazda.ImpuneCodul(api::IdOperatie::AlocaManer, k, api::kFaraMemorie);
        casa.Raspunde(true);
        const rapidjson::Document r = casa.ModificaJson(Cerere(cota));
        if (r["erori"].Size() == 0u) continue;
        EXPECT_STREQ(r["erori"][0].GetString(), "operatia 1: memorie plină") << k;
        EXPECT_EQ(casa.gazda.Modelul(), inainte);
        gasit = true;
    }
    EXPECT_TRUE(gasit);
}

// Across the four outer walls, at the middle of each, tied to its two faces; one refused is a warning, all
// refused the error.
TEST(CotaGrosime, PeFeteleFiecaruiPerete) {
    const std::string operatie =
        R"({"tip":"cota_grosime","guiduri":)" + Guiduri({std::begin(kExterioare), std::end(kExterioare)}) + "}";
    {
        teste::CasaDeModificat casa;
        const std::string inainte = teste::ModelulSalvat(casa.gazda.Modelul());
        casa.Raspunde(true);
        const rapidjson::Document r = casa.ModificaJson(Cerere(operatie));
        ASSERT_EQ(r["erori"].Size(), 0u) << r["erori"][0].GetString();
        const auto& s = r["schimbari"][0];
        EXPECT_STREQ(s["descriere"].GetString(), "Cote pe grosimea a 4 pereți (la mijlocul fiecăruia, legate de ei)");
        EXPECT_FALSE(s.HasMember("atentie"));
        ASSERT_EQ(s["noi"].Size(), 4u);
        for (rapidjson::SizeType i = 0; i < 4; ++i) {
            const simulata::Element& cota = *teste::Elementul(casa, s["noi"][i]);
            EXPECT_FALSE(cota.tipizate.Ale<CampuriCota>().statica_citit());
            const std::vector<PunctCota>& p = PuncteleCotei(cota);
            ASSERT_EQ(p.size(), 2u);
            EXPECT_EQ(p[0].element_citit(), kExterioare[i]);
            EXPECT_EQ(p[0].nod_citit(), 11);
            EXPECT_EQ(p[1].nod_citit(), 21);
            EXPECT_TRUE(p[0].linie_citit() && !p[0].special_citit());
        }
        // The west wall's, across (0, 4): its faces at x 0,3 and 0, measured 0,3 m apart.
        const rapidjson::Document cote = teste::Json(teste::AddOnInGazda::Ruleaza("cote", R"({"etaj":0})"));
        ASSERT_EQ(cote["cote"].Size(), 5u);
        EXPECT_NEAR(cote["cote"][1]["valori_m"][0].GetDouble(), 0.3, 1e-9);
        EXPECT_NEAR(cote["cote"][1]["puncte"][0][0].GetDouble(), 0.3, 1e-9);
        EXPECT_NEAR(cote["cote"][1]["puncte"][0][1].GetDouble(), 4.0, 1e-9);
        ASSERT_TRUE(casa.gazda.Anuleaza());
        EXPECT_EQ(teste::ModelulSalvat(casa.gazda.Modelul()), inainte);
    }
    {
        teste::CasaDeModificat casa;
        casa.gazda.ImpuneCodul(api::IdOperatie::CreeazaElementul, 2, api::kRefuzat);
        casa.Raspunde(true);
        const rapidjson::Document r = casa.ModificaJson(Cerere(operatie));
        ASSERT_EQ(r["erori"].Size(), 0u);
        EXPECT_EQ(r["schimbari"][0]["noi"].Size(), 3u);
        EXPECT_STREQ(r["schimbari"][0]["atentie"].GetString(), "1 cote refuzate (cod -2130313211)");
    }
    {
        teste::CasaDeModificat casa;
        const simulata::Model inainte = casa.gazda.Modelul();
        casa.gazda.ImpuneCodul(api::IdOperatie::CreeazaElementul, 1, api::kRefuzat);
        casa.Raspunde(true);
        const rapidjson::Document r =
            casa.ModificaJson(Cerere(R"({"tip":"cota_grosime","guiduri":[")" + kPereteSud + R"("]})"));
        ASSERT_EQ(r["erori"].Size(), 1u);
        EXPECT_STREQ(r["erori"][0].GetString(), "operatia 1: Archicad a refuzat (cod -2130313211)");
        EXPECT_EQ(casa.gazda.Modelul(), inainte);
    }
}

// One level dimension at each point, where the host measures; one refused is a warning.
TEST(CotaNivel, OCotaLaFiecarePunct) {
    const std::string operatie = R"({"tip":"cota_nivel","puncte":[[2,2],[8,6]]})";
    {
        teste::CasaDeModificat casa;
        const std::string inainte = teste::ModelulSalvat(casa.gazda.Modelul());
        casa.Raspunde(true);
        const rapidjson::Document r = casa.ModificaJson(Cerere(operatie));
        ASSERT_EQ(r["erori"].Size(), 0u) << r["erori"][0].GetString();
        const auto& s = r["schimbari"][0];
        EXPECT_STREQ(s["descriere"].GetString(),
                     "2 cote de nivel pe etajul 0 (cota o măsoară Archicad: față plăcii sau a elementului de sub "
                     "punct, altfel nivelul etajului)");
        ASSERT_EQ(s["noi"].Size(), 2u);
        const simulata::Element& a_doua = *teste::Elementul(casa, s["noi"][1]);
        EXPECT_EQ(a_doua.tip, simulata::TipElement::CotaNivel);
        EXPECT_EQ(a_doua.pozitie, (simulata::Punct{8, 6}));
        ASSERT_TRUE(casa.gazda.Anuleaza());
        EXPECT_EQ(teste::ModelulSalvat(casa.gazda.Modelul()), inainte);
    }
    teste::CasaDeModificat casa;
    casa.gazda.ImpuneCodul(api::IdOperatie::CreeazaElementul, 1, api::kRefuzat);
    casa.Raspunde(true);
    const rapidjson::Document r = casa.ModificaJson(Cerere(operatie));
    ASSERT_EQ(r["erori"].Size(), 0u);
    EXPECT_EQ(r["schimbari"][0]["noi"].Size(), 1u);
    EXPECT_STREQ(r["schimbari"][0]["atentie"].GetString(), "1 cote de nivel refuzate (cod -2130313211)");
}

}  // namespace
