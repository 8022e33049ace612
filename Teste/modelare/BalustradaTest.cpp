// Railings through the change command: along points (open or closed, at a height) and on a stair's sides, rising
// with its treads in the model's coordinates; the host's strict tool that refuses the first try; the keys and the
// stairs refused before consent; the helpers that move a stair's memo into the model and give its heights.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Modifica.hpp"
#include "modelare/scari/Balustrada.hpp"

namespace {

using teste::Cerere;

const std::string kRefuzBalustrada = "-2130310910";  // the host's code for nodes that do not match the line

std::string Ghilimele(const rapidjson::Value& guid) { return std::string("\"") + guid.GetString() + "\""; }

TEST(Balustrada, DecalajulSiInaltimea) {
    EXPECT_DOUBLE_EQ(modelare::AlegeDecalajul(0, 4, 10, 14), 10.0);
    EXPECT_DOUBLE_EQ(modelare::AlegeDecalajul(0.3, 4, 10.2, 14), 10.0);
    EXPECT_DOUBLE_EQ(modelare::AlegeDecalajul(-2, 4, 10, 14.5), 11.25);
    const std::vector<API_Coord> pas{{0, 0}, {3, 0}, {3, 1}, {6, 1}};
    const std::vector<bool> zboruri{true, false, true};
    EXPECT_DOUBLE_EQ(modelare::InaltimeaPeLinie(pas, zboruri, 3.0, {1.5, 0}), 0.75);
    EXPECT_DOUBLE_EQ(modelare::InaltimeaPeLinie(pas, zboruri, 3.0, {3.2, 0.5}), 1.5);
    EXPECT_DOUBLE_EQ(modelare::InaltimeaPeLinie(pas, zboruri, 3.0, {6, 1}), 3.0);
    EXPECT_DOUBLE_EQ(modelare::InaltimeaPeLinie({{0, 0}}, {}, 3.0, {1, 1}), 0.0);
}

TEST(Balustrada, CheileGresiteOprescCererea) {
    teste::CasaDeModificat casa;
    const simulata::Model inainte = casa.gazda.Modelul();
    const std::string absent = "\"" + teste::casa::kAbsent + "\"";
    const std::pair<std::string, std::string> cazuri[] = {
        {R"("scara":"")", "`scara` e guid-ul scării (din `noi` la crearea ei sau din kervo_archicad_elemente)"},
        {R"("scara":)" + absent + R"(,"laturi":[])", "`laturi` e [\"stanga\", \"dreapta\"] (sau una din ele)"},
        {R"("scara":)" + absent + R"(,"laturi":["sus"])", "`laturi` e [\"stanga\", \"dreapta\"] (sau una din ele)"},
        {R"("scara":)" + absent, "`scara` nu e guid-ul unei scări din model"},
        {R"("scara":")" + teste::casa::kPereteParterN + "\"", "`scara` nu e guid-ul unei scări din model"},
        {R"("puncte":[[0,0],[0.04,0],[3,0]])", "două puncte consecutive sunt prea aproape (latura 1)"},
        {R"("puncte":[[0,0],[3,0]],"inchis":true)", "o balustradă închisă cere cel puțin 3 puncte"},
        {R"("puncte":[[0,0],[3,0]],"la_cota":100.5)", "`la_cota` e în metri, față de etaj (de pildă cota feței plăcii)"},
        {R"("puncte":[[0,0],[3,0]],"la_cota":"jos")", "`la_cota` e în metri, față de etaj (de pildă cota feței plăcii)"},
    };
    for (const auto& [cheile, eroare] : cazuri)
        EXPECT_EQ(casa.Modifica(Cerere(R"({"tip":"balustrada",)" + cheile + "}")),
                  "eroare: operatia 1: " + eroare + "; nu s-a modificat nimic")
            << cheile;
    EXPECT_EQ(casa.gazda.Modelul(), inainte);
    EXPECT_TRUE(casa.gazda.Alertele().empty());
}

// Along points: the sentence, the line handed to the host (closed: the first point again), its height; the strict
// tool refuses the first try, the second (a node per point) is made; one Undo takes it back.
TEST(Balustrada, DupaPuncte) {
    teste::CasaDeModificat casa;
    const std::string salvat = teste::ModelulSalvat(casa.gazda.Modelul());
    casa.Raspunde(true);
    const rapidjson::Document r = casa.ModificaJson(Cerere(
        R"({"tip":"balustrada","puncte":[[20,0],[25,0],[25,3],[20,3]],"inchis":true,"etaj":1,"la_cota":0.2},)"
        R"({"tip":"balustrada","puncte":[[20,5],[23,5]],"la_cota":-20},)"
        R"({"tip":"balustrada","puncte":[[20,6],[23,6]],"inchis":"da"})"));
    ASSERT_EQ(r["erori"].Size(), 0u) << r["erori"][0].GetString();
    const auto& s = r["schimbari"];
    EXPECT_STREQ(s[0]["descriere"].GetString(),
                 "Balustradă închisă, etajul 1, 16,00 m, la 0,20 m peste etaj; tipul din setările uneltei Railing");
    EXPECT_STREQ(s[1]["descriere"].GetString(),
                 "Balustradă deschisă, etajul 0, 3,00 m, la -20,00 m peste etaj; tipul din setările uneltei Railing");
    EXPECT_STREQ(s[2]["descriere"].GetString(), "Balustradă deschisă, etajul 0, 3,00 m; tipul din setările uneltei Railing");
    const simulata::Element* inchisa = teste::Elementul(casa, s[0]["noi"][0]);
    ASSERT_NE(inchisa, nullptr);
    ASSERT_EQ(inchisa->contur.size(), 5u);
    EXPECT_EQ(inchisa->contur[4], (simulata::Punct{20, 0}));
    EXPECT_EQ(inchisa->cota, 0.2);
    EXPECT_EQ(inchisa->etaj, 1);
    EXPECT_EQ(inchisa->tipizate.Ale<simulata::CampuriBalustrada>().noduri_citit(), 5);
    EXPECT_EQ(teste::Elementul(casa, s[2]["noi"][0])->cota, 0.0) << "the tool's base height";
    const std::string jurnal = casa.JurnalulNou();
    EXPECT_NE(jurnal.find("modelare: balustrada, incercarea 1: " + kRefuzBalustrada + "\r\n"), std::string::npos);
    EXPECT_NE(jurnal.find("modelare: balustrada, incercarea 2: 0\r\n"), std::string::npos);
    ASSERT_TRUE(casa.gazda.Anuleaza());
    EXPECT_EQ(teste::ModelulSalvat(casa.gazda.Modelul()), salvat);
}

// On a stair made before: a railing on each chosen side, along the stair's side lines in the model's coordinates,
// rising from 0 at the foot to the stair's height at the head and keeping its height beside the landing.
TEST(Balustrada, PeScara) {
    teste::CasaDeModificat casa;
    casa.Raspunde(true);
    const rapidjson::Document facuta = casa.ModificaJson(Cerere(
        R"({"tip":"scara_forma","puncte":[[20,0],[24,0],[24,4]],"latime":1,"inaltime":3,"cotitura":"podest"},)"
        R"({"tip":"scara_spirala","centru":[[40,0]],"raza":2,"unghi":180})"));
    ASSERT_EQ(facuta["erori"].Size(), 0u);
    const std::string scara = Ghilimele(facuta["schimbari"][0]["noi"][0]);
    const std::string elicoidala = Ghilimele(facuta["schimbari"][1]["noi"][0]);
    const simulata::Element* s = teste::Elementul(casa, facuta["schimbari"][0]["noi"][0]);
    ASSERT_NE(s, nullptr);
    const auto& campuri = s->tipizate.Ale<simulata::CampuriScara>();

    EXPECT_EQ(casa.Modifica(Cerere(R"({"tip":"balustrada","scara":)" + elicoidala + "}")),
              "eroare: operatia 1: scara are laturi în arc (elicoidală): balustrada pe ea se pune din Archicad "
              "(Railing > Place on Stair); nu s-a modificat nimic");

    casa.Raspunde(true);
    const rapidjson::Document r = casa.ModificaJson(Cerere(
        R"({"tip":"balustrada","scara":)" + scara + R"(,"la_cota":5,"puncte":"nu"},)"
        R"({"tip":"balustrada","scara":)" + scara + R"(,"laturi":["dreapta","sus"]},)"
        R"({"tip":"balustrada","scara":)" + scara + R"(,"laturi":"stanga"})"));
    ASSERT_EQ(r["erori"].Size(), 0u) << r["erori"][0].GetString();
    const auto& sch = r["schimbari"];
    EXPECT_STREQ(sch[0]["descriere"].GetString(),
                 "Balustradă pe scară (ambele laturi), pe marginile ei, urcând cu treptele până la 3,00 m; tipul din "
                 "setările uneltei Railing; nu e legată de scară (dacă scara se schimbă, se pune din nou)");
    EXPECT_NE(std::string(sch[1]["descriere"].GetString()).find("(latura dreaptă)"), std::string::npos);
    EXPECT_EQ(sch[0]["noi"].Size(), 2u);
    EXPECT_EQ(sch[1]["noi"].Size(), 1u);
    EXPECT_EQ(sch[2]["noi"].Size(), 2u) << "a text, not a list: both sides";

    const simulata::Element* stanga = teste::Elementul(casa, sch[0]["noi"][0]);
    const simulata::Element* dreapta = teste::Elementul(casa, sch[1]["noi"][0]);
    ASSERT_NE(stanga, nullptr);
    ASSERT_NE(dreapta, nullptr);
    EXPECT_EQ(stanga->contur, campuri.latura_stanga_citit());
    EXPECT_EQ(dreapta->contur, campuri.latura_dreapta_citit());
    EXPECT_EQ(stanga->cota, 0.0) << "`la_cota` is not read on a stair";
    // The right side of the L: from the foot at 0, along 3.5 m of flight (half the 7 m of flights), beside the
    // landing at 1.5 m, to the head at 3 m.
    const simulata::Numere inaltimi = dreapta->tipizate.Ale<simulata::CampuriBalustrada>().inaltimi_citit();
    ASSERT_EQ(inaltimi.size(), dreapta->contur.size());
    EXPECT_DOUBLE_EQ(inaltimi.front(), 0.0);
    EXPECT_NEAR(inaltimi.back(), 3.0, 1e-9);
    for (std::size_t i = 1; i < inaltimi.size(); ++i) EXPECT_GE(inaltimi[i], inaltimi[i - 1]);
    EXPECT_NE(casa.JurnalulNou().find("balustrada pe scara: decalajul memo-ului (20.000, 0.000)\r\n"), std::string::npos);
}

// Both sides, the second refused in both its tries: the operation fails with the refusal, the first railing stays.
TEST(Balustrada, ADouaLaturaRefuzata) {
    teste::CasaDeModificat casa;
    casa.Raspunde(true);
    const rapidjson::Document facuta =
        casa.ModificaJson(Cerere(R"({"tip":"scara_forma","puncte":[[20,0],[24.2,0]],"latime":1,"inaltime":2.8})"));
    ASSERT_EQ(facuta["erori"].Size(), 0u);
    // The left side's two tries are the next two create calls; the right side's second try is the fourth.
    casa.gazda.ImpuneCodul(api::IdOperatie::CreeazaElementul, 4, api::kRefuzat);
    casa.Raspunde(true);
    // A wall done beside it keeps the batch's step: alone, a failed operation's step is taken back whole.
    const rapidjson::Document r = casa.ModificaJson(
        Cerere(R"({"tip":"balustrada","scara":)" + Ghilimele(facuta["schimbari"][0]["noi"][0]) + "}," + teste::kPereteNou));
    ASSERT_EQ(r["erori"].Size(), 1u);
    EXPECT_STREQ(r["erori"][0].GetString(), "operatia 1: Archicad a refuzat (cod -2130313211)");
    ASSERT_EQ(r["schimbari"][0]["noi"].Size(), 1u);
    EXPECT_NE(teste::Elementul(casa, r["schimbari"][0]["noi"][0]), nullptr);
}

}  // namespace
