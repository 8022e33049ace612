// Terrain from a survey: the checks of its parameters, the hull and the corner heights on their own, and through
// the change command the sentence, the mesh the host made (its outline, heights and level points), a clockwise
// outline turned, the host's refusals and short memory, and Undo giving the house back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "Comun/Json.hpp"
#include "Comun/JurnalDeAcum.hpp"
#include "Modifica.hpp"
#include "modelare/teren/Teren.hpp"

namespace {

using teste::Cerere;

std::string Puncte(const std::vector<std::vector<double>>& puncte) {
    std::string text = "[";
    for (const auto& p : puncte) {
        text += text.size() > 1 ? ",[" : "[";
        for (std::size_t i = 0; i < p.size(); ++i) text += (i > 0 ? "," : "") + std::to_string(p[i]);
        text += "]";
    }
    return text + "]";
}

// A row of `n` points 1 m apart, each 0.5 m above the one before, bent up at the end so they make a surface.
std::string Rand(int n) {
    std::vector<std::vector<double>> puncte;
    for (int i = 0; i < n; ++i) puncte.push_back({20.0 + (i % 100), static_cast<double>(i / 100), 0.5 * (i % 7)});
    return Puncte(puncte);
}

// The members read, then the story looked up.
std::string Citeste(const std::string& operatie) {
    modelare::ParametriTeren p;
    const std::string refuz = modelare::CitesteTerenul(teste::Json(operatie), p);
    return refuz.empty() ? modelare::RezolvaTerenul(p) : refuz;
}

// Each refusal with its text, and the limits that pass.
TEST(Teren, ParametriiSiLimitele) {
    teste::CasaDeModificat casa;  // the stories read by `etaj`
    const std::string trei = R"([[0,0,1],[10,0,2],[0,10,3]])";
    const std::pair<std::string, std::string> cazuri[] = {
        {"{}", "dai `puncte`: [[x, y, z], ...] în metri (ridicarea topografică, z față de etaj)"},
        {R"({"puncte":{}})", "dai `puncte`: [[x, y, z], ...] în metri (ridicarea topografică, z față de etaj)"},
        {R"({"puncte":[[0,0,1],[10,0],[0,10,3]]})", "fiecare punct din `puncte` e [x, y, z] în metri"},
        {R"({"puncte":[[0,0,1],[10,0,"2"],[0,10,3]]})", "fiecare punct din `puncte` e [x, y, z] în metri"},
        {R"({"puncte":[[0,0,1,9],[10,0,2],[0,10,3]]})", ""},
        {R"({"puncte":[[0,0,1],[10,0,2]]})", "terenul cere cel puțin 3 puncte"},
        {R"({"puncte":)" + Rand(5000) + "}", ""},
        {R"({"puncte":)" + Rand(5001) + "}", "cel mult 5000 de puncte o dată"},
        {R"({"puncte":[[0,0,1],[10,0,2],[0,0.0099,7]]})", "punctele 1 și 3 sunt în același loc"},
        {R"({"puncte":[[0,0,1],[10,0,2],[0,0.01,7]]})", ""},
        // Points 2 and 5 are too close, and so are 1 and 7: the first pair met names 1 and 7.
        {R"({"puncte":[[0,0,0],[5,5,0],[9,0,0],[0,9,0],[5,5.005,0],[3,3,0],[0.005,0,0]]})",
         "punctele 1 și 7 sunt în același loc"},
        {R"({"puncte":)" + trei + R"(,"contur":null})", "dai `contur`: [[x, y], ...] în metri"},
        {R"({"puncte":)" + trei + R"(,"contur":[[0,0],[1,0]]})", "`contur` cere cel puțin 3 puncte"},
        {R"({"puncte":)" + trei + R"(,"contur":[[0,0],[0.99,0],[0.99,1],[0,1]]})", "`contur` are sub 1 m²"},
        {R"({"puncte":)" + trei + R"(,"contur":[[0,0],[1,0],[1,1],[0,1]]})", ""},
        {R"({"puncte":)" + trei + R"(,"etaj":7})", "etajul 7 nu există în model"},
    };
    for (const auto& [operatie, eroare] : cazuri) EXPECT_EQ(Citeste(operatie), eroare) << operatie.substr(0, 80);
}

// The hull: counter-clockwise from the smallest x, a point on a side or inside is no corner.
TEST(Teren, InfasuratoareaSiPuncteleDinInterior) {
    modelare::ParametriTeren p;
    p.puncte = {{5, 5, 9}, {10, 10, 3}, {0, 0, 1}, {10, 0, 2}, {5, 0, 7}, {0, 10, 4}};
    EXPECT_EQ(modelare::InfasuratoareaConvexa(p.puncte), (std::vector<std::size_t>{2, 3, 1, 5}));
    const modelare::ConturTeren contur = modelare::ConturulTerenului(p);
    ASSERT_EQ(contur.interioare.size(), 2u);
    EXPECT_EQ(contur.interioare[0].z, 9.0) << "the centre, in survey order";
    EXPECT_EQ(contur.interioare[1].z, 7.0) << "the middle of a side";
    EXPECT_TRUE(modelare::InfasuratoareaConvexa({{0, 0, 0}, {1, 1, 0}, {2, 2, 0}}).size() <= 2);
}

// A given outline: a corner on a survey point takes its height; otherwise the nearest six weigh by 1/d²; points
// outside are left out of the mesh.
TEST(Teren, CoteleColturilorDinVecini) {
    modelare::ParametriTeren p;
    p.contur = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    p.puncte = {{-1, 0, 3}, {0, -2, 6}, {-2, 0, 9}, {10, 10, 4.25}, {5, 5, 1}, {30, 30, 100}};
    const modelare::ConturTeren contur = modelare::ConturulTerenului(p);
    ASSERT_EQ(contur.colturi.size(), 4u);
    // Corner (0, 0): the points 1 m, 2 m and 2 m away, and three farther ones; the nearest six all weigh in.
    double suma = 3 + 6 / 4.0 + 9 / 4.0, ponderi = 1 + 0.25 + 0.25;
    for (const auto& [d2, z] : {std::pair{200.0, 4.25}, std::pair{50.0, 1.0}, std::pair{1800.0, 100.0}})
        suma += z / d2, ponderi += 1 / d2;
    EXPECT_NEAR(contur.colturi[0].z, suma / ponderi, 1e-12);
    EXPECT_EQ(contur.colturi[2].z, 4.25);
    ASSERT_EQ(contur.interioare.size(), 1u);
    EXPECT_EQ(contur.interioare[0].z, 1.0);

    // With only three points, and those at 1 m, 2 m and 2 m, the corner is the classic weighted mean.
    p.puncte = {{-1, 0, 3}, {0, -2, 6}, {-2, 0, 9}};
    EXPECT_NEAR(modelare::ConturulTerenului(p).colturi[0].z, (3 + 6 / 4.0 + 9 / 4.0) / 1.5, 1e-12);
}

// Through the change command: the sentences, the hull's mesh with its interior point as a level point, and a
// clockwise outline made counter-clockwise with each height on its corner.
TEST(Teren, DescriereaSiPlasaFacuta) {
    teste::CasaDeModificat casa;
    casa.Raspunde(true);
    const rapidjson::Document r = casa.ModificaJson(Cerere(
        R"({"tip":"teren","puncte":[[20,0,1],[30,0,2],[30,8,3],[20,8,4],[25,4,2.5]]},)"
        R"({"tip":"teren","etaj":1,"puncte":[[20,0,1],[30,0,2],[30,8,3],[20,8,4],[25,4,2.5],[50,50,-1]],)"
        R"("contur":[[20,0],[20,8],[30,8],[30,0]]})"));
    ASSERT_EQ(r["erori"].Size(), 0u) << r["erori"][0].GetString();
    const auto& s = r["schimbari"];
    EXPECT_STREQ(s[0]["descriere"].GetString(),
                 "Teren din 5 puncte topo, etajul 0: 80,00 m², 4 colțuri pe contur (înfășurătoarea punctelor), "
                 "1 puncte în interior, cote de la 1,00 la 4,00 m");
    EXPECT_STREQ(s[1]["descriere"].GetString(),
                 "Teren din 6 puncte topo, etajul 1: 80,00 m², 4 colțuri pe contur (conturul dat, cotele colțurilor "
                 "din punctele vecine), 2 puncte în interior, cote de la -1,00 la 4,00 m");

    const simulata::Element* hull = teste::Elementul(casa, s[0]["noi"][0]);
    ASSERT_NE(hull, nullptr);
    EXPECT_EQ(hull->tip, simulata::TipElement::Teren);
    EXPECT_EQ(hull->contur, (std::vector<simulata::Punct>{{20, 0}, {30, 0}, {30, 8}, {20, 8}}));
    const auto& c = hull->tipizate.Ale<simulata::CampuriTeren>();
    EXPECT_EQ(c.cote_citit(), (simulata::Numere{1, 2, 3, 4}));
    EXPECT_EQ(c.puncte_nivel_citit(), (std::vector<simulata::Punct3D>{{25, 4, 2.5}}));
    EXPECT_EQ(c.linii_nivel_citit(), simulata::Intregi{1});
    EXPECT_EQ(hull->cota, 0.0);

    // The outline was given clockwise from (20, 0): the host has it the other way round, each corner with the
    // height of the survey point standing on it. The point-in-outline test is the rooms' (no tolerance): of the
    // survey points on the corners, the one at (20, 0) falls inside by its arithmetic and is a level point too;
    // the point at (50, 50) is left out.
    const simulata::Element* dat = teste::Elementul(casa, s[1]["noi"][0]);
    ASSERT_NE(dat, nullptr);
    EXPECT_EQ(dat->etaj, 1);
    EXPECT_EQ(dat->contur, (std::vector<simulata::Punct>{{30, 0}, {30, 8}, {20, 8}, {20, 0}}));
    EXPECT_EQ(dat->tipizate.Ale<simulata::CampuriTeren>().cote_citit(), (simulata::Numere{2, 3, 4, 1}));
    EXPECT_EQ(dat->tipizate.Ale<simulata::CampuriTeren>().puncte_nivel_citit(),
              (std::vector<simulata::Punct3D>{{20, 0, 1}, {25, 4, 2.5}}));
}

// Points on one line pass the reading but not the description; nothing is made.
TEST(Teren, PuncteleInLinieNuFacSuprafata) {
    teste::CasaDeModificat casa;
    const simulata::Model inainte = casa.gazda.Modelul();
    EXPECT_EQ(casa.Modifica(Cerere(R"({"tip":"teren","puncte":[[0,0,1],[1,1,2],[2,2,3],[3,3,4]]})")),
              "eroare: operatia 1: punctele sunt pe o singură linie: nu fac o suprafață; nu s-a modificat nimic");
    EXPECT_EQ(casa.gazda.Modelul(), inainte);
}

// The host refusing the tool's defaults or the mesh: the operation fails with the host's code, the mesh's refusal
// logged with its counts, and nothing is made.
TEST(Teren, RefuzulGazdei) {
    const std::string lot = Cerere(R"({"tip":"teren","puncte":[[20,0,1],[30,0,2],[30,8,3],[20,8,4],[25,4,2.5]]})");
    for (const api::IdOperatie operatie : {api::IdOperatie::ElementImplicit, api::IdOperatie::CreeazaElementul}) {
        SCOPED_TRACE(static_cast<int>(operatie));
        teste::CasaDeModificat casa;
        casa.Raspunde(true);
        const teste::JurnalDeAcum jurnal;
        const std::string inainte = teste::ModelulSalvat(casa.gazda.Modelul());
        casa.gazda.ImpuneCodul(operatie, 1, api::kRefuzat);
        const rapidjson::Document r = casa.ModificaJson(lot);
        ASSERT_EQ(r["erori"].Size(), 1u);
        EXPECT_EQ(std::string(r["erori"][0].GetString()),
                  "operatia 1: Archicad a refuzat (cod " + std::to_string(api::kRefuzat) + ")");
        EXPECT_EQ(r["facute"].GetInt(), 0);
        EXPECT_EQ(teste::ModelulSalvat(casa.gazda.Modelul()), inainte);
        EXPECT_EQ(jurnal.Aparitii("modelare: terenul refuzat, " + std::to_string(api::kRefuzat) +
                                  " (4 colturi, 1 puncte interioare)"),
                  operatie == api::IdOperatie::CreeazaElementul ? 1 : 0);
    }
}

// Memory short at each of the operation's allocations in turn: "memorie plină" where a block the mesh needs is
// missing, and every block handed out goes back (the fixture counts them when it goes).
TEST(Teren, MemoriaPlina) {
    const std::string lot = Cerere(R"({"tip":"teren","puncte":[[20,0,1],[30,0,2],[30,8,3],[20,8,4],[25,4,2.5]]})");
    int esuate = 0;
    for (int k = 1; k <= 20; ++k) {
        SCOPED_TRACE("allocation " + std::to_string(k));
        teste::CasaDeModificat casa;
        casa.Raspunde(true);
        casa.gazda.ImpuneCodul(api::IdOperatie::AlocaManer, k, api::kFaraMemorie);
        const rapidjson::Document r = casa.ModificaJson(lot);
        ASSERT_TRUE(r.HasMember("erori"));
        if (r["erori"].Empty()) continue;  // a block the host does without (the arcs), or past the last one
        ++esuate;
        EXPECT_STREQ(r["erori"][0].GetString(), "operatia 1: memorie plină");
    }
    EXPECT_EQ(esuate, 5) << "coordinates, ends, heights, level points, level ends";
}

// One Undo after a batch of meshes gives back the house the project file saved.
TEST(Teren, AnulareaDaInapoiCasa) {
    teste::CasaDeModificat casa;
    casa.Raspunde(true);
    const std::string inainte = teste::ModelulSalvat(casa.gazda.Modelul());
    const rapidjson::Document r = casa.ModificaJson(Cerere(
        R"({"tip":"teren","puncte":[[20,0,1],[30,0,2],[30,8,3],[20,8,4],[25,4,2.5]]},)"
        R"({"tip":"teren","etaj":1,"puncte":[[20,0,1],[30,0,2],[30,8,3]],"contur":[[21,1],[29,1],[29,7]]})"));
    ASSERT_EQ(r["erori"].Size(), 0u);
    ASSERT_EQ(r["facute"].GetInt(), 2);
    ASSERT_NE(teste::ModelulSalvat(casa.gazda.Modelul()), inainte);
    ASSERT_TRUE(casa.gazda.Anuleaza());
    EXPECT_EQ(teste::ModelulSalvat(casa.gazda.Modelul()), inainte);
}

}  // namespace
