// The story, element-list and wall-under-a-point readers against the stand-in host: the sample house, and small
// models where an edge needs one.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "Api/ApelSelectie.hpp"
#include "Comun/Gazda/Casa.hpp"
#include "Comun/Json.hpp"
#include "Perete.hpp"
#include "Simulata/GuidNou.hpp"
#include "json/CitireOperatie.hpp"
#include "model/SchimbaEtajulCurent.hpp"
#include "model/CitesteEtajul.hpp"
#include "model/CitesteListaElemente.hpp"
#include "modelare/noi/GasestePeretelePrinPunct.hpp"

namespace {

using teste::Json;
using api::IdOperatie;

// GUIDs of the sample house.
const std::string kPereteParterV = "86612C3B-D9CE-5ACF-B116-917C50E07AC9";  // (0,0)-(0,8), story 0
// It stands above the ground-floor north wall on the same line in plan, so the point (5, 8.1)
// finds one or the other depending on the story alone.
const std::string kPereteEtajN = "39DC064A-2F74-5AF2-96CC-514E84CB9B9A";    // (0,8)-(10,8), story 1
// Drawn from right to left, which matters for distances: they are measured from the wall's start
// at x = 9.7, not from its left end.
const std::string kPereteInteriorParter = "189F3442-41FE-50B4-B409-07D140EDD989";  // (9.7,4.5)-(0.3,4.5)
const std::string kUsaParter = "F1DC612F-D9E4-5670-BD93-0AEC8DAA8C5C";

API_Neig Neig(const std::string& guid) {
    API_Neig neig;
    neig.guid.DinText(guid);
    return neig;
}

std::string Guid(const API_Guid& guid) { return guid.InText(); }

// The story `etaj` names, read as an operation reads it, then looked up.
std::string EtajulCerut(const rapidjson::Value& obiect, short& etaj) {
    // Reading records what the JSON holds and the lookup decides whether such a story exists. The
    // text returned comes from the lookup alone, so a wrong type shows up as the current story
    // rather than as an error.
    citire::NumarDeEtaj cerut;
    comenzi::CitireOperatie(obiect).Etaj("etaj", cerut);
    return modelare::CitesteEtajul(cerut, etaj);
}

// The elements `selectia` and `guiduri` name, read, then looked up.
std::string ElementeleCerute(const rapidjson::Value& obiect, std::vector<API_Elem_Head>& elemente) {
    // The lookup appends to `elemente` and does not clear it, so callers wanting a fresh result
    // pass an empty list.
    return modelare::GasesteElementele(modelare::CitesteElementeleNumite(obiect), elemente);
}

TEST(CitesteEtajul, UnNumarTrebuieSaFieEtajAlProiectului) {
    teste::Casa g;  // stories 0 and 1, the current one 0
    struct Caz {
        std::string json, eroare;
        short etaj;
    };
    // A value that is not a number, or is missing, means the current story, here 0. A number must
    // match a story exactly, and on failure the caller's 7 stays. Range has to be judged before
    // narrowing to 16 bits: −65535 would otherwise turn into story 1, which exists.
    const std::vector<Caz> cazuri = {
        {R"({"etaj":1})", "", 1},
        {R"({"etaj":0})", "", 0},
        {R"({"etaj":"1"})", "", 0},
        {R"({"etaj":null})", "", 0},
        {R"({})", "", 0},
        {R"({"etaj":99})", "etajul 99 nu există în model", 7},
        {R"({"etaj":65536})", "etajul 65536 nu există în model", 7},  // not story 0 once narrowed
        {R"({"etaj":-65535})", "etajul -65535 nu există în model", 7},
        // Any other number is no story: never the current one, whatever its width or form.
        {R"({"etaj":2.0})", "etajul 2.0 nu există în model", 7},
        {R"({"etaj":4294967296})", "etajul 4294967296 nu există în model", 7},
    };
    for (const Caz& caz : cazuri) {
        // Reset for each row to a number that is no story of the house, so an untouched output can
        // be told from one that was written.
        short etaj = 7;
        EXPECT_EQ(EtajulCerut(Json(caz.json), etaj), caz.eroare) << caz.json;
        EXPECT_EQ(etaj, caz.etaj) << caz.json;
    }
    EXPECT_EQ(modelare::ListeazaEtajele(), (std::vector<short>{0, 1}));
    // With story 1 current, the text "0" must give 1. Together with the "1" row above, which gave
    // 0, this shows that digits inside a text are not parsed as a story.
    ASSERT_EQ(modelare::SchimbaEtajulCurent(1), NoError);
    short etaj = 0;
    EXPECT_EQ(EtajulCerut(Json(R"({"etaj":"0"})"), etaj), "");
    EXPECT_EQ(etaj, 1) << "the host's current story";
}

TEST(CitesteEtajul, GazdaCareRefuzaEtajele) {
    teste::Casa g;
    short etaj = 7;
    // An imposed code covers one call, so it is set again before each reading. When the stories
    // cannot be read, a missing `etaj` raises no error and writes nothing, while a number cannot
    // be confirmed and is reported as not existing.
    g.gazda.ImpuneCodul(IdOperatie::CitesteSetarileEtajelor, 1, api::kRefuzat);
    EXPECT_EQ(EtajulCerut(Json("{}"), etaj), "");
    EXPECT_EQ(etaj, 7) << "the caller's story stays";
    g.gazda.ImpuneCodul(IdOperatie::CitesteSetarileEtajelor, 1, api::kRefuzat);
    EXPECT_EQ(EtajulCerut(Json(R"({"etaj":1})"), etaj), "etajul 1 nu există în model");
    g.gazda.ImpuneCodul(IdOperatie::CitesteSetarileEtajelor, 1, api::kRefuzat);
    EXPECT_TRUE(modelare::ListeazaEtajele().empty());
}

TEST(ElementeleNumite, SelectiaApoiGuiduriFiecareOData) {
    teste::Casa g;
    // The order of selection is the order expected in the result, ahead of the elements named by
    // GUID.
    ASSERT_TRUE(g.gazda.UtilizatorulSelecteaza({Neig(kPereteParterV), Neig(teste::casa::kPereteParterN), Neig(kUsaParter)}));

    std::vector<API_Elem_Head> elemente;
    // The same wall again, in lower case: the host reads either case, and it is one element.
    std::string litere_mici = teste::casa::kPereteParterN;
    // Going through `unsigned char` is required: `std::tolower` has undefined behaviour for
    // negative values other than EOF.
    for (char& c : litere_mici) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    ASSERT_EQ(ElementeleCerute(
                  Json(R"({"selectia":true,"guiduri":[")" + litere_mici + R"(",")" + kPereteEtajN + R"("]})"), elemente),
              "");
    // Three selected plus two named makes five, less the wall named again in lower case: four.
    ASSERT_EQ(elemente.size(), 4u);
    EXPECT_EQ(Guid(elemente[0].guid), kPereteParterV);
    EXPECT_EQ(elemente[0].typeID, API_WallID);
    EXPECT_EQ(Guid(elemente[2].guid), kUsaParter);
    EXPECT_EQ(elemente[2].typeID, API_DoorID);
    EXPECT_EQ(Guid(elemente[3].guid), kPereteEtajN);
    // The story comes from the host's header for the element, since the request carried just a
    // GUID.
    EXPECT_EQ(elemente[3].floorInd, 1);

    struct Caz {
        std::string json, eroare;
        std::size_t numar;
    };
    // One message serves all the ways of naming nothing: `selectia` counts when it is the boolean
    // true, and `guiduri` when it is an array.
    const std::string nimic =
        "dai `guiduri` (din kervo_archicad_elemente / schimbari) sau `selectia`: true, cu ceva selectat";
    // An error does not roll the list back: with a door followed by the number 5, the door has
    // already been added and the size is 1. Callers must not take a filled list as a sign of
    // success.
    const std::vector<Caz> cazuri = {
        {R"({"selectia":"da"})", nimic, 0},
        {R"({"selectia":false,"guiduri":"x"})", nimic, 0},
        {R"({"guiduri":[5]})", "`guiduri` sunt texte", 0},
        {R"({"guiduri":[")" + kUsaParter + R"(",5]})", "`guiduri` sunt texte", 1},
        {R"({"guiduri":["abc"]})", "elementul abc nu există în model", 0},
        {R"({"guiduri":["00000000-1111-2222-3333-444444444444"]})",
         "elementul 00000000-1111-2222-3333-444444444444 nu există în model", 0},
        {R"({"selectia":true})", "", 3},
    };
    for (const Caz& caz : cazuri) {
        std::vector<API_Elem_Head> lista;
        EXPECT_EQ(ElementeleCerute(Json(caz.json), lista), caz.eroare) << caz.json;
        EXPECT_EQ(lista.size(), caz.numar) << caz.json;
    }
}

TEST(ElementeleNumite, GazdaCareRefuzaSelectiaSauUnElement) {
    teste::Casa g;
    ASSERT_TRUE(g.gazda.UtilizatorulSelecteaza({Neig(kPereteParterV), Neig(kUsaParter)}));
    std::vector<API_Elem_Head> elemente;
    // Failing to read the selection is not an error in itself, and the GUIDs in the same request
    // are still looked up.
    g.gazda.ImpuneCodul(IdOperatie::CitesteSelectia, 1, api::kRefuzat);
    EXPECT_EQ(ElementeleCerute(Json(R"({"selectia":true,"guiduri":[")" + kPereteEtajN + R"("]})"),
                                             elemente),
              "");
    EXPECT_EQ(elemente.size(), 1u) << "a refused selection adds nothing";

    elemente.clear();
    // The second header read is the door's. An element named by the caller but not given by the
    // host is an error that quotes its GUID, unlike a selected one, which is dropped silently in
    // the next check.
    g.gazda.ImpuneCodul(IdOperatie::AntetElement, 2, api::kRefuzat);
    EXPECT_EQ(ElementeleCerute(
                  Json(R"({"guiduri":[")" + kPereteEtajN + R"(",")" + kUsaParter + R"("]})"), elemente),
              "elementul " + kUsaParter + " nu există în model");
    // A selected element the host does not give is left out.
    elemente.clear();
    g.gazda.ImpuneCodul(IdOperatie::AntetElement, 1, api::kRefuzat);
    EXPECT_EQ(ElementeleCerute(Json(R"({"selectia":true})"), elemente), "");
    ASSERT_EQ(elemente.size(), 1u);
    EXPECT_EQ(Guid(elemente[0].guid), kUsaParter);
}

TEST(ElementeleNumite, CelMult500DeElemente) {
    teste::AddOnInGazda g;
    simulata::Model model = simulata::ProiectNou();
    std::string guiduri;
    // One wall more than the limit, spaced 1 m apart, with the quoted GUIDs joined by commas so
    // that the last entry can be cut off by its comma.
    for (int i = 0; i < 501; ++i) {
        simulata::Element perete = teste::Perete(i, 0, i, 1, 0.2);
        guiduri += (i ? ",\"" : "\"") + perete.guid.InText() + "\"";
        model.elemente.Adauga(perete);
    }
    g.gazda.DeschideModelul(model);
    std::vector<API_Elem_Head> elemente;
    EXPECT_EQ(ElementeleCerute(Json("{\"guiduri\":[" + guiduri + "]}"), elemente),
              "cel mult 500 de elemente o dată");
    // The limit is noticed after the 501st element is added, so the list is one over when the
    // error comes back.
    EXPECT_EQ(elemente.size(), 501u);
    // 500, the last one listed twice: accepted.
    const std::string cinci_sute = guiduri.substr(0, guiduri.rfind(','));
    elemente.clear();
    // The text holds 501 entries but 500 different elements. Duplicates are dropped before
    // counting, so this is within the limit.
    EXPECT_EQ(ElementeleCerute(
                  Json("{\"guiduri\":[" + cinci_sute + "," + cinci_sute.substr(cinci_sute.rfind(',') + 1) + "]}"),
                  elemente),
              "");
    EXPECT_EQ(elemente.size(), 500u);
    // What the caller had in the list counts too.
    elemente.resize(1);
    // The wall kept in the list is also the first of the 500 named. The request is refused all the
    // same, so entries the caller already had count towards the limit without being matched
    // against the new ones: 1 + 500 = 501.
    EXPECT_EQ(ElementeleCerute(Json("{\"guiduri\":[" + cinci_sute + "]}"), elemente),
              "cel mult 500 de elemente o dată");
}

TEST(GasestePeretelePrinPunct, InCasaPeEtajulCerut) {
    teste::Casa g;
    struct Caz {
        std::string json, eroare, perete;
        double distanta;
    };
    // The distance runs along the wall from its start to the foot of the point: 2.0 on the wall
    // from (0,0) at y = 2, and 9.7 − 5 = 4.7 on the inner wall. Being 0.1 m off the line does not
    // change it. `punct` must be a list of points, so a bare pair is refused.
    const std::vector<Caz> cazuri = {
        {R"({"punct":[[5,8.1]]})", "", teste::casa::kPereteParterN, 5.0},
        {R"({"punct":[[5,8.1]],"etaj":1})", "", kPereteEtajN, 5.0},
        {R"({"punct":[[0.1,2]]})", "", kPereteParterV, 2.0},
        {R"({"punct":[[5,4.5]]})", "", kPereteInteriorParter, 4.7},
        {R"({"punct":[[5,2]]})", "", "", 0},
        {R"({"punct":[5,8]})", "dai `punct`: [[x, y]] în metri", "", 0},
        {R"({"punct":[[5,8]],"etaj":3})", "etajul 3 nu există în model", "", 0},
    };
    for (const Caz& caz : cazuri) {
        API_Guid perete;
        double distanta = -1;
        const std::string eroare = modelare::GasestePeretelePrinPunct(Json(caz.json), perete, distanta);
        // Both texts empty marks the row where no wall is expected. The message is written out for
        // the point (5, 2), so another such row would need its own text.
        if (caz.perete.empty() && caz.eroare.empty()) {
            EXPECT_EQ(eroare, "pe etajul 0 niciun perete drept nu trece prin punctul (5,00; 2,00)");
            continue;
        }
        EXPECT_EQ(eroare, caz.eroare) << caz.json;
        if (!caz.perete.empty()) {
            EXPECT_EQ(Guid(perete), caz.perete) << caz.json;
            EXPECT_NEAR(distanta, caz.distanta, 1e-9) << caz.json;
        }
    }
}

TEST(GasestePeretelePrinPunct, CapeteGrosimeSiOrdine) {
    teste::AddOnInGazda g;
    simulata::Model model = simulata::ProiectNou();
    model.etaje.push_back({1, 3.0, GS::UniString(u"Etaj 1")});
    // Under the point (2, 0.2) but never chosen: polygonal, curved, of another story, of no length.
    model.elemente.Adauga(teste::Perete(0, 0.2, 4, 0.2, 0.3, 0, R"({"geometrie":2})"));
    // Each of these walls differs from an acceptable one in a single property, and each passes
    // through the point at distance 0. Losing one of the filters would make that wall win over the
    // two real candidates 0.2 m away.
    model.elemente.Adauga(teste::Perete(0, 0.2, 4, 0.2, 0.3, 0, R"({"arc_rad":0.5})"));
    model.elemente.Adauga(teste::Perete(0, 0.2, 4, 0.2, 0.3, 1));
    model.elemente.Adauga(teste::Perete(2, 0.2, 2, 0.2, 0.3));
    const simulata::Element jos = teste::Perete(0, 0, 4, 0, 0.3);
    // Drawn from right to left so that the distance check can tell the wall's start from its left
    // end.
    const simulata::Element sus = teste::Perete(4, 0.4, 0, 0.4, 0.3);
    model.elemente.Adauga(jos);
    model.elemente.Adauga(sus);
    g.gazda.DeschideModelul(model);

    API_Guid perete;
    double distanta = 0;
    // Both at 0.2 m: the first the host lists wins.
    ASSERT_EQ(modelare::GasestePeretelePrinPunct(Json(R"({"punct":[[2,0.2]]})"), perete, distanta), "");
    EXPECT_EQ(perete, jos.guid);
    EXPECT_NEAR(distanta, 2.0, 1e-12);
    // Six is the four excluded walls plus the two candidates, the one on the other story included.
    // The count must be checked after this first search, since later searches add to it.
    EXPECT_EQ(g.gazda.NumarApeluri(IdOperatie::CitesteElementul), 6) << "every wall read once";
    // Nearer the upper wall, whose start is at x = 4.
    ASSERT_EQ(modelare::GasestePeretelePrinPunct(Json(R"({"punct":[[1,0.3]]})"), perete, distanta), "");
    // The point is 0.1 m from the upper wall and 0.3 m from the lower one. Both are within reach,
    // so the nearer wins over the order of listing; the distance is 4 − 1 = 3.
    EXPECT_EQ(perete, sus.guid);
    EXPECT_NEAR(distanta, 3.0, 1e-12);
    // The wall's ends count; beyond them the wall is not under the point.
    ASSERT_EQ(modelare::GasestePeretelePrinPunct(Json(R"({"punct":[[4,-0.1]]})"), perete, distanta), "");
    EXPECT_EQ(perete, jos.guid);
    EXPECT_NEAR(distanta, 4.0, 1e-12);
    // One millimetre past the end is enough to lose the wall. The message rounds to two decimals,
    // so it shows 4,00.
    EXPECT_EQ(modelare::GasestePeretelePrinPunct(Json(R"({"punct":[[4.001,-0.1]]})"), perete, distanta),
              "pe etajul 0 niciun perete drept nu trece prin punctul (4,00; -0,10)");
    // Exactly the thickness and 5 cm away still counts, a little further does not.
    const double margine = 0.3 + 0.05;
    rapidjson::Document exact = Json(R"({"punct":[[2,0]]})");
    exact["punct"][0][1].SetDouble(-margine);
    ASSERT_EQ(modelare::GasestePeretelePrinPunct(exact, perete, distanta), "");
    EXPECT_EQ(perete, jos.guid);
    exact["punct"][0][1].SetDouble(-margine - 1e-9);
    EXPECT_NE(modelare::GasestePeretelePrinPunct(exact, perete, distanta), "");
}

TEST(GasestePeretelePrinPunct, GazdaCareRefuza) {
    teste::AddOnInGazda g;
    simulata::Model model = simulata::ProiectNou();
    // The point (2, 0) lies on this wall's axis and 0.1 m from the second wall's. Both are within
    // reach and this one normally wins, so getting the second one proves that the first was
    // skipped.
    const simulata::Element primul = teste::Perete(0, 0, 4, 0, 0.3);
    const simulata::Element al_doilea = teste::Perete(0, 0.1, 4, 0.1, 0.3);
    model.elemente.Adauga(primul);
    model.elemente.Adauga(al_doilea);
    g.gazda.DeschideModelul(model);
    API_Guid perete;
    double distanta = 0;
    const std::string niciunul = "pe etajul 0 niciun perete drept nu trece prin punctul (2,00; 0,00)";
    // A refused element list ends in the same message as a story with no wall at the point; the
    // caller cannot tell the two apart.
    g.gazda.ImpuneCodul(IdOperatie::ListaElementelor, 1, api::kRefuzat);
    EXPECT_EQ(modelare::GasestePeretelePrinPunct(Json(R"({"punct":[[2,0]]})"), perete, distanta), niciunul);
    // The wall the host does not give is passed over.
    g.gazda.ImpuneCodul(IdOperatie::CitesteElementul, 1, api::kRefuzat);
    ASSERT_EQ(modelare::GasestePeretelePrinPunct(Json(R"({"punct":[[2,0]]})"), perete, distanta), "");
    EXPECT_EQ(perete, al_doilea.guid);
    // Storeys refused: the story stays 0.
    g.gazda.ImpuneCodul(IdOperatie::CitesteSetarileEtajelor, 1, api::kRefuzat);
    // No story is asked for and the current one cannot be read, so the search goes on at story 0,
    // where both walls stand. The earlier refusal is used up, and the first wall is found again.
    ASSERT_EQ(modelare::GasestePeretelePrinPunct(Json(R"({"punct":[[2,0]]})"), perete, distanta), "");
    EXPECT_EQ(perete, primul.guid);
}

}  // namespace
