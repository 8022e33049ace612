// Multi-plane roofs in the stand-in host: the pivot polygon and its edge records through the memo, the top its
// planes reach in the 3D box, and the trim of walls to a roof.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "Comun/Gazda/MemoDeTest.hpp"
#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelExport.hpp"
#include "Api/ApelMemorie.hpp"
#include "Api/ApelModificari.hpp"
#include "CasaProbei.hpp"
#include "Comun/CaleLata.hpp"
#include "Comun/Gazda/PasAnulabil.hpp"
#include "Comun/Mediu.hpp"
#include "Proba.hpp"
#include "Simulata/Elemente/CampuriElement.hpp"

namespace {

using teste::DeschideCasa;
using teste::InModel;
using teste::casa_gazda::kPeretePV;
using teste::casa_gazda::kPereteSud;
using teste::casa_gazda::kPlacaParter;

// A memo of the caller's, released on the way out.
struct MemoPivot : teste::MemoDeTest {
    // The rings, each closed, as the pivot part; their counts in `poligon`.
    void Inele(const std::vector<std::vector<API_Coord>>& inele, API_Polygon& poligon) {
        std::vector<API_Coord> coords{API_Coord{}};
        std::vector<std::int32_t> capete{0};
        for (const auto& puncte : inele) {
            coords.insert(coords.end(), puncte.begin(), puncte.end());
            coords.push_back(puncte.front());
            capete.push_back(static_cast<std::int32_t>(coords.size() - 1));
        }
        memo.pivotPolyCoords = Bloc(coords);
        memo.pivotPolyPends = Bloc(capete);
        poligon = {capete.back(), static_cast<std::int32_t>(inele.size()), 0};
    }
};

const std::vector<API_Coord> kConturPivot{{20, 0}, {30, 0}, {30, 8}, {20, 8}};
const std::vector<API_Coord> kCurtePivot{{24, 3}, {24, 5}, {26, 5}, {26, 3}};
const double kPantaPivot = 30.0 * std::numbers::pi / 180.0;

// The Roof tool's default made multi-plane over `inele` on the ground floor, 2.8 m up, eaves 0.5 m.
API_Element AcoperisInApe(MemoPivot& memo, const std::vector<std::vector<API_Coord>>& inele) {
    API_Element acoperis;
    acoperis.header.typeID = API_RoofID;
    EXPECT_EQ(api::ElementImplicit(&acoperis, nullptr), NoError);
    acoperis.header.floorInd = 0;
    acoperis.roof.roofClass = 1;
    acoperis.shellBase.level = 2.8;
    acoperis.roof.levelNum = 1;
    acoperis.roof.levelData[0] = {0.0, kPantaPivot};
    acoperis.roof.overHangType = API_OffsetOverhang;
    acoperis.roof.eavesOverHang = 0.5;
    memo.Inele(inele, acoperis.roof.pivotPolygon);
    return acoperis;
}

double VarfulAcoperisului(const API_Guid& guid, API_ElemTypeID tip = API_RoofID) {
    API_Box3D cutie;
    EXPECT_EQ(api::CutiaElementului(tip, &guid, &cutie), NoError);
    return cutie.zMax;
}

// The pivot part as the host gives it: the edge record of each coordinate.
std::vector<API_PivotPolyEdge> MuchiilePivotului(simulata::Gazda& gazda, const API_Guid& guid, MemoPivot& citit) {
    EXPECT_EQ(api::CitesteMemo(&guid, &citit.memo, api::kMemoPoligonPivot), NoError);
    if (citit.memo.pivotPolyEdges == nullptr) return {};
    const std::size_t numar = gazda.MarimeaBlocului(citit.memo.pivotPolyEdges) / sizeof(API_PivotPolyEdge);
    const auto* date = reinterpret_cast<const API_PivotPolyEdge*>(*citit.memo.pivotPolyEdges);
    return {date, date + numar};
}

// Made from the pivot part alone: the rings are its outline and courtyard, and each edge rises at the level's
// pitch with the uniform overhang, read back as records and saved with the project.
TEST(AcoperisInApe, PoligonulPivotSiMuchiileLui) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    DeschideCasa(gazda);
    MemoPivot memo;
    API_Element acoperis = AcoperisInApe(memo, {kConturPivot, kCurtePivot});
    ASSERT_EQ(teste::PasAnulabil([&] { return api::CreeazaElementul(&acoperis, &memo.memo); }), NoError);
    EXPECT_EQ(acoperis.roof.roofClass, 1);
    EXPECT_EQ(acoperis.roof.pivotPolygon.nCoords, 10);
    EXPECT_EQ(acoperis.roof.pivotPolygon.nSubPolys, 2);
    EXPECT_EQ(acoperis.roof.levelNum, 1);
    EXPECT_DOUBLE_EQ(acoperis.roof.levelData[0].levelAngle, kPantaPivot);
    EXPECT_EQ(acoperis.shellBase.level, 2.8);
    EXPECT_EQ(acoperis.roof.eavesOverHang, 0.5);
    const simulata::Element& facut = InModel(gazda, acoperis.header.guid);
    EXPECT_EQ(facut.contur.size(), 4u);
    ASSERT_EQ(facut.goluri.size(), 1u);

    const auto dosar = teste::DosarNou("acoperis-in-ape");
    std::string eroare;
    ASSERT_TRUE(gazda.SalveazaProiectul(teste::Lat(dosar / "a.pln"), eroare)) << eroare;
    ASSERT_TRUE(gazda.DeschideProiectul(teste::Lat(dosar / "a.pln"), eroare)) << eroare;
    MemoPivot citit;
    const std::vector<API_PivotPolyEdge> muchii = MuchiilePivotului(gazda, acoperis.header.guid, citit);
    ASSERT_EQ(muchii.size(), 11u);
    const auto* coords = reinterpret_cast<const API_Coord*>(*citit.memo.pivotPolyCoords);
    const auto* capete = reinterpret_cast<const std::int32_t*>(*citit.memo.pivotPolyPends);
    EXPECT_EQ(capete[1], 5);
    EXPECT_EQ(capete[2], 10);
    EXPECT_EQ(coords[6].x, 24.0);
    EXPECT_EQ(coords[10].y, 3.0);
    for (std::size_t j = 1; j < muchii.size(); ++j) {
        ASSERT_EQ(muchii[j].nLevelEdgeData, 1) << j;
        EXPECT_DOUBLE_EQ(muchii[j].levelEdgeData[0].angle, kPantaPivot) << j;
        EXPECT_EQ(muchii[j].levelEdgeData[0].eavesOverhang, 0.5) << j;
        EXPECT_EQ(muchii[j].levelEdgeData[0].lineType, APIEdgeLine_Plane) << j;
    }
}

// What the host rejects of a new multi-plane roof: no pivot part, rings against its polygon rule, arcs, a level
// count or pitch it does not keep, an overhang mode it does not know. Nothing is made.
TEST(AcoperisInApe, CeRefuzaLaUnAcoperisNou) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    DeschideCasa(gazda);
    const simulata::Model inainte = gazda.Modelul();
    struct Caz {
        const char* nume;
        std::vector<std::vector<API_Coord>> inele;
        void (*strica)(API_Element&, MemoPivot&);
        GSErrCode cod;
    };
    const Caz cazuri[] = {
        {"fara pivot", {kConturPivot},
         [](API_Element&, MemoPivot& m) { api::ElibereazaManer(m.memo.pivotPolyCoords), m.memo.pivotPolyCoords = nullptr; },
         api::kPoligonGresit},
        {"curte in afara", {kConturPivot, {{40, 0}, {40, 2}, {42, 2}}}, nullptr, api::kPoligonGresit},
        {"arce", {kConturPivot}, [](API_Element& e, MemoPivot&) { e.roof.pivotPolygon.nArcs = 1; }, api::kPoligonGresit},
        {"doua nivele", {kConturPivot}, [](API_Element& e, MemoPivot&) { e.roof.levelNum = 2; }, api::kParametriGresiti},
        {"panta dreapta", {kConturPivot},
         [](API_Element& e, MemoPivot&) { e.roof.levelData[0].levelAngle = std::numbers::pi / 2.0; }, api::kParametriGresiti},
        {"mod 3", {kConturPivot}, [](API_Element& e, MemoPivot&) { e.roof.overHangType = 3; }, api::kParametriGresiti},
        {"streasina negativa", {kConturPivot}, [](API_Element& e, MemoPivot&) { e.roof.eavesOverHang = -0.1; },
         api::kParametriGresiti},
    };
    for (const Caz& caz : cazuri) {
        MemoPivot memo;
        API_Element acoperis = AcoperisInApe(memo, caz.inele);
        if (caz.strica != nullptr) caz.strica(acoperis, memo);
        EXPECT_EQ(teste::PasAnulabil([&] { return api::CreeazaElementul(&acoperis, &memo.memo); }), caz.cod) << caz.nume;
    }
    EXPECT_EQ(gazda.Modelul(), inainte);
}

// The top of the 3D box: the story's level, the roof's height and the highest its planes rise, sampled. A
// 10 × 8 m outline at 30° rises 4·tan 30° at its ridge; gables at its short ends keep the ridge; gables on its
// long sides leave the short ends' planes, which rise 5·tan 30° at the middle; all gables, no plane.
TEST(AcoperisInApe, VarfulCutieiDupaPlanuri) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    DeschideCasa(gazda);
    MemoPivot memo;
    API_Element acoperis = AcoperisInApe(memo, {kConturPivot});
    acoperis.header.floorInd = 1;  // 3 m up
    ASSERT_EQ(teste::PasAnulabil([&] { return api::CreeazaElementul(&acoperis, &memo.memo); }), NoError);
    const API_Guid guid = acoperis.header.guid;
    EXPECT_NEAR(VarfulAcoperisului(guid), 3.0 + 2.8 + 4.0 * std::tan(kPantaPivot), 1e-9);

    struct Caz {
        std::vector<int> frontoane;  // edge numbers, from 1
        double inaltime;
    };
    const Caz cazuri[] = {
        {{2, 4}, 4.0 * std::tan(kPantaPivot)},
        {{1, 3}, 5.0 * std::tan(kPantaPivot)},
        {{1, 2, 3, 4}, 0.0},
    };
    for (const Caz& caz : cazuri) {
        MemoPivot citit;
        API_Element record;
        record.header.guid = guid;
        ASSERT_EQ(api::CitesteElementul(&record), NoError);
        ASSERT_EQ(api::CitesteMemo(&guid, &citit.memo, api::kMemoPoligonPivot), NoError);
        auto* muchii = reinterpret_cast<API_PivotPolyEdge*>(*citit.memo.pivotPolyEdges);
        for (int j = 1; j <= 4; ++j) muchii[j].levelEdgeData[0].lineType = APIEdgeLine_Plane;
        for (int j : caz.frontoane) muchii[j].levelEdgeData[0].lineType = APIEdgeLine_Gable;
        const API_Element masca;
        ASSERT_EQ(teste::PasAnulabil([&] {
                      return api::SchimbaElementul(&record, &masca, &citit.memo, api::kMemoPoligonPivot, true);
                  }),
                  NoError);
        EXPECT_NEAR(VarfulAcoperisului(guid), 3.0 + 2.8 + caz.inaltime, 1e-9) << caz.frontoane.size();
    }
}

// A change with the pivot part takes its edge records and the overhang mode the mask marks; records that do not
// fit are refused and leave the roof as it was.
TEST(AcoperisInApe, SchimbareaMuchiilorPrinPartePivot) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    DeschideCasa(gazda);
    MemoPivot memo;
    API_Element acoperis = AcoperisInApe(memo, {kConturPivot});
    ASSERT_EQ(teste::PasAnulabil([&] { return api::CreeazaElementul(&acoperis, &memo.memo); }), NoError);
    const API_Guid guid = acoperis.header.guid;
    const simulata::Element inainte = InModel(gazda, guid);

    const auto schimba = [&](void (*strica)(API_PivotPolyEdge*, MemoPivot&)) {
        MemoPivot citit;
        EXPECT_EQ(api::CitesteMemo(&guid, &citit.memo, api::kMemoPoligonPivot), NoError);
        auto* muchii = reinterpret_cast<API_PivotPolyEdge*>(*citit.memo.pivotPolyEdges);
        muchii[2].levelEdgeData[0].lineType = APIEdgeLine_Gable;
        muchii[3].levelEdgeData[0].eavesOverhang = 1.2;
        strica(muchii, citit);
        API_Element record = acoperis, masca;
        record.roof.overHangType = API_OffsetPerEdge;
        api::MarcheazaInMasca(masca.roof.overHangType);
        return teste::PasAnulabil(
            [&] { return api::SchimbaElementul(&record, &masca, &citit.memo, api::kMemoPoligonPivot, true); });
    };
    EXPECT_EQ(schimba([](API_PivotPolyEdge* m, MemoPivot&) { m[1].levelEdgeData[0].lineType = 2; }),
              api::kParametriGresiti);
    EXPECT_EQ(schimba([](API_PivotPolyEdge* m, MemoPivot&) { m[1].levelEdgeData[0].angle = 0.0; }),
              api::kParametriGresiti);
    EXPECT_EQ(schimba([](API_PivotPolyEdge* m, MemoPivot&) { m[4].nLevelEdgeData = 0; }), api::kPoligonGresit);
    EXPECT_EQ(schimba([](API_PivotPolyEdge*, MemoPivot& c) {
                  api::ElibereazaManer(c.memo.pivotPolyEdges), c.memo.pivotPolyEdges = nullptr;
              }),
              api::kPoligonGresit);
    EXPECT_EQ(InModel(gazda, guid), inainte);

    ASSERT_EQ(schimba([](API_PivotPolyEdge*, MemoPivot&) {}), NoError);
    API_Element citit;
    citit.header.guid = guid;
    ASSERT_EQ(api::CitesteElementul(&citit), NoError);
    EXPECT_EQ(citit.roof.overHangType, API_OffsetPerEdge);
    MemoPivot dupa;
    const std::vector<API_PivotPolyEdge> muchii = MuchiilePivotului(gazda, guid, dupa);
    ASSERT_EQ(muchii.size(), 6u);
    EXPECT_EQ(muchii[2].levelEdgeData[0].lineType, APIEdgeLine_Gable);
    EXPECT_EQ(muchii[3].levelEdgeData[0].eavesOverhang, 1.2);
    EXPECT_EQ(muchii[1].levelEdgeData[0].lineType, APIEdgeLine_Plane);
    EXPECT_EQ(muchii[1].levelEdgeData[0].eavesOverhang, 0.5);
}

// The trim of walls to a roof: recorded on each wall once, inside an undo step, walls only, to a roof only, by
// the trim kind the host knows; all or none; Undo takes it back.
TEST(AcoperisInApe, TaiereaPeretilorDupaAcoperis) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    DeschideCasa(gazda);
    MemoPivot memo;
    API_Element acoperis = AcoperisInApe(memo, {kConturPivot});
    ASSERT_EQ(teste::PasAnulabil([&] { return api::CreeazaElementul(&acoperis, &memo.memo); }), NoError);
    const API_Guid roof = acoperis.header.guid;
    const simulata::Model inainte = gazda.Modelul();

    const API_Guid pereti[] = {kPereteSud, kPeretePV};
    const API_Guid cu_placa[] = {kPereteSud, kPlacaParter};
    EXPECT_EQ(api::TaieElementele(pereti, 2, &roof, APITrim_Normal), api::kInAfaraPasului);
    const auto taie = [&](const API_Guid* lista, std::int32_t numar, const API_Guid& cu, GSType fel) {
        return teste::PasAnulabil([&] { return api::TaieElementele(lista, numar, &cu, fel); });
    };
    EXPECT_EQ(taie(pereti, 2, roof, CodSelector("TRIM")), api::kParametriGresiti);
    EXPECT_EQ(taie(pereti, 2, kPlacaParter, APITrim_Normal), api::kParametriGresiti);
    EXPECT_EQ(taie(cu_placa, 2, roof, APITrim_Normal), api::kParametriGresiti);
    EXPECT_EQ(taie(pereti, 0, roof, APITrim_Normal), api::kParametriGresiti);
    EXPECT_EQ(gazda.Modelul(), inainte);

    ASSERT_EQ(taie(pereti, 2, roof, APITrim_Normal), NoError);
    ASSERT_EQ(taie(pereti, 1, roof, APITrim_Normal), NoError);
    for (const API_Guid& perete : pereti) {
        const auto& taiat = InModel(gazda, perete).tipizate.Ale<simulata::CampuriPerete>().taiat_de_citit();
        EXPECT_EQ(taiat, std::vector<std::string>{roof.InText()});
    }
    ASSERT_TRUE(gazda.Anuleaza());
    ASSERT_TRUE(gazda.Anuleaza());
    EXPECT_EQ(gazda.Modelul(), inainte);
}

}  // namespace
