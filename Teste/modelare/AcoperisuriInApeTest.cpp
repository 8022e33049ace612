// Multi-plane roofs through the change command: a new roof over a contour ("acoperis_pante"), its edges changed
// by number and by side ("acoperis_modifica"), and the walls under new gables raised and trimmed to the roof.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelExport.hpp"
#include "Api/ApelModificari.hpp"
#include "Comun/Gazda/PasAnulabil.hpp"
#include "Modifica.hpp"
#include "model/BlocuriGazdei.hpp"
#include "Simulata/CampuriTipizate.hpp"

namespace {

using teste::Cerere;

const std::string kConturAcoperis = R"([[20,0],[30,0],[30,8],[20,8]])";

std::string RefuzulAcoperisului(const std::string& text) { return "eroare: operatia 1: " + text + "; nu s-a modificat nimic"; }

const simulata::CampuriAcoperis& Campurile(const simulata::Element& acoperis) {
    return acoperis.tipizate.Ale<simulata::CampuriAcoperis>();
}

// Which edges of the roof are gables, in the order of its rings.
std::vector<bool> Frontoanele(const simulata::Element& acoperis) {
    std::vector<bool> frontoane;
    const auto& muchii = Campurile(acoperis).muchii;
    const std::size_t numar = muchii ? muchii->size() : acoperis.contur.size();
    for (std::size_t k = 0; k < numar; ++k) frontoane.push_back(muchii && (*muchii)[k].fronton_citit());
    return frontoane;
}

// A straight wall of a basic structure made by the host, as the user would draw it.
API_Guid PereteSubAcoperis(API_Coord a, API_Coord b, double grosime = 0.3, short etaj = 0) {
    API_Element perete;
    perete.header.typeID = API_WallID;
    EXPECT_EQ(api::ElementImplicit(&perete, nullptr), NoError);
    perete.header.floorInd = etaj;
    perete.wall.begC = a, perete.wall.endC = b;
    perete.wall.modelElemStructureType = API_BasicStructure;
    perete.wall.thickness = perete.wall.thickness1 = grosime;
    perete.wall.height = 2.8;
    perete.wall.relativeTopStory = 0;
    EXPECT_EQ(teste::PasAnulabil([&] { return api::CreeazaElementul(&perete, nullptr); }), NoError);
    return perete.header.guid;
}

double VarfulCutieiLui(API_ElemTypeID tip, const API_Guid& guid) {
    API_Box3D cutie;
    EXPECT_EQ(api::CutiaElementului(tip, &guid, &cutie), NoError);
    return cutie.zMax;
}

API_Guid GuidulAcoperisului(const rapidjson::Value& text) {
    API_Guid guid;
    EXPECT_TRUE(guid.DinText(text.GetString()));
    return guid;
}

TEST(AcoperisPante, ParametriiGresitiOpresCererea) {
    teste::CasaDeModificat casa;
    const simulata::Model inainte = casa.gazda.Modelul();
    const std::string p = R"("puncte":)" + kConturAcoperis;
    const std::string panta = "`panta_grade` e între 0 și 80";
    const std::string nivel = "`nivel` e în metri, față de etaj (de pildă înălțimea pereților)";
    const std::string goluri = "`goluri` = [[[x, y], ...], ...]: curtea interioară, ca inel în contur";
    std::string multe;  // 51 courtyards, counted before any is read
    for (int i = 0; i < 51; ++i) multe += std::string(i == 0 ? "" : ",") + "[[22,2],[23,2],[23,3]]";
    const std::pair<std::string, std::string> cazuri[] = {
        {R"("puncte":[[0,0],[1,0]])", "`puncte` cere cel puțin 3 puncte"},
        {p + R"(,"panta_grade":80)", panta},
        {p + R"(,"panta_grade":0)", panta},
        {p + R"(,"panta_grade":"30")", panta},
        {p + R"(,"streasina":3.01)", "`streasina` e în metri, între 0 și 3"},
        {p + R"(,"nivel":-10.01)", nivel},
        {p + R"(,"nivel":100.5)", nivel},
        {R"("puncte":[[0,0],[0.7,0],[0.7,0.7]])", "conturul are sub 0,5 m²"},
        {p + R"(,"goluri":null)", goluri},
        {p + R"(,"goluri":{"a":1})", goluri},
        {p + R"(,"goluri":[[[22,2],[23,2],[23,3]],5])", "fiecare gol e o listă de puncte [[x, y], ...]"},
        {p + R"(,"goluri":[[[1,1],[2,1,0],[2,2,0],[1,2]]])", "fiecare gol are cel puțin 3 puncte"},
        {p + R"(,"goluri":[[[22,2],[23,2],[23,3]],[[22,2],[23,2],[23,3]]])", "golurile 1 și 2 sunt la fel"},
        {p + R"(,"goluri":[[[22,2],[1e298,2],[23,3]]])", "coordonatele nu arată a metri"},
        {p + R"(,"goluri":[)" + multe + "]", "cel mult 50 de curți interioare"},
        {R"("puncte":[[20,0],[1e298,0],[30,8]])", "coordonatele nu arată a metri"},
        {p + R"(,"laturi":null)",
         R"(`laturi` = [{"latura": 2 | "est", "panta_grade": 45 | "fronton": true, "streasina": 0.6}])"},
        {p + R"(,"laturi":[{"latura":2,"fronton":false}])", "pe fiecare latură dai `panta_grade`, `fronton` sau `streasina`"},
        {p + R"(,"laturi":[{"fronton":true}])",
         "fiecare element din `laturi` are `latura`: numărul laturii (1 = de la primul punct) sau nord / sud / est / vest"},
        {p + R"(,"laturi":[{"latura":"est","panta_grade":80}])", "`panta_grade` pe latură e între 0 și 80"},
        {p + R"(,"laturi":[{"latura":"est","streasina":-1}])", "`streasina` pe latură e în metri, între 0 și 3"},
        {p + R"(,"frontoane":"est")", R"(`frontoane` = ["est", "vest"] sau numerele laturilor)"},
        {p + R"(,"frontoane":["sus"])", R"(`frontoane` = ["est", "vest"] sau numerele laturilor)"},
        {p + R"(,"etaj":7)", "etajul 7 nu există în model"},
        {p + R"(,"laturi":[{"latura":2147483647,"fronton":true}])", "latura 2147483647 nu există: acoperișul are 4 laturi"},
    };
    for (const auto& [cheile, eroare] : cazuri)
        EXPECT_EQ(casa.Modifica(Cerere(R"({"tip":"acoperis_pante",)" + cheile + "}")), RefuzulAcoperisului(eroare)) << cheile;
    // A side is one of four words, as written; a number is a JSON integer above 0.
    for (const char* latura : {"0", "-1", "2.0", R"("2")", R"("Nord")", "4294967297"})
        EXPECT_EQ(casa.Modifica(Cerere(R"({"tip":"acoperis_pante",)" + p + R"(,"laturi":[{"latura":)" + latura +
                                       R"(,"fronton":true}]})")),
                  RefuzulAcoperisului("`latura` e un număr (1 = de la primul punct al conturului) sau nord / sud / est / vest"))
            << latura;
    EXPECT_EQ(casa.gazda.Modelul(), inainte);
    EXPECT_TRUE(casa.gazda.Alertele().empty()) << "refused before consent";
}

// The sentences, and the rings as the host got them: the contour counter-clockwise from the point it ends on
// when given clockwise, each courtyard clockwise; edge requests applied to the new roof.
TEST(AcoperisPante, DescriereaSiInelele) {
    teste::CasaDeModificat casa;
    casa.Raspunde(true);
    const rapidjson::Document r = casa.ModificaJson(Cerere(
        R"({"tip":"acoperis_pante","puncte":[[20,0],[30,0],[30,8],[20,8]]},)"
        R"({"tip":"acoperis_pante","puncte":[[0,0],[0,8],[10,8],[10,0]],"panta_grade":79.99,"streasina":0,)"
        R"("nivel":0,"etaj":1,"goluri":[[[2,2],[4,2],[4,4]],[[6,2],[6,4],[8,4],[8,2]]]},)"
        R"({"tip":"acoperis_pante","puncte":[[40,0],[50,0],[50,8],[40,8]],"streasina":3,"nivel":-10,"goluri":[],)"
        R"("laturi":[{"latura":"nord","panta_grade":45,"streasina":0.6}],"frontoane":[2]})"));
    ASSERT_EQ(r["erori"].Size(), 0u);
    const auto& s = r["schimbari"];
    EXPECT_STREQ(s[0]["descriere"].GetString(),
                 "Acoperiș în 4 ape, etajul 0: pantă 30,00°, streașină 0,50 m, contur de 80,00 m²");
    EXPECT_STREQ(s[1]["descriere"].GetString(),
                 "Acoperiș în 4 ape, etajul 1: pantă 79,99°, streașină 0,00 m, la 0,00 m peste etaj, contur de 80,00 "
                 "m², cu 2 curte interioară");
    EXPECT_STREQ(s[2]["descriere"].GetString(),
                 "Acoperiș în 4 ape, etajul 0: pantă 30,00°, streașină 3,00 m, la -10,00 m peste etaj, contur de "
                 "80,00 m²; latura de nord: pantă 45,00°, streașină 0,60 m; latura 2: fronton");
    for (rapidjson::SizeType i = 0; i < 3; ++i) EXPECT_FALSE(s[i].HasMember("atentie")) << i;

    const simulata::Element* implicit = teste::Elementul(casa, s[0]["guid"]);
    ASSERT_NE(implicit, nullptr);
    EXPECT_EQ(Campurile(*implicit).clasa_citit(), 1);
    EXPECT_DOUBLE_EQ(implicit->panta, 30.0 * std::numbers::pi / 180.0);
    EXPECT_EQ(Campurile(*implicit).streasina_citit(), 0.5);
    API_Element unealta;
    unealta.header.typeID = API_RoofID;
    ASSERT_EQ(api::ElementImplicit(&unealta, nullptr), NoError);
    EXPECT_EQ(implicit->cota, unealta.shellBase.level) << "the tool's height without `nivel`";

    const simulata::Element* cu_curti = teste::Elementul(casa, s[1]["guid"]);
    ASSERT_NE(cu_curti, nullptr);
    EXPECT_EQ(cu_curti->etaj, 1);
    EXPECT_EQ(cu_curti->cota, 0.0);
    EXPECT_EQ(cu_curti->contur,
              (std::vector<simulata::Punct>{{10, 0}, {10, 8}, {0, 8}, {0, 0}}));
    ASSERT_EQ(cu_curti->goluri.size(), 2u);
    EXPECT_EQ(cu_curti->goluri[0], (std::vector<simulata::Punct>{{4, 4}, {4, 2}, {2, 2}}));
    EXPECT_EQ(cu_curti->goluri[1], (std::vector<simulata::Punct>{{6, 2}, {6, 4}, {8, 4}, {8, 2}}));

    // North (edge 3) at 45° with its own eave, which turns the roof's eaves edge by edge; edge 2 a gable.
    const simulata::Element* cu_laturi = teste::Elementul(casa, s[2]["guid"]);
    ASSERT_NE(cu_laturi, nullptr);
    EXPECT_EQ(cu_laturi->cota, -10.0);
    EXPECT_EQ(Campurile(*cu_laturi).mod_streasina_citit(), 2);
    EXPECT_EQ(Frontoanele(*cu_laturi), (std::vector<bool>{false, true, false, false}));
    const auto& muchii = *Campurile(*cu_laturi).muchii;
    EXPECT_DOUBLE_EQ(muchii[2].panta_citit(), std::numbers::pi / 4.0);
    EXPECT_EQ(muchii[2].streasina_citit(), 0.6);
    EXPECT_EQ(muchii[0].streasina_citit(), 3.0);
}

// A square turned by 45°: each edge faces two sides, so the north names two gables. An edge the roof has not
// leaves it made, with the reason as its warning. A courtyard's edges are numbered after the contour's.
TEST(AcoperisPante, LaturiPeDouaPartiSiLaturaCareLipseste) {
    teste::CasaDeModificat casa;
    casa.Raspunde(true);
    const rapidjson::Document r = casa.ModificaJson(Cerere(
        R"({"tip":"acoperis_pante","puncte":[[25,0],[30,5],[25,10],[20,5]],"frontoane":["nord"]},)"
        R"({"tip":"acoperis_pante","puncte":)" + kConturAcoperis + R"(,"laturi":[{"latura":9,"panta_grade":40}]},)"
        R"({"tip":"acoperis_pante","puncte":)" + kConturAcoperis + R"(,"goluri":[[[22,2],[24,2],[24,4]]],)"
        R"("laturi":[{"latura":6,"fronton":true}]})"));
    ASSERT_EQ(r["erori"].Size(), 0u);
    const auto& s = r["schimbari"];
    const simulata::Element* rotit = teste::Elementul(casa, s[0]["guid"]);
    ASSERT_NE(rotit, nullptr);
    EXPECT_EQ(Frontoanele(*rotit), (std::vector<bool>{false, true, true, false}));
    EXPECT_STREQ(s[1]["atentie"].GetString(),
                 "acoperișul s-a făcut, dar laturile nu: nicio latură a acoperișului nu se potrivește (laturile sunt "
                 "numărate de la primul punct al conturului)");
    EXPECT_NE(teste::Elementul(casa, s[1]["guid"]), nullptr);
    // The courtyard's edges follow the contour's: edge 6 is its second as given, (24, 2) → (24, 4), which the
    // host holds as its first once the counter-clockwise courtyard is turned round.
    const simulata::Element* cu_curte = teste::Elementul(casa, s[2]["guid"]);
    ASSERT_NE(cu_curte, nullptr);
    EXPECT_EQ(Frontoanele(*cu_curte), (std::vector<bool>{false, false, false, false, true, false, false}));
}

// A clockwise contour is handed over turned round, yet its edges keep the numbers the user gave them: edge 1,
// from (0, 0) to (0, 8), is the west side, edge 2 the north and edge 4, back to the first point, the south.
TEST(AcoperisPante, NumereleLaturilorUnuiConturOrar) {
    teste::CasaDeModificat casa;
    casa.Raspunde(true);
    const rapidjson::Document r = casa.ModificaJson(Cerere(
        R"({"tip":"acoperis_pante","puncte":[[0,0],[0,8],[10,8],[10,0]],"frontoane":[1,4],)"
        R"("laturi":[{"latura":2,"panta_grade":45}]})"));
    ASSERT_EQ(r["erori"].Size(), 0u);
    const simulata::Element* acoperis = teste::Elementul(casa, r["schimbari"][0]["guid"]);
    ASSERT_NE(acoperis, nullptr);
    ASSERT_EQ(acoperis->contur, (std::vector<simulata::Punct>{{10, 0}, {10, 8}, {0, 8}, {0, 0}}));
    // The host's edges: east, north, west, south.
    EXPECT_EQ(Frontoanele(*acoperis), (std::vector<bool>{false, false, true, true}));
    EXPECT_DOUBLE_EQ((*Campurile(*acoperis).muchii)[1].panta_citit(), std::numbers::pi / 4.0);
}

// Edges by number and by side, a common slope that what names an edge itself overrides, an eave on one edge;
// the roof found on its story when no `guid` is given.
TEST(AcoperisModifica, LaturiDupaNumarSiDupaParte) {
    teste::CasaDeModificat casa;
    casa.Raspunde(true);
    const rapidjson::Document facut =
        casa.ModificaJson(Cerere(R"({"tip":"acoperis_pante","puncte":)" + kConturAcoperis + "}"));
    ASSERT_EQ(facut["erori"].Size(), 0u);
    const std::string guid = facut["schimbari"][0]["guid"].GetString();

    casa.Raspunde(true);
    const rapidjson::Document r = casa.ModificaJson(Cerere(
        R"({"tip":"acoperis_modifica","panta_grade":35,"laturi":[{"latura":1,"fronton":true}]},)"
        R"({"tip":"acoperis_modifica","guid":")" + guid + R"(","laturi":[{"latura":"est","streasina":1.2}],)"
        R"("frontoane":["vest"]})"));
    ASSERT_EQ(r["erori"].Size(), 0u);
    const auto& s = r["schimbari"];
    EXPECT_STREQ(s[0]["descriere"].GetString(),
                 "Acoperișul de pe etajul 0: latura de vest: pantă 35,00°; latura de est: pantă 35,00°; latura de "
                 "sud: pantă 35,00°; latura de nord: pantă 35,00°; latura 1: fronton");
    EXPECT_STREQ(s[1]["descriere"].GetString(),
                 "Acoperișul de pe etajul 0: latura de est: streașină 1,20 m; latura de vest: fronton");
    EXPECT_EQ(s[0]["guid"].GetString(), guid);
    const simulata::Element* acoperis = teste::Elementul(casa, s[0]["guid"]);
    ASSERT_NE(acoperis, nullptr);
    EXPECT_EQ(Frontoanele(*acoperis), (std::vector<bool>{true, false, false, true}));
    const auto& muchii = *Campurile(*acoperis).muchii;
    for (std::size_t k : {1u, 2u}) EXPECT_DOUBLE_EQ(muchii[k].panta_citit(), 35.0 * std::numbers::pi / 180.0) << k;
    EXPECT_EQ(Campurile(*acoperis).mod_streasina_citit(), 2);
    EXPECT_EQ(muchii[1].streasina_citit(), 1.2);
    EXPECT_EQ(muchii[2].streasina_citit(), 0.5) << "the other edges keep the roof's overhang";
}

// Switching to eaves edge by edge, every edge first takes the roof's overhang as it stands, not what its record
// held from before: the roof's overhang changed since it was made.
TEST(AcoperisModifica, StreasinaPeLaturaPornesteDeLaCeaAAcoperisului) {
    teste::CasaDeModificat casa;
    casa.Raspunde(true);
    const rapidjson::Document facut =
        casa.ModificaJson(Cerere(R"({"tip":"acoperis_pante","puncte":)" + kConturAcoperis + "}"));
    ASSERT_EQ(facut["erori"].Size(), 0u);
    const API_Guid guid = GuidulAcoperisului(facut["schimbari"][0]["guid"]);
    // The records keep 0.5 while the roof's own overhang becomes 0.8.
    {
        API_Element acoperis, masca;
        acoperis.header.guid = guid;
        ASSERT_EQ(api::CitesteElementul(&acoperis), NoError);
        ASSERT_EQ(teste::PasAnulabil([&] {
                      API_ElementMemo memo;
                      GSErrCode cod = api::CitesteMemo(&guid, &memo, api::kMemoPoligonPivot);
                      auto* muchii = reinterpret_cast<API_PivotPolyEdge*>(*memo.pivotPolyEdges);
                      for (int j = 1; j <= 4; ++j) muchii[j].levelEdgeData[0].angle += 1e-3;
                      acoperis.roof.eavesOverHang = 0.8;
                      api::MarcheazaInMasca(masca.roof.eavesOverHang);
                      if (cod == NoError)
                          cod = api::SchimbaElementul(&acoperis, &masca, &memo, api::kMemoPoligonPivot, true);
                      api::ElibereazaMemo(&memo);
                      return cod;
                  }),
                  NoError);
    }
    casa.Raspunde(true);
    const rapidjson::Document r = casa.ModificaJson(
        Cerere(R"({"tip":"acoperis_modifica","laturi":[{"latura":1,"streasina":1.2}]})"));
    ASSERT_EQ(r["erori"].Size(), 0u);
    const simulata::Element* acoperis = teste::Elementul(casa, facut["schimbari"][0]["guid"]);
    ASSERT_NE(acoperis, nullptr);
    const auto& muchii = *Campurile(*acoperis).muchii;
    EXPECT_EQ(muchii[0].streasina_citit(), 1.2);
    for (std::size_t k = 1; k < 4; ++k) EXPECT_EQ(muchii[k].streasina_citit(), 0.8) << k;
}

// A pivot polygon the host holds clockwise: edge 1 runs from the first point, and each edge still faces the
// side away from the roof.
TEST(AcoperisModifica, ConturulInSensOrarPastreazaParteaFiecareiLaturi) {
    teste::CasaDeModificat casa;
    API_Element acoperis;
    acoperis.header.typeID = API_RoofID;
    ASSERT_EQ(api::ElementImplicit(&acoperis, nullptr), NoError);
    acoperis.roof.roofClass = 1;
    acoperis.roof.levelNum = 1;
    acoperis.roof.levelData[0] = {0.0, 0.5};
    acoperis.roof.pivotPolygon = {5, 1, 0};
    ASSERT_EQ(teste::PasAnulabil([&] {
                  API_ElementMemo memo;
                  memo.pivotPolyCoords = modelare::AlocaBlocul<API_Coord>(6);
                  memo.pivotPolyPends = modelare::AlocaBlocul<std::int32_t>(2);
                  const API_Coord puncte[] = {{}, {20, 0}, {20, 8}, {30, 8}, {30, 0}, {20, 0}};
                  std::copy(std::begin(puncte), std::end(puncte), reinterpret_cast<API_Coord*>(*memo.pivotPolyCoords));
                  reinterpret_cast<std::int32_t*>(*memo.pivotPolyPends)[1] = 5;
                  const GSErrCode cod = api::CreeazaElementul(&acoperis, &memo);
                  api::ElibereazaMemo(&memo);
                  return cod;
              }),
              NoError);
    casa.Raspunde(true);
    const rapidjson::Document r = casa.ModificaJson(Cerere(R"({"tip":"acoperis_modifica","guid":")" +
                                                           acoperis.header.guid.InText() +
                                                           R"(","frontoane":["vest"],"laturi":[{"latura":2,"panta_grade":45}]})"));
    ASSERT_EQ(r["erori"].Size(), 0u);
    const simulata::Element& facut = *casa.gazda.Modelul().elemente.Gaseste(acoperis.header.guid);
    EXPECT_EQ(Frontoanele(facut), (std::vector<bool>{true, false, false, false}));
    EXPECT_DOUBLE_EQ((*Campurile(facut).muchii)[1].panta_citit(), std::numbers::pi / 4.0);
    // Its four edges bound each list of edges, counted before any entry is read; `laturi` is told whole (its count,
    // then its entries) before `frontoane`.
    const std::string guid = acoperis.header.guid.InText();
    const struct {
        std::string liste, refuz;
    } cazuri[] = {
        {R"("frontoane":[1,2,3,4,"x"])", "`frontoane` are mai multe intrări decât laturi acoperișul (4)"},
        {R"("laturi":[{"latura":"x"}],"frontoane":[1,2,3,4,5])",
         "`latura` e un număr (1 = de la primul punct al conturului) sau nord / sud / est / vest"},
        {R"("laturi":[{},{},{},{},{}],"frontoane":["x"])", "`laturi` are mai multe intrări decât laturi acoperișul (4)"},
    };
    for (const auto& caz : cazuri)
        EXPECT_EQ(casa.Modifica(Cerere(R"({"tip":"acoperis_modifica","guid":")" + guid + R"(",)" + caz.liste + "}")),
                  RefuzulAcoperisului(caz.refuz))
            << caz.liste;
}

TEST(AcoperisModifica, RefuzuriInainteSiLaRulare) {
    teste::CasaDeModificat casa;
    const simulata::Model fara_acoperis = casa.gazda.Modelul();
    EXPECT_EQ(casa.Modifica(Cerere(R"({"tip":"acoperis_modifica","streasina":0.6})")),
              RefuzulAcoperisului("spune ce se schimbă: `laturi`, `frontoane` sau `panta_grade`"));
    EXPECT_EQ(casa.Modifica(Cerere(R"({"tip":"acoperis_modifica","panta_grade":80})")),
              RefuzulAcoperisului("`panta_grade` e între 0 și 80"));
    EXPECT_EQ(casa.Modifica(Cerere(R"({"tip":"acoperis_modifica","guid":")" + teste::casa::kPereteParterV +
                                   R"(","frontoane":[1]})")),
              RefuzulAcoperisului("`guid` nu e un acoperiș"));
    EXPECT_EQ(casa.Modifica(Cerere(R"({"tip":"acoperis_modifica","frontoane":[1]})")),
              RefuzulAcoperisului("pe etajul 0 nu e niciun acoperiș în ape"));
    EXPECT_EQ(casa.gazda.Modelul(), fara_acoperis);

    casa.Raspunde(true);
    ASSERT_EQ(casa.ModificaJson(Cerere(R"({"tip":"acoperis_pante","puncte":)" + kConturAcoperis + R"(,"etaj":1},)"
                                       R"({"tip":"acoperis_pante","puncte":[[40,0],[50,0],[50,8]],"etaj":1})"))["erori"]
                  .Size(),
              0u);
    EXPECT_EQ(casa.Modifica(Cerere(R"({"tip":"acoperis_modifica","frontoane":[1],"etaj":1})")),
              RefuzulAcoperisului("pe etajul 1 sunt 2 acoperișuri în ape: dă `guid`"));

    // The house's roof is single-plane: described, refused when it runs; an edge beyond the roof matches nothing.
    casa.Raspunde(true);
    const rapidjson::Document r = casa.ModificaJson(Cerere(
        R"({"tip":"acoperis_modifica","guid":")" + teste::casa::kAcoperis + R"(","frontoane":[1]})"));
    ASSERT_EQ(r["erori"].Size(), 1u);
    EXPECT_STREQ(r["erori"][0].GetString(), "operatia 1: acoperișul nu e unul în ape (Multi-plane Roof)");
}

// The walls under new gables: raised to 0.3 m above the roof's top and trimmed to it, each once; the others
// (turned 1.5°, 0.95 m off the gable's line, on another story, less than half under a gable, too short) left
// alone. One Undo gives the project back.
TEST(PeretiiDeSubFrontoane, RidicatiSiTaiatiDupaAcoperis) {
    teste::CasaDeModificat casa;
    const double s1 = std::sin(1.0 * std::numbers::pi / 180.0), c1 = std::cos(1.0 * std::numbers::pi / 180.0);
    const double s15 = std::sin(1.5 * std::numbers::pi / 180.0), c15 = std::cos(1.5 * std::numbers::pi / 180.0);
    struct Caz {
        const char* nume;
        API_Coord a, b;
        short etaj;
        bool luat;
    };
    // The east side is two edges of one line, (30, 0)–(30, 4) and (30, 4)–(30, 8); the west side one edge.
    const Caz cazuri[] = {
        {"sub doua frontoane", {30, 1}, {30, 7}, 0, true},
        {"rotit 1°", {20 - 3 * s1, 4 - 3 * c1}, {20 + 3 * s1, 4 + 3 * c1}, 0, true},
        {"rotit 1,5°", {20.2 - 3 * s15, 4 - 3 * c15}, {20.2 + 3 * s15, 4 + 3 * c15}, 0, false},
        {"la 0,85 m", {30.85, 1}, {30.85, 7}, 0, true},
        {"la 0,95 m", {30.95, 1}, {30.95, 7}, 0, false},
        {"alt etaj", {30, 1}, {30, 7}, 1, false},
        {"2 m din 4 sub fronton", {30.1, 6}, {30.1, 10}, 0, true},
        {"1,9 m din 4 sub fronton", {30.2, 6.1}, {30.2, 10.1}, 0, false},
        {"0,09 m lungime", {30.3, 2}, {30.3, 2.09}, 0, false},
    };
    std::vector<API_Guid> pereti;
    for (const Caz& caz : cazuri) pereti.push_back(PereteSubAcoperis(caz.a, caz.b, 0.3, caz.etaj));
    casa.Raspunde(true);
    const rapidjson::Document facut = casa.ModificaJson(
        Cerere(R"({"tip":"acoperis_pante","puncte":[[20,0],[30,0],[30,4],[30,8],[20,8]],"nivel":2.8})"));
    ASSERT_EQ(facut["erori"].Size(), 0u);
    const API_Guid acoperis = GuidulAcoperisului(facut["schimbari"][0]["guid"]);
    const std::string inainte = teste::ModelulSalvat(casa.gazda.Modelul());

    casa.Raspunde(true);
    const rapidjson::Document r =
        casa.ModificaJson(Cerere(R"({"tip":"acoperis_modifica","frontoane":["est","vest"]})"));
    ASSERT_EQ(r["erori"].Size(), 0u);
    EXPECT_STREQ(r["schimbari"][0]["atentie"].GetString(), "4 pereți de sub frontoane ridicați și tăiați după acoperiș");
    const double coama = VarfulCutieiLui(API_RoofID, acoperis);
    EXPECT_NEAR(coama, 2.8 + 4.0 * std::tan(30.0 * std::numbers::pi / 180.0), 1e-9);
    for (std::size_t i = 0; i < pereti.size(); ++i) {
        const simulata::Element& perete = *casa.gazda.Modelul().elemente.Gaseste(pereti[i]);
        const auto& taiat = perete.tipizate.Ale<simulata::CampuriPerete>().taiat_de_citit();
        if (cazuri[i].luat) {
            EXPECT_NEAR(VarfulCutieiLui(API_WallID, pereti[i]), coama + 0.3, 1e-9) << cazuri[i].nume;
            EXPECT_EQ(taiat, std::vector<std::string>{acoperis.InText()}) << cazuri[i].nume;
        } else {
            EXPECT_EQ(perete.inaltime, 2.8) << cazuri[i].nume;
            EXPECT_TRUE(taiat.empty()) << cazuri[i].nume;
        }
    }
    const std::string jurnal = casa.JurnalulNou();
    EXPECT_NE(jurnal.find("acoperis: fronton (30,00; 0,00) -> (30,00; 4,00)"), std::string::npos);
    EXPECT_NE(jurnal.find("acoperis: frontoane 3, pereti sub ele 4, de taiat 4, trim 0, coama 5,11"),
              std::string::npos);

    ASSERT_TRUE(casa.gazda.Anuleaza());
    EXPECT_EQ(teste::ModelulSalvat(casa.gazda.Modelul()), inainte);
}

// A trim the host refuses: the raised walls get their heights back in the same step, and the warning says so;
// a wall already high enough is trimmed without a change.
TEST(PeretiiDeSubFrontoane, TaiereaRefuzataPuneInapoiInaltimile) {
    teste::CasaDeModificat casa;
    const API_Guid perete = PereteSubAcoperis({30, 1}, {30, 7});
    casa.Raspunde(true);
    ASSERT_EQ(casa.ModificaJson(Cerere(R"({"tip":"acoperis_pante","puncte":)" + kConturAcoperis + R"(,"nivel":2.8})"))["erori"]
                  .Size(),
              0u);
    casa.gazda.ImpuneCodul(api::IdOperatie::TaieElementele, 1, api::kRefuzat);
    casa.Raspunde(true);
    const rapidjson::Document r = casa.ModificaJson(Cerere(R"({"tip":"acoperis_modifica","frontoane":["est"]})"));
    ASSERT_EQ(r["erori"].Size(), 0u);
    ASSERT_TRUE(r["schimbari"][0].HasMember("atentie"));
    EXPECT_EQ(r["schimbari"][0]["atentie"].GetString(), "Archicad n-a tăiat pereții sub fronton (cod " +
                                                            std::to_string(api::kRefuzat) + "): au rămas cum erau");
    const simulata::Element& pus_inapoi = *casa.gazda.Modelul().elemente.Gaseste(perete);
    EXPECT_EQ(pus_inapoi.inaltime, 2.8);
    EXPECT_TRUE(pus_inapoi.tipizate.Ale<simulata::CampuriPerete>().taiat_de_citit().empty());
    EXPECT_NE(casa.JurnalulNou().find("de taiat 1, trim " + std::to_string(api::kRefuzat)), std::string::npos);

    // Raised and trimmed; then again: the wall is high enough, so only the trim is asked for.
    for (int runda = 0; runda < 2; ++runda) {
        casa.Raspunde(true);
        const rapidjson::Document din_nou =
            casa.ModificaJson(Cerere(R"({"tip":"acoperis_modifica","frontoane":["est"]})"));
        EXPECT_STREQ(din_nou["schimbari"][0]["atentie"].GetString(),
                     "1 pereți de sub frontoane ridicați și tăiați după acoperiș");
    }
    const simulata::Element& taiat = *casa.gazda.Modelul().elemente.Gaseste(perete);
    EXPECT_GT(taiat.inaltime, 2.8);
    EXPECT_FALSE(taiat.tipizate.Ale<simulata::CampuriPerete>().taiat_de_citit().empty());
}

}  // namespace
