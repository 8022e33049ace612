// New rooms ("incapere"), by their contour or found by the host from the walls around a point, and the search
// of a story's rooms by name or number.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "Modifica.hpp"
#include "jurnal/Rapoarte.hpp"
#include "modelare/incaperi/IncaperileEtajului.hpp"
#include "text/Text.hpp"

namespace {

using namespace std::chrono_literals;
using teste::Cerere;
using teste::Elementul;
using teste::Json;

// The outline's corners sorted, to the millimetre.
std::vector<std::pair<long, long>> ColturileZonei(const std::vector<simulata::Punct>& contur) {
    std::vector<std::pair<long, long>> colturi;
    for (const simulata::Punct& p : contur) colturi.emplace_back(std::lround(p.x * 1000), std::lround(p.y * 1000));
    std::sort(colturi.begin(), colturi.end());
    return colturi;
}

// The reports the add-on queued since the last call: "loc|tip|mesaj".
std::vector<std::string> Rapoarte() {
    std::vector<std::string> rapoarte;
    legatura::RaportEroare raport;
    while (legatura::IaUrmatorulRaport(raport)) rapoarte.push_back(raport.loc + "|" + raport.tip + "|" + raport.mesaj);
    return rapoarte;
}

int CateApeluri(const simulata::Gazda& gazda, std::string_view operatie) {
    const auto jurnal = gazda.Jurnalul();
    return static_cast<int>(std::count_if(jurnal.begin(), jurnal.end(), [&](const simulata::ApelJurnalizat& apel) {
        return apel.operatie == operatie;
    }));
}

TEST(Incapere, RefuzuriSiDescrieri) {
    teste::CasaDeModificat casa;
    const simulata::Model inainte = casa.gazda.Modelul();
    const std::string u255(255, 'a'), u256(256, 'a'), n31(31, '1'), n32(32, '1');
    const std::pair<std::string, std::string> refuzuri[] = {
        {R"({"tip":"incapere","nume":"Baie","punct":[[2,3]]})", "dă `puncte`: colțurile conturului, în metri, [[x, y], ...]"},
        {R"({"tip":"incapere","nume":"Baie"})", "dă `puncte`: colțurile conturului, în metri, [[x, y], ...]"},
        {R"({"tip":"incapere","nume":"Baie","puncte":5,"punct":[2,3]})",
         "dă `puncte`: colțurile conturului, în metri, [[x, y], ...]"},
        {R"({"tip":"incapere","nume":"Baie","puncte":[[0,0],[1,1],[2,2]]})",
         "conturul nu are arie (colțurile sunt pe o linie?)"},
        {R"({"tip":"incapere","nume":"Baie","punct":[100000.5,0]})", "coordonatele nu arată a metri"},
        {R"({"tip":"incapere","punct":[2,3]})", "la încăpere dai `nume` (de pildă „Dormitor”)"},
        {R"({"tip":"incapere","nume":"","punct":[2,3]})", "la încăpere dai `nume` (de pildă „Dormitor”)"},
        {R"({"tip":"incapere","nume":")" + u256 + R"(","punct":[2,3]})", "numele e prea lung"},
        {R"({"tip":"incapere","nume":"Baie","numar":")" + n32 + R"(","punct":[2,3]})", "numărul e prea lung"},
        {R"({"tip":"incapere","nume":"Baie","punct":[2,3],"inaltime":100.5})", "înălțimea nu arată a metri"},
        {R"({"tip":"incapere","nume":"Baie","punct":[2,3],"inaltime":-0.1})", "înălțimea nu arată a metri"},
        {R"({"tip":"incapere","nume":"Baie","punct":[2,3],"etaj":7})", "etajul 7 nu există în model"},
    };
    for (const auto& [operatie, eroare] : refuzuri)
        EXPECT_EQ(casa.Modifica(Cerere(operatie)), "eroare: operatia 1: " + eroare + "; nu s-a modificat nimic")
            << operatie;
    EXPECT_EQ(casa.gazda.Modelul(), inainte);

    const std::pair<std::string, std::string> descrieri[] = {
        {R"({"tip":"incapere","nume":"Baie","punct":[2,3]})",
         "Încăpere nouă, etajul 0: „Baie”, conturul după pereți, din punctul (2.00; 3.00)"},
        {R"({"tip":"incapere","nume":"Baie","numar":"12A","puncte":[[0,0],[4,0],[4,3]],"punct":[2,3]})",
         "Încăpere nouă, etajul 0: 12A „Baie”, 6.00 m² (3 colțuri)"},
        {R"({"tip":"incapere","nume":"Baie","numar":12,"punct":[2,3],"etaj":1})",
         "Încăpere nouă, etajul 1: „Baie”, conturul după pereți, din punctul (2.00; 3.00)"},
        {R"({"tip":"incapere","nume":")" + u255 + R"(","numar":")" + n31 + R"(","punct":[2,3]})",
         "Încăpere nouă, etajul 0: " + n31 + " „" + u255 + "”, conturul după pereți, din punctul (2.00; 3.00)"},
    };
    for (const auto& [operatie, descriere] : descrieri) {
        casa.Raspunde(false);
        casa.Modifica(Cerere(operatie));
        EXPECT_NE(casa.UltimulDialog().find(descriere), std::string::npos) << casa.UltimulDialog();
    }
}

// By its contour: a hand-drawn zone of exactly that shape, placed at the mean of its corners, even for an L
// whose mean lies outside it; by a point: an automatic zone with the inner faces of the walls around it. The
// environment flag is off for the creation and on again after it; one Undo takes both back.
TEST(Incapere, DupaConturSiDupaPunct) {
    teste::CasaDeModificat casa;
    const simulata::Model inainte = casa.gazda.Modelul();
    ASSERT_TRUE(casa.gazda.IndicatorulZonelor());
    casa.gazda.GolesteJurnalul();
    casa.Raspunde(true);
    const rapidjson::Document r = Json(casa.Modifica(Cerere(
        R"({"tip":"incapere","nume":"Terasă","numar":"T1","puncte":[[20,0],[24,0],[24,1],[21,1],[21,4],[20,4]],"inaltime":2.7},)"
        R"({"tip":"incapere","nume":"Living nou","punct":[2,2]})")));
    ASSERT_TRUE(r.IsObject());
    ASSERT_EQ(r["erori"].Size(), 0u);
    const simulata::Element* terasa = Elementul(casa, r["schimbari"][0]["guid"]);
    ASSERT_NE(terasa, nullptr);
    EXPECT_EQ(terasa->nume.InUtf8(), "Terasă");
    EXPECT_EQ(terasa->numar.InUtf8(), "T1");
    EXPECT_EQ(terasa->inaltime, 2.7);
    EXPECT_EQ(terasa->legatura_sus, 0);
    EXPECT_FALSE(terasa->tipizate.Ale<simulata::CampuriZona>().automata_citit());
    EXPECT_EQ(ColturileZonei(terasa->contur), ColturileZonei({{20, 0}, {24, 0}, {24, 1}, {21, 1}, {21, 4}, {20, 4}}));
    const auto punct_terasa = terasa->tipizate.Ale<simulata::CampuriZona>().punct_citit();
    EXPECT_NEAR(punct_terasa.x, (20 + 24 + 24 + 21 + 21 + 20) / 6.0, 1e-12);
    EXPECT_NEAR(punct_terasa.y, (0 + 0 + 1 + 1 + 4 + 4) / 6.0, 1e-12);

    const simulata::Element* living = Elementul(casa, r["schimbari"][1]["guid"]);
    ASSERT_NE(living, nullptr);
    EXPECT_EQ(living->nume.InUtf8(), "Living nou") << "named by the record: the flag was off";
    EXPECT_TRUE(living->tipizate.Ale<simulata::CampuriZona>().automata_citit());
    EXPECT_EQ(ColturileZonei(living->contur), ColturileZonei({{0.3, 0.3}, {6.0, 0.3}, {6.0, 4.5}, {0.3, 4.5}}));
    EXPECT_TRUE(casa.gazda.IndicatorulZonelor()) << "on again";
    EXPECT_EQ(CateApeluri(casa.gazda, "SchimbaIndicatorulZonelor"), 4);
    EXPECT_EQ(CateApeluri(casa.gazda, "ComandaEtajului"), 0) << "the story in view is the room's";

    ASSERT_TRUE(casa.gazda.Anuleaza());
    EXPECT_EQ(teste::ModelulSalvat(casa.gazda.Modelul()), teste::ModelulSalvat(inainte));
}

// A point no walls close around: the host's warning is answered by the guard, the operation fails with the
// code's text, two reports are made, the flag is back on and nothing is left.
TEST(Incapere, FaraConturInchis) {
    teste::CasaDeModificat casa;
    casa.gazda.LimitaDialogurilorGazdei(10s);  // a missing guard would show as a wait of 10 s and a cancel
    Rapoarte();
    const std::size_t elemente = casa.gazda.Modelul().elemente.Numar();
    casa.gazda.GolesteJurnalul();
    const auto inceput = std::chrono::steady_clock::now();
    casa.Raspunde(true);
    const rapidjson::Document r = Json(casa.Modifica(Cerere(R"({"tip":"incapere","nume":"Curte","punct":[20,20]})")));
    EXPECT_LT(std::chrono::steady_clock::now() - inceput, 5s) << "answered by the guard";
    ASSERT_TRUE(r.IsObject());
    ASSERT_EQ(r["erori"].Size(), 1u);
    EXPECT_STREQ(r["erori"][0].GetString(), "operatia 1: cod -2130313102");
    EXPECT_EQ(casa.gazda.Modelul().elemente.Numar(), elemente);
    const auto dialoguri = casa.gazda.DialogurileGazdei();
    ASSERT_FALSE(dialoguri.empty());
    EXPECT_EQ(dialoguri.back().apasat, u"OK");
    EXPECT_EQ(Rapoarte(), (std::vector<std::string>{
                              "modifica.incapere|fara contur inchis|punctul incaperii nu e inconjurat de pereti",
                              "modifica.incapere|GSErrCode -2130313102|ACAPI_Element_Create a refuzat incaperea"}));
    EXPECT_TRUE(casa.gazda.IndicatorulZonelor());
    EXPECT_EQ(CateApeluri(casa.gazda, "SchimbaIndicatorulZonelor"), 2);
}

// With the flag off before, it is never touched.
TEST(Incapere, IndicatorulOpritNuEAtins) {
    teste::CasaDeModificat casa;
    casa.gazda.PuneIndicatorulZonelor(false);
    casa.gazda.GolesteJurnalul();
    casa.Raspunde(true);
    const rapidjson::Document r = Json(casa.Modifica(Cerere(R"({"tip":"incapere","nume":"Birou 2","punct":[8,6]})")));
    ASSERT_TRUE(r.IsObject());
    EXPECT_EQ(r["erori"].Size(), 0u);
    EXPECT_FALSE(casa.gazda.IndicatorulZonelor());
    EXPECT_EQ(CateApeluri(casa.gazda, "SchimbaIndicatorulZonelor"), 0);
}

// A room from a point on another story: that story is made current for the creation and the one in view again
// after it; a contour room never switches.
TEST(Incapere, AltEtajComutaDoarDupaPunct) {
    teste::CasaDeModificat casa;
    ASSERT_EQ(casa.gazda.Modelul().etaj_curent, 0);
    casa.gazda.GolesteJurnalul();
    casa.Raspunde(true);
    const rapidjson::Document r = Json(casa.Modifica(Cerere(
        R"({"tip":"incapere","nume":"Hol sus","punct":[1,4],"etaj":1},)"
        R"({"tip":"incapere","nume":"Balcon","puncte":[[0,-2],[3,-2],[3,0],[0,0]],"etaj":1})")));
    ASSERT_TRUE(r.IsObject());
    ASSERT_EQ(r["erori"].Size(), 0u);
    const simulata::Element* hol = Elementul(casa, r["schimbari"][0]["guid"]);
    ASSERT_NE(hol, nullptr);
    EXPECT_EQ(hol->etaj, 1);
    EXPECT_EQ(ColturileZonei(hol->contur),
              ColturileZonei({{0.3, 3.4}, {6.0, 3.4}, {6.0, 6.0}, {3.1, 6.0}, {3.1, 4.5}, {0.3, 4.5}}));
    EXPECT_EQ(casa.gazda.Modelul().etaj_curent, 0);
    std::vector<std::string> comenzi;
    for (const auto& apel : casa.gazda.Jurnalul())
        if (apel.operatie == "ComandaEtajului") comenzi.push_back(apel.argumente);
    ASSERT_EQ(comenzi.size(), 2u) << "to story 1 and back, for the point room only";
}

// A project of an older version: the host refuses the zone, and the operation's text says what to do instead.
TEST(Incapere, ProiectDinVersiuneVeche) {
    teste::CasaDeModificat casa;
    casa.gazda.DinVersiuneVeche(true);
    casa.Raspunde(true);
    const rapidjson::Document r = Json(casa.Modifica(Cerere(R"({"tip":"incapere","nume":"Baie","punct":[2,2]})")));
    ASSERT_TRUE(r.IsObject());
    ASSERT_EQ(r["erori"].Size(), 1u);
    EXPECT_STREQ(r["erori"][0].GetString(),
                 "operatia 1: Archicad a refuzat încăperea nouă. Se întâmplă în proiectele aduse din versiuni mai "
                 "vechi de Archicad (într-un proiect nou merge); spune-i omului s-o deseneze cu unealta Zonă, iar tu "
                 "poți apoi să-i pui numele și numărul (operația `zona`)");
    EXPECT_TRUE(casa.gazda.IndicatorulZonelor());
}

// The host's warning answered, yet the host made the zone (here its warning comes before it runs): the zone
// does not stay, and the operation fails as for no closed outline.
TEST(Incapere, ZonaFacutaDupaAvertismentEStearsa) {
    teste::CasaDeModificat casa;
    const std::size_t elemente = casa.gazda.Modelul().elemente.Numar();
    casa.gazda.ArataDialogLaApel(api::IdOperatie::CreeazaElementul, {u"Warning!", u"No closed polygon", {u"OK"}}, 10s);
    casa.Raspunde(true);
    const rapidjson::Document r = Json(casa.Modifica(Cerere(R"({"tip":"incapere","nume":"Baie","punct":[2,2]})")));
    ASSERT_TRUE(r.IsObject());
    ASSERT_EQ(r["erori"].Size(), 1u);
    EXPECT_STREQ(r["erori"][0].GetString(), "operatia 1: cod -2130313102");
    EXPECT_EQ(casa.gazda.Modelul().elemente.Numar(), elemente);
    EXPECT_EQ(CateApeluri(casa.gazda, "StergeElementele"), 1);
}

// The even-odd rule on an L (its notch outside), an empty outline, and the room's overload alike.
TEST(EstePunctulInContur, RegulaParImpar) {
    const std::vector<API_Coord> l{{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}};
    modelare::IncapereCitita incapere;
    incapere.contur = l;
    const std::pair<API_Coord, bool> cazuri[] = {
        {{0.5, 0.5}, true}, {{3, 0.5}, true}, {{0.5, 2.5}, true}, {{2, 2}, false}, {{5, 0.5}, false}, {{-1, 1}, false}};
    for (const auto& [punct, inauntru] : cazuri) {
        EXPECT_EQ(modelare::EstePunctulInContur(punct, l), inauntru) << punct.x << ", " << punct.y;
        EXPECT_EQ(modelare::EstePunctulInContur(punct, incapere), inauntru);
    }
    EXPECT_FALSE(modelare::EstePunctulInContur(API_Coord{0, 0}, std::vector<API_Coord>{}));
    EXPECT_FALSE(modelare::EstePunctulInContur(API_Coord{0, 0}, modelare::IncapereCitita{}));
}

TEST(ScoateDiacriticele, CheiaNumelui) {
    const std::pair<std::string, std::string> cazuri[] = {
        {"Bucătărie", "bucatarie"}, {"BUCĂTĂRIE", "bucatarie"}, {"  Bucătărie  ", "bucatarie"},
        {"Camera  2", "camera 2"},  {"ÎȘȚÂ şţŞŢ", "ista stst"},   {"Ölçü", "Ölçü"},
        {"", ""},                   {"   ", ""},
    };
    for (const auto& [text, cheie] : cazuri) EXPECT_EQ(modelare::ScoateDiacriticele(text), cheie) << text;
}

// Finding a room by its name or number, ignoring case, diacritics and extra spaces.
TEST(GasesteIncaperea, NumeSiNumereIertatoare) {
    teste::CasaDeModificat casa;
    modelare::IncapereCitita gasita;
    for (const char* text : {"bucătărie", "BUCĂTĂRIE", "Bucatarie", " Bucătărie ", "002"}) {
        EXPECT_EQ(modelare::GasesteIncaperea(0, text, gasita), "") << text;
        EXPECT_EQ(gasita.nume, "Bucătărie");
    }
    EXPECT_EQ(gasita.numar, "002");
    EXPECT_TRUE(gasita.manuala);
    EXPECT_EQ(modelare::GasesteIncaperea(0, "Baie", gasita), "");
    EXPECT_EQ(gasita.contur.size(), 4u);
    EXPECT_NEAR(gasita.arie, 2.7 * 3.05, 1e-9);
    EXPECT_NEAR(gasita.punct.x, 1.65, 1e-12) << "a hand-drawn zone's position";
    EXPECT_EQ(modelare::GasesteIncaperea(0, "Dormitor", gasita),
              "pe etajul 0 nu e încăperea „Dormitor” (sunt: Living, Bucătărie, Baie, Hol, Birou)");
    EXPECT_EQ(modelare::GasesteIncaperea(5, "Baie", gasita), "pe etajul 5 nu e încăperea „Baie” (nicio încăpere)");
}

// A text that is one zone's name and another's number finds both; the list of names is cut after 300 bytes on a
// whole character; two spaces find a name with one.
TEST(GasesteIncaperea, DeDouaOriSiListaTaiata) {
    teste::CasaDeModificat casa;
    simulata::Model model = casa.gazda.Modelul();
    std::vector<std::string> nume;
    int k = 0;
    std::vector<GS::Guid> zone;
    for (const simulata::Element& e : model.elemente)
        if (e.tip == simulata::TipElement::Zona && e.etaj == 0) zone.push_back(e.guid);
    for (const GS::Guid& guid : zone) {
        simulata::Element& e = *model.elemente.Gaseste(guid);
        // Names of 2-byte letters, so that byte 300 falls inside one.
        nume.push_back(k == 0 ? "Camera 2" : k == 1 ? "12" : std::string(99, 'x') + "ă" + std::to_string(k));
        e.nume = GS::UniString::DinUtf8(nume.back());
        e.numar = GS::UniString::DinUtf8(k == 0 ? "12" : "");
        ++k;
    }
    casa.gazda.DeschideModelul(model);
    modelare::IncapereCitita gasita;
    EXPECT_EQ(modelare::GasesteIncaperea(0, "12", gasita), "pe etajul 0 sunt 2 încăperi „12”: dă numărul uneia");
    EXPECT_EQ(modelare::GasesteIncaperea(0, "camera  2", gasita), "");
    EXPECT_EQ(gasita.nume, "Camera 2");
    const std::string mesaj = modelare::GasesteIncaperea(0, "Nicaieri", gasita);
    std::string lista;
    for (const std::string& n : nume) lista += (lista.empty() ? "" : ", ") + n;
    ASSERT_GT(lista.size(), 300u);
    const std::string taiata = platforma::TaieUtf8(lista, 300);
    EXPECT_EQ(mesaj, "pe etajul 0 nu e încăperea „Nicaieri” (sunt: " + taiata + ")");
    EXPECT_GE(taiata.size(), 299u);
    EXPECT_EQ(lista.compare(0, taiata.size(), taiata), 0);
    EXPECT_NE(static_cast<unsigned char>(lista[taiata.size()]) & 0xC0, 0x80) << "cut on a whole character";
}

}  // namespace
