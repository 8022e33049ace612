// Copy, multiply, mirror and rotate through the change command: the checks and sentences of the describe step,
// copies in the plan by the host's edit, copies onto other stories made again from each element's data (doors in
// the copied walls, what cannot follow skipped, the rest moved by the displacement), a row of copies cut short by
// the host, mirrors and turns in place or as copies, the host's question about unseen stories answered by the
// guard, a proposal on the selection approved later, and one Undo for the whole batch.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "Modifica.hpp"

namespace {

using namespace std::chrono_literals;
using teste::Cerere;
namespace casa = teste::casa;

const std::string kScaraCopiata = "B8282F95-C4E3-5BE4-BA8D-59C3D2C9D845";
const std::string kUsaInterioara = "D915C808-C90C-5EAE-91AD-745BA93E92A4";  // U-02, in a wall not listed
const std::string kSaritePeLarg = " sărite (pereți-cortină, scări, balustrade, sau uși/ferestre fără peretele lor în copie)";

std::string Lista(const std::vector<std::string>& guiduri) {
    std::string text = R"("guiduri":[)";
    for (std::size_t i = 0; i < guiduri.size(); ++i) text += (i > 0 ? ",\"" : "\"") + guiduri[i] + "\"";
    return text + "]";
}

// The house with a third story, 3 m above the first.
void CuEtajul2(teste::CasaDeModificat& c) {
    simulata::Model model = c.gazda.Modelul();
    model.etaje.push_back({2, 6.0, GS::UniString(u"Etaj 2")});
    c.gazda.DeschideModelul(model);
}

std::vector<const simulata::Element*> NoiiCopiei(const teste::Casa& c, const rapidjson::Value& schimbare) {
    std::vector<const simulata::Element*> noi;
    for (const auto& guid : schimbare["noi"].GetArray()) noi.push_back(teste::Elementul(c, guid));
    return noi;
}

const simulata::Element& Original(const teste::Casa& c, const std::string& guid) {
    GS::Guid g;
    g.DinText(guid);
    return *c.gazda.Modelul().elemente.Gaseste(g);
}

TEST(ModificaCopieri, ParametriiGresitiOpresCererea) {
    teste::CasaDeModificat c;
    const simulata::Model inainte = c.gazda.Modelul();
    const std::string stalp = Lista({casa::kStalp});
    const std::string axa = "dai `axa`: [[x1, y1], [x2, y2]] — două puncte ale axei de oglindire";
    const std::string unghi = "dai `unghi` în grade (pozitiv = în sens trigonometric)";
    const std::string numar = "`numar` = câte copii, de la 1 la 100";
    const std::pair<std::string, std::string> cazuri[] = {
        {R"("tip":"copiaza",)" + stalp, "la copiere dai `dx`/`dy` (în plan) sau `etaje` (pe alte etaje)"},
        {R"("tip":"copiaza","dx":0,"dy":0,"etaje":[],)" + stalp,
         "la copiere dai `dx`/`dy` (în plan) sau `etaje` (pe alte etaje)"},
        {R"("tip":"copiaza","dx":"2",)" + stalp, "la copiere dai `dx`/`dy` (în plan) sau `etaje` (pe alte etaje)"},
        {R"("tip":"copiaza","etaje":[5],)" + stalp, "etajul 5 nu există"},
        {R"("tip":"copiaza","etaje":["1"],)" + stalp, "`etaje` sunt indexurile etajelor"},
        {R"("tip":"copiaza","etaje":[1.0],)" + stalp, "`etaje` sunt indexurile etajelor"},
        {R"("tip":"multiplica","numar":3,)" + stalp, "la multiplicare dai pasul `dx`/`dy` (metri, între copii)"},
        {R"("tip":"multiplica","dx":1,"numar":0,)" + stalp, numar},
        {R"("tip":"multiplica","dx":1,"numar":101,)" + stalp, numar},
        {R"("tip":"multiplica","dx":1,"numar":2.5,)" + stalp, numar},
        {R"("tip":"multiplica","dx":1,)" + stalp, numar},
        {R"("tip":"oglindeste",)" + stalp, axa},
        {R"("tip":"oglindeste","axa":[[0,0]],)" + stalp, axa},
        {R"("tip":"oglindeste","axa":[[0,0],[0.005,0]],)" + stalp, "punctele axei sunt prea aproape"},
        {R"("tip":"roteste","centru":[[0,0]],)" + stalp, unghi},
        {R"("tip":"roteste","unghi":0,"centru":[[0,0]],)" + stalp, unghi},
        {R"("tip":"roteste","unghi":361,"centru":[[0,0]],)" + stalp, unghi},
        {R"("tip":"roteste","unghi":90,)" + stalp, "dai `centru`: [[x, y]] — punctul în jurul căruia se rotește"},
    };
    for (const auto& [cheile, eroare] : cazuri)
        EXPECT_EQ(c.Modifica(Cerere("{" + cheile + "}")), "eroare: operatia 1: " + eroare + "; nu s-a modificat nimic")
            << cheile;
    EXPECT_EQ(c.gazda.Modelul(), inainte);
}

// The sentences, each with the summary of the elements by kind.
TEST(ModificaCopieri, Descrieri) {
    teste::CasaDeModificat c;
    CuEtajul2(c);
    c.Raspunde(false);
    const std::string trei = Lista({casa::kPereteParterV, casa::kPereteParterN, "34E54F61-3883-52CB-98BB-3379ACB49087"});
    const std::string doua = Lista({casa::kZonaLiving, casa::kPereteParterV});
    c.Modifica(Cerere(R"({"tip":"copiaza","etaje":[1,2],"dx":0.5,)" + trei + "}," +
                      R"({"tip":"multiplica","dx":2,"numar":3,)" + doua + "}," +
                      R"({"tip":"oglindeste","axa":[[5,0],[5,1],[9,9]],"copie":true,)" + doua + "}," +
                      R"({"tip":"oglindeste","axa":[[5,0],[5,1]],)" + doua + "}," +
                      R"({"tip":"roteste","unghi":-90,"centru":[[1,2]],"copie":true,)" + doua + "}," +
                      R"({"tip":"roteste","unghi":360,"centru":[[1,2]],)" + doua + "}"));
    const std::string dialog = c.UltimulDialog();
    for (const char* fraza : {
             "Copie: 3 pereți pe etajele 1, 2 deplasate cu (0,50; 0,00) m",
             "3 copii ale lui 1 pereți, 1 încăperi, din (2,00; 0,00) m în (2,00; 0,00) m",
             "Copie în oglindă: 1 pereți, 1 încăperi, față de axa (5,00; 0,00) → (5,00; 1,00)",
             "Oglindire: 1 pereți, 1 încăperi, față de axa (5,00; 0,00) → (5,00; 1,00)",
             "Copie rotită: 1 pereți, 1 încăperi, -90,00° în jurul (1,00; 2,00)",
             "Rotire: 1 pereți, 1 încăperi, 360,00° în jurul (1,00; 2,00)",
         })
        EXPECT_NE(dialog.find(fraza), std::string::npos) << fraza << "\n" << dialog;
}

// In the plan: the host copies a wall with its door, and a stair; each copy stands dx, dy away.
TEST(ModificaCopieri, InPlanGazdaCopiazaTot) {
    teste::CasaDeModificat c;
    c.Raspunde(true);
    const rapidjson::Document r = c.ModificaJson(
        Cerere(R"({"tip":"copiaza","dx":0,"dy":20,)" + Lista({casa::kPereteParterN, kScaraCopiata}) + "}"));
    ASSERT_EQ(r["erori"].Size(), 0u);
    const auto noi = NoiiCopiei(c, r["schimbari"][0]);
    ASSERT_EQ(noi.size(), 2u);
    ASSERT_NE(noi[0], nullptr);
    ASSERT_NE(noi[1], nullptr);
    EXPECT_EQ(noi[0]->inceput.y, Original(c, casa::kPereteParterN).inceput.y + 20);
    EXPECT_EQ(noi[1]->tip, simulata::TipElement::Scara);
    int in_copie = 0, in_original = 0, usi = 0;
    for (const simulata::Element& e : c.gazda.Modelul().elemente) {
        in_original += e.proprietar == Original(c, casa::kPereteParterN).guid ? 1 : 0;
        if (e.proprietar != noi[0]->guid) continue;
        ++in_copie;
        usi += e.tip == simulata::TipElement::Usa ? 1 : 0;
    }
    EXPECT_EQ(in_copie, in_original) << "its door and windows came with the wall";
    EXPECT_EQ(usi, 1);
}

// Onto stories 1 and 2 with the host asking about unseen stories: the wall and its door on each, the door in
// that story's copy of the wall; the stair and the door whose wall is not listed skipped, counted per story; the
// column moved by (dx, dy) like the walls; the guard pressed Continue; one Undo gives back the saved bytes.
TEST(ModificaCopieri, PeAlteEtaje) {
    teste::CasaDeModificat c;
    CuEtajul2(c);
    const std::string salvat = teste::ModelulSalvat(c.gazda.Modelul());
    c.gazda.IntreabaDeEtajeNevazute(10s);
    c.Raspunde(true);
    const rapidjson::Document r = c.ModificaJson(Cerere(
        R"({"tip":"copiaza","etaje":[1,2],"dx":0.5,"dy":0,)" +
        Lista({casa::kUsaParter, kScaraCopiata, casa::kPereteParterN, kUsaInterioara, casa::kStalp}) + "}"));
    ASSERT_EQ(r["erori"].Size(), 0u) << r["erori"][0].GetString();
    const auto& s = r["schimbari"][0];
    EXPECT_STREQ(s["atentie"].GetString(), ("6 copiate, 4" + kSaritePeLarg).c_str());
    const auto noi = NoiiCopiei(c, s);
    ASSERT_EQ(noi.size(), 6u);
    // Per story: the wall and the column (first pass, in the list's order), then the door.
    const simulata::Element& perete = Original(c, casa::kPereteParterN);
    const simulata::Element& stalp = Original(c, casa::kStalp);
    for (std::size_t etaj = 1; etaj <= 2; ++etaj) {
        SCOPED_TRACE(etaj);
        const simulata::Element* const* e = &noi[(etaj - 1) * 3];
        ASSERT_NE(e[0], nullptr);
        ASSERT_NE(e[1], nullptr);
        ASSERT_NE(e[2], nullptr);
        EXPECT_EQ(e[0]->tip, simulata::TipElement::Perete);
        EXPECT_EQ(e[0]->etaj, static_cast<short>(etaj));
        EXPECT_DOUBLE_EQ(e[0]->inceput.x, perete.inceput.x + 0.5);
        EXPECT_EQ(e[1]->tip, simulata::TipElement::Stalp);
        EXPECT_EQ(e[1]->etaj, static_cast<short>(etaj));
        EXPECT_DOUBLE_EQ(e[1]->pozitie.x, stalp.pozitie.x + 0.5) << "moved like the walls";
        EXPECT_EQ(e[2]->tip, simulata::TipElement::Usa);
        EXPECT_EQ(e[2]->proprietar, e[0]->guid);
        EXPECT_EQ(e[2]->etaj, static_cast<short>(etaj));
    }
    ASSERT_FALSE(c.gazda.DialogurileGazdei().empty());
    for (const auto& dialog : c.gazda.DialogurileGazdei()) EXPECT_EQ(dialog.apasat, u"Continue");
    ASSERT_TRUE(c.gazda.Anuleaza());
    EXPECT_EQ(teste::ModelulSalvat(c.gazda.Modelul()), salvat);
}

// What is skipped and what is refused: a door without its wall beside another wall; nothing but a stair.
TEST(ModificaCopieri, SaritePeAlteEtaje) {
    {
        teste::CasaDeModificat c;
        c.Raspunde(true);
        const rapidjson::Document r = c.ModificaJson(
            Cerere(R"({"tip":"copiaza","etaje":[1],)" + Lista({kUsaInterioara, casa::kPereteParterV}) + "}"));
        ASSERT_EQ(r["erori"].Size(), 0u);
        EXPECT_STREQ(r["schimbari"][0]["atentie"].GetString(), ("1 copiate, 1" + kSaritePeLarg).c_str());
    }
    {
        teste::CasaDeModificat c;
        c.Raspunde(true);
        const rapidjson::Document r =
            c.ModificaJson(Cerere(R"({"tip":"copiaza","etaje":[1, 1],)" + Lista({kScaraCopiata}) + "}"));
        ASSERT_EQ(r["erori"].Size(), 1u);
        EXPECT_EQ(std::string(r["erori"][0].GetString()), "operatia 1: nimic de copiat: 2" + kSaritePeLarg);
    }
    {
        teste::CasaDeModificat c;
        c.Raspunde(true);
        c.gazda.ImpuneCodul(api::IdOperatie::CreeazaElementul, 2, api::kRefuzat);
        const rapidjson::Document r = c.ModificaJson(
            Cerere(R"({"tip":"copiaza","etaje":[1],)" + Lista({casa::kPereteParterV, casa::kStalp, kScaraCopiata}) + "}"));
        ASSERT_EQ(r["erori"].Size(), 0u);
        EXPECT_STREQ(r["schimbari"][0]["atentie"].GetString(),
                     ("1 copiate, 1" + kSaritePeLarg + ", 1 refuzate (cod -2130313211)").c_str());
    }
}

// Three copies of two elements: six GUIDs, the first two one step away; a host that refuses the second pass
// leaves the first copies and the warning says how many.
TEST(ModificaCopieri, Multiplica) {
    for (const bool refuz : {false, true}) {
        SCOPED_TRACE(refuz);
        teste::CasaDeModificat c;
        c.Raspunde(true);
        if (refuz) c.gazda.ImpuneCodul(api::IdOperatie::EditeazaElementele, 2, api::kRefuzat);
        const rapidjson::Document r = c.ModificaJson(Cerere(
            R"({"tip":"multiplica","dx":0,"dy":15,"numar":3,)" + Lista({casa::kStalp, casa::kPereteParterV}) + "}"));
        ASSERT_EQ(r["erori"].Size(), 0u);
        const auto& s = r["schimbari"][0];
        const auto noi = NoiiCopiei(c, s);
        ASSERT_EQ(noi.size(), refuz ? 2u : 6u);
        ASSERT_NE(noi[0], nullptr);
        EXPECT_DOUBLE_EQ(noi[0]->pozitie.y, Original(c, casa::kStalp).pozitie.y + 15);
        EXPECT_DOUBLE_EQ(noi[1]->inceput.y, Original(c, casa::kPereteParterV).inceput.y + 15);
        if (refuz) {
            EXPECT_STREQ(s["atentie"].GetString(), "făcute 1 din 3 copii; Archicad a refuzat restul (cod -2130313211)");
        } else {
            EXPECT_FALSE(s.HasMember("atentie"));
            EXPECT_DOUBLE_EQ(noi[5]->inceput.y, Original(c, casa::kPereteParterV).inceput.y + 45);
        }
    }
}

// A mirror and a turn of −90° (clockwise) about (0, 0): in place the elements keep their GUIDs; as copies the
// originals stay.
TEST(ModificaCopieri, OglindesteSiRoteste) {
    for (const bool copie : {false, true}) {
        SCOPED_TRACE(copie);
        teste::CasaDeModificat c;
        c.Raspunde(true);
        const simulata::Punct inainte = Original(c, casa::kStalp).pozitie;
        const double grinda_y = Original(c, casa::kGrinda).inceput.y;
        const std::string cu_copie = copie ? R"("copie":true,)" : "";
        const rapidjson::Document r = c.ModificaJson(Cerere(
            R"({"tip":"roteste","unghi":-90,"centru":[[0,0]],)" + cu_copie + Lista({casa::kStalp}) + "}," +
            R"({"tip":"oglindeste","axa":[[0,20],[1,20]],)" + cu_copie + Lista({casa::kGrinda}) + "}"));
        ASSERT_EQ(r["erori"].Size(), 0u);
        const auto& s = r["schimbari"];
        EXPECT_EQ(std::string(s[0]["noi"][0].GetString()) == casa::kStalp, !copie);
        EXPECT_EQ(std::string(s[1]["noi"][0].GetString()) == casa::kGrinda, !copie);
        const simulata::Element* rotit = teste::Elementul(c, s[0]["noi"][0]);
        ASSERT_NE(rotit, nullptr);
        // Clockwise: (x, y) goes to (y, −x).
        EXPECT_NEAR(rotit->pozitie.x, inainte.y, 1e-9);
        EXPECT_NEAR(rotit->pozitie.y, -inainte.x, 1e-9);
        const simulata::Element* oglindita = teste::Elementul(c, s[1]["noi"][0]);
        ASSERT_NE(oglindita, nullptr);
        EXPECT_NEAR(oglindita->inceput.y, 40.0 - grinda_y, 1e-9);
        if (copie) {
            EXPECT_EQ(Original(c, casa::kStalp).pozitie, inainte);
        }
    }
}

// Proposed in the chat on the selection, approved after the user selected something else: the copy is of what
// was selected when it was proposed.
TEST(ModificaCopieri, SelectiaDinPropunere) {
    teste::CasaDeModificat c;
    ASSERT_TRUE(c.gazda.UtilizatorulSelecteaza({teste::Neig(casa::kStalp)}));
    const rapidjson::Document propus =
        c.ModificaJson(Cerere(R"({"tip":"copiaza","dx":3,"selectia":true})", R"("acord":"chat")"));
    ASSERT_TRUE(propus.HasMember("propunere"));
    ASSERT_TRUE(c.gazda.UtilizatorulSelecteaza({teste::Neig(casa::kPereteParterV)}));
    const rapidjson::Document r =
        c.ModificaJson(std::string(R"({"propunere":")") + propus["propunere"].GetString() + "\"}");
    ASSERT_EQ(r["erori"].Size(), 0u);
    const auto noi = NoiiCopiei(c, r["schimbari"][0]);
    ASSERT_EQ(noi.size(), 1u);
    ASSERT_NE(noi[0], nullptr);
    EXPECT_EQ(noi[0]->tip, simulata::TipElement::Stalp);
}

}  // namespace
