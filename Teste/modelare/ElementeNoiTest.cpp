// New columns, beams, slabs, roofs, stairs and shells from their tools' settings: checked and described before
// anything changes, then made with only their geometry and the sizes given.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "Modifica.hpp"
#include "Simulata/Elemente/CampuriElement.hpp"
#include "jurnal/Rapoarte.hpp"

namespace {

using teste::Cerere;

// The constants are operation texts shared by the description, batch and refusal tests, so
// changing a number here changes the expected sentences and the values read back further down.
// Sizes left out are meant to come from the tool or a default.
const std::string kStalpNou = R"({"tip":"stalp","x":1,"y":2,"inaltime":2.5})";
const std::string kGrindaNou = R"({"tip":"grinda","x1":0,"y1":-2,"x2":4,"y2":-2,"nivel":2.6})";
const std::string kPlacaNou = R"({"tip":"placa","puncte":[[0,-6],[4,-6],[4,-3],[0,-3]],"grosime":0.25})";
// The corners run counter-clockwise and the first edge, (0,0) to (10,0), is the eave. No slope is
// given, so the tests expect the default 30°; the plan area is 10 × 8 = 80 m².
const std::string kAcoperisNou = R"({"tip":"acoperis","puncte":[[0,0],[10,0],[10,8],[0,8]]})";
const std::string kScara = R"({"tip":"scara","x1":1,"y1":1,"x2":5,"y2":1,"latime":1.2})";
// Without `latime` the vault's span falls back to 5.00 m, which the profile numbers in the batch
// test rest on.
const std::string kInvelitoare = R"({"tip":"invelitoare","x1":0,"y1":10,"x2":10,"y2":10})";

using teste::Json;
using teste::Elementul;

TEST(Pregatire, ElementeNoiRefuzate) {
    teste::CasaDeModificat casa;
    // A copy by value, taken before the first request, so the comparison after the loop covers all
    // the refusals together.
    const simulata::Model inainte = casa.gazda.Modelul();
    // Many rows sit just past a limit whose accepted side appears in the next test: 100000.5 is
    // refused and 100000 passes. Limits belong to the element type: 500 is refused as a slab's
    // level, yet a beam takes it. A slab on collinear corners is refused, while a roof on such
    // corners is described with 0.00 m².
    const std::pair<std::string, std::string> cazuri[] = {
        {R"({"tip":"stalp","x":1})", "la stâlp dai x, y (în metri)"},
        {R"({"tip":"stalp","x":100000.5,"y":0})", "coordonatele nu arată a metri"},
        {R"({"tip":"stalp","x":0,"y":0,"inaltime":100.5})", "înălțimea nu arată a metri"},
        {R"({"tip":"grinda","x1":0,"y1":0,"x2":0.04,"y2":0})",
         "lungimea grinzii iese 0.04 m; verifică coordonatele (sunt în metri)"},
        {R"({"tip":"placa","puncte":[[0,0],[1,1],[2,2]]})", "conturul nu are arie (colțurile sunt pe o linie?)"},
        {R"({"tip":"placa","puncte":[[0,0],[1,0],[1,1]],"grosime":5.01})", "grosimea nu arată a metri"},
        {R"({"tip":"placa","puncte":[[0,0],[1,0],[1,1]],"nivel":500})", "nivelul (față de etaj) nu arată a metri"},
        {R"({"tip":"placa","puncte":[[0,0],[1,0],[1,1]],"etaj":-40000})", "etajul -40000 nu există în model"},
        {R"({"tip":"acoperis","puncte":[[0,0],[1,0],[1,1]],"panta_grade":0.5})",
         "la acoperiș, `panta_grade` între 1 și 80"},
        {R"({"tip":"acoperis"})", "dă `puncte`: colțurile conturului, în metri, [[x, y], ...]"},
        {R"({"tip":"invelitoare","x1":0,"y1":0,"x2":5})", "la învelitoare dai axa: x1, y1, x2, y2 (în metri)"},
        {R"({"tip":"invelitoare","x1":0,"y1":0,"x2":5,"y2":0,"latime":0.5})",
         "la învelitoare, `latime` (deschiderea bolții) între 1 și 60 m"},
        {R"({"tip":"scara","x1":0,"y1":0,"x2":0.49,"y2":0})",
         "lungimea scării iese 0.49 m; verifică coordonatele (sunt în metri)"},
        {R"({"tip":"scara","x1":0,"y1":0,"x2":5,"y2":0,"latime":5.5})", "lățimea nu arată a metri"},
    };
    // The whole reply is compared, so the position of the operation, counted from 1, and the
    // promise that nothing changed are part of the contract along with the reason.
    for (const auto& [operatie, eroare] : cazuri)
        EXPECT_EQ(casa.Modifica(Cerere(operatie)), "eroare: operatia 1: " + eroare + "; nu s-a modificat nimic")
            << operatie;
    EXPECT_EQ(casa.gazda.Modelul(), inainte);
}

TEST(Pregatire, ElementeNoiDescrise) {
    teste::CasaDeModificat casa;
    // A size appears in the sentence when the operation gives it, as with the first column's
    // height; the second column has none. The slope and the vault's span appear even when
    // defaulted. Lengths and areas are computed: the beam from (0,0) to (3,4) gives √(9 + 16) =
    // 5.00 m, the triangle with legs of 2 m gives 2.00 m².
    const std::pair<std::string, std::string> cazuri[] = {
        {kStalpNou, "Stâlp nou, etajul 0, în (1.00; 2.00), înălțime 2.50 m"},
        {R"({"tip":"stalp","x":100000,"y":0,"etaj":1})", "Stâlp nou, etajul 1, în (100000.00; 0.00)"},
        {kGrindaNou, "Grindă nouă, etajul 0: (0.00; -2.00) → (4.00; -2.00), 4.00 m, la 2.60 m față de etaj"},
        {R"({"tip":"grinda","x1":0,"y1":0,"x2":3,"y2":4,"nivel":500})",
         "Grindă nouă, etajul 0: (0.00; 0.00) → (3.00; 4.00), 5.00 m, la 500.00 m față de etaj"},
        {kPlacaNou, "Placă nouă, etajul 0: 4 colțuri, 12.00 m², grosime 0.25 m"},
        {R"({"tip":"placa","puncte":[[0,0],[2,0],[2,2]],"nivel":-100})",
         "Placă nouă, etajul 0: 3 colțuri, 2.00 m², la -100.00 m față de etaj"},
        {kAcoperisNou, "Acoperiș plan nou, etajul 0: 4 colțuri, 80.00 m² în plan, pantă 30.00°, streașina pe latura "
                    "dintre primele două colțuri"},
        {R"({"tip":"acoperis","puncte":[[0,0],[1,1],[2,2]],"panta_grade":80})",
         "Acoperiș plan nou, etajul 0: 3 colțuri, 0.00 m² în plan, pantă 80.00°, streașina pe latura dintre "
         "primele două colțuri"},
        {kInvelitoare, "Învelitoare nouă (boltă), etajul 0: axa (0.00; 10.00) → (10.00; 10.00), 10.00 m, "
                       "deschidere 5.00 m"},
        {kScara, "Scară nouă, etajul 0: (1.00; 1.00) → (5.00; 1.00), 4.00 m în plan, lățime 1.20 m; treptele le "
                 "calculează Archicad din setările uneltei Scară"},
        {R"({"tip":"scara","x1":0,"y1":0,"x2":50,"y2":0})",
         "Scară nouă, etajul 0: (0.00; 0.00) → (50.00; 0.00), 50.00 m în plan; treptele le calculează Archicad "
         "din setările uneltei Scară"},
    };
    for (const auto& [operatie, descriere] : cazuri) {
        // The answer has to be in place before the request, because the question is asked while
        // `Modifica` runs. Refusing leaves the model as it was, so one house serves all the rows.
        casa.Raspunde(false);
        // A human refusal is a normal result with a reason, not an "eroare:" text like the failed
        // checks.
        EXPECT_EQ(casa.Modifica(Cerere(operatie)), R"({"modificat":false,"motiv":"omul a refuzat in Archicad"})");
        EXPECT_EQ(casa.UltimulDialog(), "AI-ul cere să modifice 1 lucru în model:\n  " + descriere +
                                            "\n\nToate se anulează dintr-o dată cu Undo. Proiectul nu se salvează singur.");
    }
}

// All six in one batch: each from its tool, with only its geometry and the sizes given; Undo takes them back.
TEST(Rulare, ElementeNoiDinUnelte) {
    teste::CasaDeModificat casa;
    // Kept for the comparison after Undo at the end of the test.
    const simulata::Model inainte = casa.gazda.Modelul();
    casa.Raspunde(true);
    // The order of the operations fixes the order of `schimbari`: column, beam, slab, roof, stair,
    // shell are entries 0 to 5. The assertions below index by it, so a reordered batch needs
    // reordered checks.
    const rapidjson::Document r = Json(casa.Modifica(Cerere(kStalpNou + "," + kGrindaNou + "," + kPlacaNou + "," + kAcoperisNou +
                                                            "," + kScara + "," + kInvelitoare)));
    ASSERT_TRUE(r.IsObject());
    EXPECT_EQ(r["facute"].GetInt(), 6);
    EXPECT_EQ(r["erori"].Size(), 0u);
    const auto& s = r["schimbari"];
    const simulata::Element* e[6];
    // Each reported GUID must lead to an element in the model. The assignment inside the assertion
    // stops the test before a null pointer is used, and the pointers are last read before Undo
    // removes their elements.
    for (rapidjson::SizeType i = 0; i < 6; ++i) ASSERT_NE(e[i] = Elementul(casa, s[i]["guid"]), nullptr) << i;

    EXPECT_EQ(e[0]->tip, simulata::TipElement::Stalp);
    EXPECT_EQ(e[0]->pozitie.x, 1.0);
    EXPECT_EQ(e[0]->pozitie.y, 2.0);
    EXPECT_EQ(e[0]->inaltime, 2.5);
    EXPECT_EQ(e[0]->legatura_sus, 0);

    EXPECT_EQ(e[1]->tip, simulata::TipElement::Grinda);
    EXPECT_EQ(e[1]->capat.x, 4.0);
    // 2.6 has no exact binary form, yet exact equality is right here: the level is expected to be
    // stored as read, with no arithmetic on the way.
    EXPECT_EQ(e[1]->tipizate.Ale<simulata::CampuriGrinda>().nivel_citit(), 2.6);

    // The slab: a basic structure in the tool's material, so that it has the thickness asked for.
    EXPECT_EQ(e[2]->grosime, 0.25);
    EXPECT_EQ(e[2]->structura, simulata::Structura::Material);
    // Four corners given, four stored: the outline carries no repeated closing point here.
    EXPECT_EQ(e[2]->contur.size(), 4u);
    // The slab succeeded, so the remark about its structure stands in its own change entry while
    // `erori` stays empty.
    EXPECT_STREQ(s[2]["atentie"].GetString(),
                 "placa are structură simplă (materialul „Beton armat”), nu compozitul uneltei, ca să aibă grosimea "
                 "cerută; compozitul îl pui cu operația `compozit`");

    // The roof: single-plane, its eave on the first edge, rising to the left of it (corners counter-clockwise).
    const auto& acoperis = e[3]->tipizate.Ale<simulata::CampuriAcoperis>();
    // The slope is stored in radians: the default 30° becomes π/6. The conversion is why a
    // tolerance is used.
    EXPECT_NEAR(e[3]->panta, std::numbers::pi / 6.0, 1e-12);
    EXPECT_EQ(acoperis.clasa_citit(), 0);
    const auto pivot = acoperis.pivot_citit();
    ASSERT_EQ(pivot.size(), 2u);
    // The pivot line ends at the second corner, (10, 0), so it is the first edge of the outline as
    // drawn.
    EXPECT_EQ(pivot[1].x, 10.0);
    EXPECT_EQ(pivot[1].y, 0.0);
    EXPECT_TRUE(acoperis.urca_stanga_citit());

    // The stair: the line on the middle of the flight, its width given.
    const auto& scara = e[4]->tipizate.Ale<simulata::CampuriScara>();
    EXPECT_EQ(scara.pozitie_linie_baza_citit(), 2);
    EXPECT_EQ(e[4]->latime, 1.2);
    ASSERT_EQ(e[4]->contur.size(), 4u);
    // Half the width lies on each side of the line at y = 1: 1 − 0.6 = 0.4 and 1 + 0.6 = 1.6. A
    // line on the flight's edge would shift both numbers.
    EXPECT_NEAR(e[4]->contur[0].y, 0.4, 1e-12);
    EXPECT_NEAR(e[4]->contur[2].y, 1.6, 1e-12);
    EXPECT_EQ(scara.linia_baza_citit().size(), 2u);
    EXPECT_EQ(scara.trepte_citit(), 17) << "the steps stay the tool's";

    // The shell: the vault's profile for a span of 5 m, swept along the axis.
    const auto& invelitoare = e[5]->tipizate.Ale<simulata::CampuriInvelitoare>();
    const auto profil = invelitoare.profil_citit();
    ASSERT_EQ(profil.size(), 5u);
    EXPECT_EQ(profil[0].x, -2.0);
    // Half of the 5 m span, to the left of the axis.
    EXPECT_EQ(profil[1].x, -2.5);
    EXPECT_EQ(profil[1].y, 2.0);
    EXPECT_EQ(profil[3].x, 2.0);
    const auto corp = invelitoare.profil_corp_citit();
    ASSERT_EQ(corp.size(), 5u);
    EXPECT_EQ(corp[3], 0);
    const auto arce = invelitoare.profil_arce_citit();
    ASSERT_EQ(arce.size(), 1u);
    // The arc's angle is in radians and negative: −3.4907 is −200°, a little more than a half
    // circle.
    EXPECT_NEAR(arce[0].unghi, -3.490658503988659, 1e-12);
    EXPECT_NEAR(invelitoare.inclinare_citit(), std::numbers::pi / 2.0, 1e-12);
    // The vector is optional, so its presence is asserted before it is read. Its x is the axis
    // length, 10 − 0 = 10.
    ASSERT_TRUE(invelitoare.extrudare_vector.has_value());
    EXPECT_EQ(invelitoare.extrudare_vector->x, 10.0);

    // A single Undo must take back the whole batch; if an operation had its own undo step, the
    // model would still differ from the copy.
    ASSERT_TRUE(casa.gazda.Anuleaza());
    EXPECT_EQ(casa.gazda.Modelul(), inainte);
}

// A roof drawn clockwise rises to the other side.
TEST(Rulare, AcoperisulInSensOrar) {
    teste::CasaDeModificat casa;
    casa.Raspunde(true);
    // The first edge runs from (0,8) to (10,8), and the other corners have smaller y, so the
    // outline lies to the right of that direction. The roof must rise over its outline, hence not
    // to the left.
    const rapidjson::Document r =
        Json(casa.Modifica(Cerere(R"({"tip":"acoperis","puncte":[[0,8],[10,8],[10,0],[0,0]],"panta_grade":45})")));
    ASSERT_TRUE(r.IsObject());
    const simulata::Element* acoperis = Elementul(casa, r["schimbari"][0]["guid"]);
    ASSERT_NE(acoperis, nullptr);
    EXPECT_FALSE(acoperis->tipizate.Ale<simulata::CampuriAcoperis>().urca_stanga_citit());
    EXPECT_NEAR(acoperis->panta, std::numbers::pi / 4.0, 1e-12);
}

// The host refuses, or runs out of memory, at the k-th step: the operation's line, the rest made, no block
// left behind (the fixture checks on its way out).
TEST(Rulare, RefuzurileLaElementeNoi) {
    struct Caz {
        std::string operatie;
        api::IdOperatie refuzata;
        // Counted from 1 among the calls of the kind in `refuzata`, starting when the code is
        // imposed. Adding or removing a host call of that kind in the tested code shifts the step
        // a row hits.
        int al_catelea;
        GSErrCode cod;
        // Empty means the operation is still made despite the refusal; this also selects which
        // element count is expected.
        std::string eroare;
        std::string atentie;
        std::string raport;  // loc|kind|message of the refusal's report, empty for none (a place and kind
                             // already queued in this run is queued no more)
        bool si_urmatorul = false;
    };
    const api::IdOperatie aloca = api::IdOperatie::AlocaManer;
    // The order of the rows matters: a report once queued for a place and kind does not return in
    // a later row, although each row has a fresh house. Moving a row can therefore move the
    // expected report to another one.
    const Caz cazuri[] = {
        {kStalpNou, api::IdOperatie::ElementImplicit, 1, api::kRefuzat, "operatia 1: cod -2130313211", "", ""},
        {kGrindaNou, api::IdOperatie::CreeazaElementul, 1, api::kRefuzat, "operatia 1: cod -2130313211", "",
         "modifica.element_nou|GSErrCode -2130313211|element nou (tip 3), etaj 0, colturi 0"},
        // The basic slab refused, the composite one made: the thickness check tells what came out.
        {kPlacaNou, api::IdOperatie::CreeazaElementul, 1, api::kRefuzat, "",
         "grosimea a ieșit 0.20 m, nu 0.25 m: unealta folosește o structură compusă (straturi), iar grosimea vine "
         "din ea. Spune-i omului; o schimbă din setările elementului.", ""},
        {kPlacaNou, api::IdOperatie::CreeazaElementul, 1, api::kRefuzat, "operatia 1: cod -2130313211", "",
         "", true},  // queued once per place and kind: the beam's went first
        {kInvelitoare, api::IdOperatie::CreeazaElementul, 1, api::kRefuzat, "operatia 1: cod -2130313211", "",
         "modifica.invelitoare|GSErrCode -2130313211|ACAPI_Element_Create a refuzat invelitoarea"},
        // Memory short for the roof's outline, for its edges' kinds, for the stair's baseline, for the vault.
        {kAcoperisNou, aloca, 1, api::kFaraMemorie, "operatia 1: cod -2130313214", "",
         "modifica.element_nou|GSErrCode -2130313214|element nou (tip 9), etaj 0, colturi 4"},
        {kAcoperisNou, aloca, 6, api::kFaraMemorie, "operatia 1: cod -2130313214", "",
         ""},
        {kScara, aloca, 1, api::kFaraMemorie, "operatia 1: cod -2130313214", "",
         ""},
        {kInvelitoare, aloca, 4, api::kFaraMemorie, "operatia 1: cod -2130313214", "", ""},
    };
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.operatie + " " + std::to_string(caz.al_catelea));
        teste::CasaDeModificat casa;
        casa.gazda.ImpuneCodul(caz.refuzata, caz.al_catelea, caz.cod);
        // A slab gets a second creation attempt after the first is refused. Refusing both is what
        // turns the warning about 0.20 m into an error; the extra column then creates at the third
        // call and passes.
        if (caz.si_urmatorul) casa.gazda.ImpuneCodul(caz.refuzata, caz.al_catelea + 1, caz.cod);
        const std::size_t elemente = casa.gazda.Modelul().elemente.Numar();
        casa.Raspunde(true);
        legatura::RaportEroare raport;
        // Reports left from earlier work are emptied out first, so what is collected after the
        // request belongs to this row. Emptying the queue does not make an already reported place
        // and kind reportable again.
        while (legatura::IaUrmatorulRaport(raport)) {}
        // A plain column follows the tested operation to show that one failure does not stop the
        // rest of the batch.
        const std::string raspuns = casa.Modifica(Cerere(caz.operatie + "," + kStalpNou));
        std::string raportat;
        while (legatura::IaUrmatorulRaport(raport))
            if (raport.loc.rfind("modifica.", 0) == 0) raportat = raport.loc + "|" + raport.tip + "|" + raport.mesaj;
        EXPECT_EQ(raportat, caz.raport);
        const rapidjson::Document r = Json(raspuns);
        ASSERT_TRUE(r.IsObject()) << raspuns;
        const auto& s = r["schimbari"][0];
        // With the refusal overcome, both operations add an element, so the count grows by 2;
        // otherwise the column alone adds 1.
        if (caz.eroare.empty()) {
            EXPECT_EQ(r["erori"].Size(), 0u);
            EXPECT_EQ(casa.gazda.Modelul().elemente.Numar(), elemente + 2);
        } else {
            ASSERT_EQ(r["erori"].Size(), 1u);
            EXPECT_EQ(r["erori"][0].GetString(), caz.eroare);
            EXPECT_EQ(casa.gazda.Modelul().elemente.Numar(), elemente + 1) << "the column after it is made";
        }
        // The member is absent when there is nothing to warn about, and reading a missing member
        // would trip a rapidjson assertion, so absence is turned into an empty text first.
        EXPECT_EQ(s.HasMember("atentie") ? s["atentie"].GetString() : std::string(), caz.atentie);
    }
}

// An outline the host cannot build on (two edges that cross) is refused by the host: the reply gives the host's
// code, the refusal is reported, and nothing is made.
TEST(Rulare, ConturulNeregulatRefuzatDeGazda) {
    const std::string cod = std::to_string(api::kPoligonGresit);
    // The first and third edges cross at (1.6, −4.8). The two loops differ in size, so the signed
    // area is 2 m², not zero: the outline passes the slab's area check and gets as far as the
    // host. A symmetric bow tie would cancel to zero and be stopped earlier.
    const std::string fluture = R"("puncte":[[0,-6],[4,-3],[4,-6],[0,-4]])";
    // The slab goes first on purpose of the report check below: it queues the report, and the
    // roof, failing at the same place with the same code, queues none.
    for (const std::string tip : {"placa", "acoperis"}) {
        SCOPED_TRACE(tip);
        teste::CasaDeModificat casa;
        const simulata::Model inainte = casa.gazda.Modelul();
        casa.Raspunde(true);
        legatura::RaportEroare raport;
        while (legatura::IaUrmatorulRaport(raport)) {}
        const rapidjson::Document r = Json(casa.Modifica(Cerere(R"({"tip":")" + tip + R"(",)" + fluture + "}")));
        ASSERT_TRUE(r.IsObject());
        EXPECT_EQ(r["facute"].GetInt(), 0);
        ASSERT_EQ(r["erori"].Size(), 1u);
        EXPECT_EQ(r["erori"][0].GetString(), "operatia 1: cod " + cod);
        std::string raportat;
        while (legatura::IaUrmatorulRaport(raport))
            if (raport.loc.rfind("modifica.", 0) == 0) raportat = raport.loc + "|" + raport.tip;
        // Reported once: a place and kind already queued in this run is queued no more.
        EXPECT_EQ(raportat, tip == "placa" ? "modifica.element_nou|GSErrCode " + cod : "");
        // Compared in full, so a partly made element or a changed setting would show, not just a
        // different element count.
        EXPECT_EQ(casa.gazda.Modelul(), inainte);
    }
}

}  // namespace
