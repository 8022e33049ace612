// Slab openings through the change command ("gol_placa"): the slab by GUID or by a point, the opening checked
// against the slab and its holes before consent, the hole the host keeps (against the outline, its vertex IDs
// above the slab's, its edges as the slab's first), the host's refusals, and one Undo.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelMemorie.hpp"
#include "Api/ApelModificari.hpp"
#include "Comun/Gazda/PasAnulabil.hpp"
#include "Modifica.hpp"
#include "Simulata/CampuriTipizate.hpp"
#include "model/BlocuriGazdei.hpp"
#include "modelare/ajutoare/contururi/CalculeazaAriaCuSemn.hpp"

namespace {

using teste::Cerere;

std::string RefuzulGolului(const std::string& text) { return "eroare: operatia 1: " + text + "; nu s-a modificat nimic"; }

std::string Gol(const std::string& puncte, const std::string& rest) {
    return R"({"tip":"gol_placa","puncte":)" + puncte + "," + rest + "}";
}

// The house's ground-floor slab: 10 × 8 m from the origin, counter-clockwise, without holes (the upper one,
// on story 1, is the same with a hole for the stair).
const simulata::Element& PlacaParter(const teste::CasaDeModificat& casa) {
    API_Guid guid;
    EXPECT_TRUE(guid.DinText(teste::casa::kPlacaParter));
    return *casa.gazda.Modelul().elemente.Gaseste(guid);
}

std::vector<API_Coord> Coordonate(const std::vector<simulata::Punct>& puncte) {
    std::vector<API_Coord> c;
    for (const simulata::Punct& p : puncte) c.push_back({p.x, p.y});
    return c;
}

// The ground slab's vertices numbered 10, 20, 30, 40 and its first edge cut at an angle with its own surface,
// the others cut square with another: what a hole's edges and vertices are made from.
void PregatestePlacaParter() {
    API_Element placa, masca;
    EXPECT_TRUE(placa.header.guid.DinText(teste::casa::kPlacaParter));
    ASSERT_EQ(api::CitesteElementul(&placa), NoError);
    api::MarcheazaInMasca(masca.slab.poly);
    modelare::MemoPropriu memo;
    const auto bloc = []<typename T>(const std::vector<T>& intrari) {
        GSHandle b = modelare::AlocaBlocul<T>(intrari.size());
        std::copy(intrari.begin(), intrari.end(), reinterpret_cast<T*>(*b));
        return b;
    };
    memo.memo.coords = bloc(std::vector<API_Coord>{{}, {0, 0}, {10, 0}, {10, 8}, {0, 8}, {0, 0}});
    memo.memo.pends = bloc(std::vector<std::int32_t>{0, 5});
    memo.memo.vertexIDs = bloc(std::vector<std::uint32_t>{40, 10, 20, 30, 40, 10});
    memo.memo.edgeTrims = bloc(std::vector<API_EdgeTrim>{{}, {3, 0.7}, {1, 0}, {1, 0}, {1, 0}, {3, 0.7}});
    memo.memo.sideMaterials = bloc(std::vector<std::int32_t>{0, 5, 2, 2, 2, 5});
    ASSERT_EQ(teste::PasAnulabil([&] {
                  return api::SchimbaElementul(&placa, &masca, &memo.memo,
                                               api::kMemoPoligon | api::kMemoTaieriLaturi | api::kMemoMaterialeLaterale,
                                               true);
              }),
              NoError);
}

// Refusals before consent, each leaving the model as it was: the points, the slab by GUID and by point, an
// opening beyond the slab.
TEST(GolPlaca, RefuzuriInainteDeAcord) {
    teste::CasaDeModificat casa;
    const simulata::Model inainte = casa.gazda.Modelul();
    const std::string patrat = "[[2,2],[4,2],[4,3],[2,3]]";
    const std::string cere_placa = "dai `guid`-ul plăcii sau `punct_in_placa`: [[x, y]] (un punct din placă) și `etaj`";
    const std::string nu_e_placa = "`guid` nu e o placă din model";
    const std::pair<std::string, std::string> cazuri[] = {
        {Gol("[[2,2],[4,2]]", R"("guid":")" + teste::casa::kPlacaParter + "\""), "`puncte` cere cel puțin 3 puncte"},
        {Gol(patrat, R"("guid":")" + teste::casa::kPereteParterV + "\""), nu_e_placa},
        {Gol(patrat, R"("guid":"nu-e-guid")"), nu_e_placa},
        {Gol(patrat, R"("guid":")" + teste::casa::kAbsent + "\""), nu_e_placa},
        {Gol(patrat, R"("etaj":0)"), cere_placa},
        {Gol(patrat, R"("punct_in_placa":[5,4])"), cere_placa},
        {Gol(patrat, R"("punct_in_placa":[[50,50]],"etaj":0)"), "pe etajul 0 nicio placă nu cuprinde punctul dat"},
        {Gol(patrat, R"("punct_in_placa":[[5,4]],"etaj":7)"), "etajul 7 nu există în model"},
        {Gol("[[9,1],[10.5,1],[9,2]]", R"("guid":")" + teste::casa::kPlacaParter + "\""),
         "golul iese din placă (punctul 10,50; 1,00 e în afara ei)"},
        {Gol("[[1,1],[2,1],[2,2],[-0.25,2]]", R"("punct_in_placa":[[5,4]])"),
         "golul iese din placă (punctul -0,25; 2,00 e în afara ei)"},
    };
    for (const auto& [operatie, eroare] : cazuri) {
        SCOPED_TRACE(operatie);
        EXPECT_EQ(casa.Modifica(Cerere(operatie)), RefuzulGolului(eroare));
    }
    EXPECT_EQ(casa.gazda.Modelul(), inainte);
}

// The same opening drawn counter-clockwise and clockwise, found by a point: the hole the host keeps runs against
// the outline either way, its corners are the opening's, its vertices take the IDs above the slab's highest (the
// closing one its first's) and its edges the trim and surface of the slab's first edge. Named by GUID with
// another story's `etaj`, the slab's own story is used and shown.
TEST(GolPlaca, GolulMergeInversConturuluiInAmbeleSensuri) {
    const std::vector<API_Coord> trigonometric{{2, 2}, {4, 2}, {4, 3.5}, {2, 3.5}};
    for (const bool orar : {false, true}) {
        SCOPED_TRACE(orar ? "clockwise" : "counter-clockwise");
        teste::CasaDeModificat casa;
        PregatestePlacaParter();
        std::vector<API_Coord> puncte = trigonometric;
        if (orar) std::reverse(puncte.begin(), puncte.end());
        std::string text = "[";
        for (const API_Coord& p : puncte) text += (text.size() > 1 ? ",[" : "[") + std::to_string(p.x) + "," + std::to_string(p.y) + "]";
        text += "]";
        casa.Raspunde(true);
        const rapidjson::Document r = casa.ModificaJson(Cerere(Gol(text, R"("punct_in_placa":[[5,4]],"etaj":0)")));
        ASSERT_EQ(r["erori"].Size(), 0u);
        EXPECT_STREQ(r["schimbari"][0]["descriere"].GetString(), "Gol în placa A54BE95E (etajul 0): 3,00 m², 4 colțuri");
        ASSERT_EQ(r["schimbari"][0]["noi"].Size(), 1u);
        EXPECT_STREQ(r["schimbari"][0]["noi"][0].GetString(), teste::casa::kPlacaParter.c_str());

        const simulata::Element& placa = PlacaParter(casa);
        ASSERT_EQ(placa.goluri.size(), 1u);
        const std::vector<API_Coord> gol = Coordonate(placa.goluri[0]);
        EXPECT_LT(modelare::CalculeazaAriaCuSemn(gol), 0.0) << "against the counter-clockwise outline";
        std::vector<API_Coord> asteptat = trigonometric;
        std::reverse(asteptat.begin(), asteptat.end());
        ASSERT_EQ(gol.size(), 4u);
        // Reversed as a list: the opening's last corner comes first when it was drawn counter-clockwise.
        const std::vector<API_Coord>& in_ordine = orar ? puncte : asteptat;
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(gol[k].x, in_ordine[k].x) << k;
            EXPECT_EQ(gol[k].y, in_ordine[k].y) << k;
        }
        const simulata::CampuriPlaca& campuri = placa.tipizate.Ale<simulata::CampuriPlaca>();
        EXPECT_EQ(campuri.iduri_varfuri_citit(), (std::vector<int>{10, 20, 30, 40, 41, 42, 43, 44}));
        const std::vector<simulata::LaturaPlaca> laturi = campuri.laturi_citit();
        ASSERT_EQ(laturi.size(), 8u);
        for (std::size_t k = 4; k < 8; ++k) EXPECT_EQ(laturi[k], laturi[0]) << k;
        EXPECT_EQ(laturi[0].taiere_citit(), 3);
        EXPECT_EQ(laturi[0].material_citit(), 5);
        EXPECT_EQ(laturi[1].material_citit(), 2);
    }

    teste::CasaDeModificat casa;
    casa.Raspunde(true);
    const rapidjson::Document r = casa.ModificaJson(
        Cerere(Gol("[[6,1],[8,1],[8,2]]", R"("guid":")" + teste::casa::kPlacaEtaj + R"(","etaj":0)")));
    ASSERT_EQ(r["erori"].Size(), 0u);
    EXPECT_STREQ(r["schimbari"][0]["descriere"].GetString(), "Gol în placa C7FA7691 (etajul 1): 1,00 m², 3 colțuri");
    API_Guid etaj;
    ASSERT_TRUE(etaj.DinText(teste::casa::kPlacaEtaj));
    const simulata::Element& placa = *casa.gazda.Modelul().elemente.Gaseste(etaj);
    ASSERT_EQ(placa.goluri.size(), 2u);
    EXPECT_EQ(placa.goluri[1].size(), 3u);
    // The house's slab has the host's own IDs (1 to 8): the new corners are 9, 10 and 11, the closing one 9.
    modelare::MemoPropriu memo;
    ASSERT_EQ(api::CitesteMemo(&etaj, &memo.memo, api::kMemoPoligon), NoError);
    ASSERT_EQ(api::NumarInBloc(memo.memo.vertexIDs, sizeof(std::uint32_t)), 15u);
    const auto* iduri = reinterpret_cast<const std::uint32_t*>(*memo.memo.vertexIDs);
    EXPECT_EQ(std::vector<std::uint32_t>(iduri + 10, iduri + 15), (std::vector<std::uint32_t>{5, 9, 10, 11, 9}));
    EXPECT_EQ(iduri[0], 11u);
}

// Against a hole the slab already has: an opening around it, or with a corner in it, is refused before consent
// with the hole's area; one whose edges only cross it passes the description and the host refuses the polygon,
// as it refuses an opening whose last corner repeats its first (an edge of no length).
TEST(GolPlaca, GolurileExistente) {
    teste::CasaDeModificat casa;
    casa.Raspunde(true);
    const std::string pe_parter = R"("guid":")" + teste::casa::kPlacaParter + "\"";
    ASSERT_EQ(casa.ModificaJson(Cerere(Gol("[[2,2],[4,2],[4,3.5],[2,3.5]]", pe_parter)))["erori"].Size(), 0u);
    const std::string suprapus =
        "golul se suprapune cu un gol existent al plăcii (3,00 m²); mărește-l pe acela sau alege alt loc";
    const simulata::Model cu_un_gol = casa.gazda.Modelul();
    EXPECT_EQ(casa.Modifica(Cerere(Gol("[[1,1],[5,1],[5,5],[1,5]]", pe_parter))), RefuzulGolului(suprapus));
    EXPECT_EQ(casa.Modifica(Cerere(Gol("[[3,3],[6,3],[6,5]]", pe_parter))), RefuzulGolului(suprapus));
    EXPECT_EQ(casa.gazda.Modelul(), cu_un_gol);

    const std::string contur = "operatia 1: Archicad a refuzat conturul: laturi care se intersectează sau se "
                               "suprapun cu un contur existent (cod " + std::to_string(api::kPoligonGresit) + ")";
    const std::pair<std::string, std::string> refuzate[] = {
        {"[[3,1],[3.5,1],[3.5,5],[3,5]]", "Gol în placa A54BE95E (etajul 0): 2,00 m², 4 colțuri"},
        {"[[6,1],[8,1],[8,2],[6,1]]", "Gol în placa A54BE95E (etajul 0): 1,00 m², 4 colțuri"},
    };
    for (const auto& [puncte, descriere] : refuzate) {
        SCOPED_TRACE(puncte);
        casa.Raspunde(true);
        const rapidjson::Document r = casa.ModificaJson(Cerere(Gol(puncte, pe_parter)));
        ASSERT_EQ(r["erori"].Size(), 1u);
        EXPECT_EQ(std::string(r["erori"][0].GetString()), contur);
        EXPECT_STREQ(r["schimbari"][0]["descriere"].GetString(), descriere.c_str());
        EXPECT_EQ(casa.gazda.Modelul(), cu_un_gol);
    }
}

// The host refusing each of its calls of the run in turn, or memory short at each of the add-on's blocks: the
// operation fails with the host's code or "memorie plină", the slab stays as it was, and every block goes back.
TEST(GolPlaca, RefuzulGazdeiNuLasaNimicPeJumatate) {
    struct Caz {
        api::IdOperatie operatie;
        int al_catelea;  // counted from the batch's start: the describe step makes the first calls
        GSErrCode cod;
        std::string eroare;
    };
    const Caz cazuri[] = {
        {api::IdOperatie::AntetElement, 2, api::kIdGresit, "`guid` nu e o placă din model"},
        {api::IdOperatie::CitesteElementul, 1, api::kRefuzat, ""},
        {api::IdOperatie::CitesteMemo, 2, api::kRefuzat, ""},
        {api::IdOperatie::SchimbaElementul, 1, api::kStratBlocat, ""},
    };
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(std::to_string(static_cast<int>(caz.operatie)) + " call " + std::to_string(caz.al_catelea));
        teste::CasaDeModificat casa;
        const std::string inainte = teste::ModelulSalvat(casa.gazda.Modelul());
        casa.gazda.ImpuneCodul(caz.operatie, caz.al_catelea, caz.cod);
        casa.Raspunde(true);
        const rapidjson::Document r = casa.ModificaJson(
            Cerere(Gol("[[2,2],[4,2],[4,3.5],[2,3.5]]", R"("guid":")" + teste::casa::kPlacaParter + "\"")));
        ASSERT_EQ(r["erori"].Size(), 1u);
        const std::string eroare = caz.eroare.empty() ? "Archicad a refuzat (cod " + std::to_string(caz.cod) + ")" : caz.eroare;
        EXPECT_EQ(std::string(r["erori"][0].GetString()), "operatia 1: " + eroare);
        EXPECT_EQ(teste::ModelulSalvat(casa.gazda.Modelul()), inainte);
    }

    // Memory short at each block the run allocates in turn (the coordinates, the contour ends, the edge trims,
    // the side surfaces, the vertex IDs), until the run gets all it asks for.
    int esuate = 0;
    for (int k = 1; k <= 20; ++k) {
        SCOPED_TRACE("allocation " + std::to_string(k));
        teste::CasaDeModificat casa;
        PregatestePlacaParter();
        const std::string inainte = teste::ModelulSalvat(casa.gazda.Modelul());
        casa.gazda.ImpuneCodul(api::IdOperatie::AlocaManer, k, api::kFaraMemorie);
        casa.Raspunde(true);
        const rapidjson::Document r = casa.ModificaJson(
            Cerere(Gol("[[2,2],[4,2],[4,3.5],[2,3.5]]", R"("guid":")" + teste::casa::kPlacaParter + "\"")));
        ASSERT_TRUE(r.HasMember("erori"));
        if (r["erori"].Empty()) break;  // past the run's last block
        ++esuate;
        ASSERT_EQ(r["erori"].Size(), 1u);
        EXPECT_STREQ(r["erori"][0].GetString(), "operatia 1: memorie plină");
        EXPECT_EQ(teste::ModelulSalvat(casa.gazda.Modelul()), inainte);
    }
    EXPECT_EQ(esuate, 5);
}

// A batch of two openings, by GUID and by point, then one Undo: the project saves as it was.
TEST(GolPlaca, UnUndoRefaceProiectul) {
    teste::CasaDeModificat casa;
    const std::string inainte = teste::ModelulSalvat(casa.gazda.Modelul());
    casa.Raspunde(true);
    const rapidjson::Document r = casa.ModificaJson(
        Cerere(Gol("[[2,2],[4,2],[4,3.5],[2,3.5]]", R"("guid":")" + teste::casa::kPlacaParter + "\"") + "," +
               Gol("[[7,6],[6,6],[6,5]]", R"("punct_in_placa":[[5,4]],"etaj":0)")));
    ASSERT_EQ(r["erori"].Size(), 0u);
    EXPECT_EQ(PlacaParter(casa).goluri.size(), 2u);
    EXPECT_NE(teste::ModelulSalvat(casa.gazda.Modelul()), inainte);
    ASSERT_TRUE(casa.gazda.Anuleaza());
    EXPECT_EQ(teste::ModelulSalvat(casa.gazda.Modelul()), inainte);
}

}  // namespace
