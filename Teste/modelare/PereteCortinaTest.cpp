// Curtain walls through the change command: the checks and the sentence of the describe step, the curtain wall
// the host made with the grid asked for, the second attempt without a grid the host refused, and a refusal
// without a grid, attempt by attempt in the log.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "Comun/JurnalDeAcum.hpp"
#include "Modifica.hpp"

namespace {

using teste::Cerere;

// Beginnings of the log lines, one for each attempt. The tests append the host's code, so kUnu +
// "0" finds first attempts that succeeded, while kDoi alone finds a second attempt with whatever
// result.
const std::string kUnu = "modelare: perete-cortina, incercarea 1: ";
const std::string kDoi = "modelare: perete-cortina, incercarea 2: ";

TEST(ModificaPereteCortina, ParametriiGresitiOpresCererea) {
    teste::CasaDeModificat casa;
    const simulata::Model inainte = casa.gazda.Modelul();
    // A valid side of 12 m, so in the cases built on it only the appended key can be the reason
    // for the refusal.
    const std::string linie = R"("puncte":[[20,0],[32,0]])";
    const std::string modul = "`modul` (între montanți) e în metri, între 0,3 și 10";
    const std::string rand = "`rand` (între rigle) e în metri, între 0,3 și 10";
    // The values sit just past the limits: a side from 20 to 20.29 is 0.29 m long, under 0.3, and
    // a height of 0.49 or a module of 10.01 misses by 0.01. In the fourth case sides 2 and 3 both
    // turn back, and the first of them is the one reported. A height given as the string "3" is
    // refused like one out of range.
    const std::pair<std::string, std::string> cazuri[] = {
        {R"("puncte":[[20,0]])", "`puncte` cere cel puțin 2 puncte"},
        {R"("puncte":[[20,0],[20.29,0]])", "latura 1 are sub 0,3 m"},
        {R"("puncte":[[20,0],[25,0],[25,0.2]])", "latura 2 are sub 0,3 m"},
        {R"("puncte":[[0,-20],[10,-20],[0,-20],[10,-20]])", "latura 2 se întoarce peste latura 1"},
        {R"("puncte":[[0,0],[10,0],[10,5],[10,2]])", "latura 3 se întoarce peste latura 2"},
        {linie + R"(,"inaltime":0.49)", "`inaltime` e în metri"},
        {linie + R"(,"inaltime":200.5)", "`inaltime` e în metri"},
        {linie + R"(,"inaltime":"3")", "`inaltime` e în metri"},
        {linie + R"(,"modul":0.2)", modul},
        {linie + R"(,"modul":10.01)", modul},
        {linie + R"(,"rand":11)", rand},
        {linie + R"(,"etaj":7)", "etajul 7 nu există în model"},
    };
    for (const auto& [cheile, eroare] : cazuri)
        EXPECT_EQ(casa.Modifica(Cerere(R"({"tip":"perete_cortina",)" + cheile + "}")),
                  "eroare: operatia 1: " + eroare + "; nu s-a modificat nimic")
            << cheile;
    // Compares the whole model after all the refusals, so a change left behind by one of the cases
    // would show here.
    EXPECT_EQ(casa.gazda.Modelul(), inainte);
}

// The sentences, the limits accepted, and the curtain walls made as asked.
TEST(ModificaPereteCortina, DescriereaSiCortinele) {
    teste::CasaDeModificat casa;
    casa.Raspunde(true);
    const teste::JurnalDeAcum jurnal;
    // The second and third operations use the limits themselves: a side of 0.3 m, heights of 0.5
    // and 200, steps of 0.3 and 10. The first asks only for `modul` and the third only for `rand`,
    // so each sentence must name just the step that was given.
    const rapidjson::Document r = casa.ModificaJson(Cerere(
        R"({"tip":"perete_cortina","puncte":[[20,0],[32,0]],"inaltime":3,"modul":1.5,"etaj":1},)"
        R"({"tip":"perete_cortina","puncte":[[20,0],[20.3,0],[20.3,6]],"inaltime":0.5,"modul":0.3,"rand":0.3},)"
        R"({"tip":"perete_cortina","puncte":[[20,0],[30,0]],"inaltime":200,"rand":10})"));
    ASSERT_EQ(r["erori"].Size(), 0u) << r["erori"][0].GetString();
    const auto& s = r["schimbari"];
    EXPECT_STREQ(s[0]["descriere"].GetString(),
                 "Perete-cortină, etajul 1: 12,00 m, 1 segmente, înălțime 3,00 m, montanți la 1,50 m; ramele și "
                 "panourile din unealta Curtain Wall");
    EXPECT_STREQ(s[1]["descriere"].GetString(),
                 "Perete-cortină, etajul 0: 6,30 m, 2 segmente, înălțime 0,50 m, montanți la 0,30 m, rigle la 0,30 m; "
                 "ramele și panourile din unealta Curtain Wall");
    EXPECT_STREQ(s[2]["descriere"].GetString(),
                 "Perete-cortină, etajul 0: 10,00 m, 1 segmente, înălțime 200,00 m, rigle la 10,00 m; ramele și "
                 "panourile din unealta Curtain Wall");
    for (rapidjson::SizeType i = 0; i < 3; ++i) EXPECT_FALSE(s[i].HasMember("atentie")) << i;
    const simulata::Element* cortina = teste::Elementul(casa, s[0]["noi"][0]);
    ASSERT_NE(cortina, nullptr);
    EXPECT_EQ(cortina->tip, simulata::TipElement::PereteCortina);
    EXPECT_EQ(cortina->etaj, 1);
    EXPECT_EQ(cortina->inaltime, 3.0);
    // The grid is stored as lists of steps. A request for `modul` alone writes the single value
    // 1.5 there and leaves the other direction as the tool has it.
    const auto& c = cortina->tipizate.Ale<simulata::CampuriPereteCortina>();
    EXPECT_EQ(c.modul_citit(), simulata::Numere{1.5});
    EXPECT_EQ(c.modul_fel_citit(), 0) << "repeated as given";
    EXPECT_EQ(c.rand_citit(), simulata::Numere{1.2}) << "the tool's";
    const simulata::Element* doua = teste::Elementul(casa, s[1]["noi"][0]);
    ASSERT_NE(doua, nullptr);
    // Three points make two segments, and the sentence adds up their lengths: 0.30 + 6.00 = 6.30
    // m.
    EXPECT_EQ(doua->contur.size(), 3u);
    EXPECT_EQ(doua->tipizate.Ale<simulata::CampuriPereteCortina>().segmente_citit(), 2);
    // One first attempt with code 0 for each of the three operations, and no second attempt, so
    // every grid was accepted as asked.
    EXPECT_EQ(jurnal.Aparitii(kUnu + "0"), 3);
    EXPECT_EQ(jurnal.Aparitii(kDoi), 0);
}

// Transoms 3 m apart up a wall 2.5 m high: the host refuses the grid, the second attempt keeps the tool's and
// says so; without a grid a refusal is final after one attempt.
TEST(ModificaPereteCortina, GrilaRefuzataSeReiaFaraEa) {
    {
        teste::CasaDeModificat casa;
        casa.Raspunde(true);
        const teste::JurnalDeAcum jurnal;
        const rapidjson::Document r = casa.ModificaJson(
            Cerere(R"({"tip":"perete_cortina","puncte":[[20,0],[32,0]],"inaltime":2.5,"rand":3})"));
        ASSERT_EQ(r["erori"].Size(), 0u);
        const auto& s = r["schimbari"][0];
        // The fallback is no error: the operation counts as done, and the warning is what tells
        // the user that the requested grid is missing.
        EXPECT_STREQ(s["atentie"].GetString(),
                     "grila cerută n-a fost primită: peretele-cortină are grila din unealta Curtain Wall");
        ASSERT_EQ(s["noi"].Size(), 1u);
        const simulata::Element* cortina = teste::Elementul(casa, s["noi"][0]);
        ASSERT_NE(cortina, nullptr);
        EXPECT_EQ(cortina->tipizate.Ale<simulata::CampuriPereteCortina>().rand_fel_citit(), 1) << "the tool's grid";
        // Only the grid is given up on the second attempt; the requested height of 2.5 must still
        // be there.
        EXPECT_EQ(cortina->inaltime, 2.5);
        // The log keeps the reason of the first refusal, although the reply carries only the
        // warning.
        EXPECT_EQ(jurnal.Aparitii(kUnu + std::to_string(api::kParametriGresiti)), 1);
        EXPECT_EQ(jurnal.Aparitii(kDoi + "0"), 1);
    }
    {
        teste::CasaDeModificat casa;
        casa.Raspunde(true);
        const teste::JurnalDeAcum jurnal;
        const simulata::Model inainte = casa.gazda.Modelul();
        // The first element creation is made to fail. The request has no `modul` or `rand`, so
        // there is nothing to drop for another try.
        casa.gazda.ImpuneCodul(api::IdOperatie::CreeazaElementul, 1, api::kRefuzat);
        const rapidjson::Document r =
            casa.ModificaJson(Cerere(R"({"tip":"perete_cortina","puncte":[[20,0],[32,0]]})"));
        ASSERT_EQ(r["erori"].Size(), 1u);
        EXPECT_STREQ(r["erori"][0].GetString(), "operatia 1: Archicad a refuzat (cod -2130313211)");
        EXPECT_EQ(jurnal.Aparitii(kUnu + std::to_string(api::kRefuzat)), 1);
        EXPECT_EQ(jurnal.Aparitii(kDoi), 0);
        // The log could miss an attempt, so the calls the host received are counted as well:
        // exactly one.
        EXPECT_EQ(casa.gazda.NumarApeluri(api::IdOperatie::CreeazaElementul), 1);
    }
}

}  // namespace
