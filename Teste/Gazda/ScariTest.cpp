// The host's stair engine and its railings: the walking line, landings, winders and side lines it lays out, the
// risers it counts, what it refuses and why, the solver ('SSTR') that stretches a line, the memo's lines relative
// to the baseline against the box in the model, and a railing held to its nodes and segments.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelExport.hpp"
#include "Api/ApelMemorie.hpp"
#include "Api/ApelModificari.hpp"
#include "CasaProbei.hpp"
#include "Comun/Gazda/PasAnulabil.hpp"
#include "Proba.hpp"
#include "Simulata/Elemente/Scari/MotorScara.hpp"

namespace {

using simulata::CerereScara;
using simulata::Punct;
using simulata::Puncte;
using simulata::ScaraFacuta;

constexpr double kEps = 1e-9;

void PuncteEgale(const Puncte& facute, const Puncte& asteptate) {
    ASSERT_EQ(facute.size(), asteptate.size());
    for (std::size_t i = 0; i < facute.size(); ++i) {
        EXPECT_NEAR(facute[i].x, asteptate[i].x, 1e-9) << i;
        EXPECT_NEAR(facute[i].y, asteptate[i].y, 1e-9) << i;
    }
}

CerereScara Cerere(Puncte baza, double latime = 1.0, double inaltime = 2.8) {
    CerereScara c;
    c.baza = std::move(baza);
    c.latime = latime;
    c.inaltime = inaltime;
    c.inaltime_treapta = 0.175;
    return c;
}

// Where the flight lies: the walking line is the baseline moved onto the axis, the sides half the width off it.
TEST(MotorScara, LiniaDePasSiLaturile) {
    struct Caz {
        int pozitie;
        double ax_y;  // the walking line's y for a baseline along y = 0 going +x
    };
    for (const Caz caz : {Caz{0, -0.5}, Caz{1, 0.5}, Caz{2, 0.0}}) {
        CerereScara c = Cerere({{0, 0}, {4.2, 0}});
        c.pozitie = caz.pozitie;
        ScaraFacuta s;
        ASSERT_EQ(simulata::ConstruiesteScara(c, s), NoError) << caz.pozitie;
        PuncteEgale(s.pas, {{0, caz.ax_y}, {4.2, caz.ax_y}});
        PuncteEgale(s.stanga, {{0, caz.ax_y + 0.5}, {4.2, caz.ax_y + 0.5}});
        PuncteEgale(s.dreapta, {{0, caz.ax_y - 0.5}, {4.2, caz.ax_y - 0.5}});
        EXPECT_EQ(s.margini, (simulata::Intregi{0}));
        // 2.8 m at the tool's 0.175: 16 risers, 15 treads sharing the 4.2 m.
        EXPECT_EQ(s.contratrepte, 16);
        EXPECT_EQ(s.trepte, 15);
        EXPECT_NEAR(s.inaltime_treapta, 0.175, kEps);
        EXPECT_NEAR(s.latime_treapta, 0.28, kEps);
    }
}

// An L: a landing (the tool's turn, or asked) cuts half the width off each edge and is an edge of its own;
// winders turn through the corner.
TEST(MotorScara, PodestSiBalansate) {
    const Puncte l{{0, 0}, {4, 0}, {4, 4}};
    for (int fel : {0, 1}) {
        CerereScara c = Cerere(l);
        c.cotituri = {0, fel, 0};
        ScaraFacuta s;
        ASSERT_EQ(simulata::ConstruiesteScara(c, s), NoError);
        PuncteEgale(s.pas, {{0, 0}, {3.5, 0}, {4, 0.5}, {4, 4}});
        EXPECT_EQ(s.margini, (simulata::Intregi{0, 1, 0}));
        // The flights only: 3.5 + 3.5 m for 15 treads.
        EXPECT_NEAR(s.latime_treapta, 7.0 / 15.0, kEps);
    }
    for (int fel : {2, 3}) {
        CerereScara c = Cerere(l);
        c.cotituri = {0, fel, 0};
        ScaraFacuta s;
        ASSERT_EQ(simulata::ConstruiesteScara(c, s), NoError);
        PuncteEgale(s.pas, l);
        EXPECT_EQ(s.margini, (simulata::Intregi{0, 0}));
        // The sides meet at their corners: the left one inside the turn.
        PuncteEgale(s.stanga, {{0, 0.5}, {3.5, 0.5}, {3.5, 4}});
        PuncteEgale(s.dreapta, {{0, -0.5}, {4.5, -0.5}, {4.5, 4}});
    }
}

// A helical flight: the arc is kept, on the axis and on the sides, about the same centre.
TEST(MotorScara, ArcPastrat) {
    CerereScara c = Cerere({{2, 0}, {0, 2}}, 1.0, 3.0);
    c.arce = {std::numbers::pi / 2};
    ScaraFacuta s;
    ASSERT_EQ(simulata::ConstruiesteScara(c, s), NoError);
    PuncteEgale(s.pas, {{2, 0}, {0, 2}});
    EXPECT_EQ(s.arce_pas, (simulata::Numere{std::numbers::pi / 2}));
    PuncteEgale(s.stanga, {{1.5, 0}, {0, 1.5}});
    PuncteEgale(s.dreapta, {{2.5, 0}, {0, 2.5}});
    // π m of flight on the axis for 16 treads (17 risers of 3 / 17).
    EXPECT_EQ(s.contratrepte, 17);
    EXPECT_NEAR(s.latime_treapta, std::numbers::pi / 16.0, kEps);
}

// The risers: the record's when set (the treads share the flights), else the tool's; the going held within its
// enforced bounds moves the end of the last flight.
TEST(MotorScara, ContratrepteleSiTreapta) {
    CerereScara date = Cerere({{0, 0}, {4.2, 0}});
    date.valori_date = true;
    date.contratrepte = 15;
    ScaraFacuta s;
    ASSERT_EQ(simulata::ConstruiesteScara(date, s), NoError);
    EXPECT_EQ(s.contratrepte, 15);
    EXPECT_NEAR(s.latime_treapta, 0.3, kEps);

    CerereScara tinuta = Cerere({{0, 0}, {3, 0}});
    tinuta.b = {0.25, 0.35, true, true};
    ASSERT_EQ(simulata::ConstruiesteScara(tinuta, s), NoError);
    EXPECT_NEAR(s.latime_treapta, 0.25, kEps);
    PuncteEgale(s.pas, {{0, 0}, {3.75, 0}});  // 15 treads of 0.25
    // With the values set the going is not held: the same bounds refuse it.
    tinuta.valori_date = true;
    tinuta.contratrepte = 16;
    EXPECT_EQ(simulata::ConstruiesteScara(tinuta, s), api::kScaraImposibila);
}

// What the engine refuses, each with the stair's code; what a small change lets through.
TEST(MotorScara, Refuzuri) {
    struct Caz {
        const char* nume;
        CerereScara cerere;
        GSErrCode cod;
    };
    auto cu = [](CerereScara c, auto&& schimba) {
        schimba(c);
        return c;
    };
    const CerereScara dreapta = Cerere({{0, 0}, {4.2, 0}});
    const Puncte u_lipit{{0, 0}, {4, 0}, {4, 0.8}, {0, 0.8}};
    const Caz cazuri[] = {
        {"h max", cu(dreapta, [](CerereScara& c) { c.h = {0.15, 0.17, true, true}; }), api::kScaraImposibila},
        {"h max neimpus", cu(dreapta, [](CerereScara& c) { c.h = {0.15, 0.17, true, false}; }), NoError},
        {"2h+b", cu(dreapta, [](CerereScara& c) { c.pas = {0.60, 0.62, false, true}; }), api::kScaraImposibila},
        {"h+b", cu(dreapta, [](CerereScara& c) { c.suma = {0.46, 0.48, true, true}; }), api::kScaraImposibila},
        {"b", cu(dreapta, [](CerereScara& c) {
             c.valori_date = true, c.contratrepte = 20;
             c.b = {0.25, 0.35, true, true};
         }),
         api::kScaraImposibila},
        {"zbor prea scurt", Cerere({{0, 0}, {1, 0}}), api::kScaraImposibila},
        {"balansate la colt ascutit", cu(Cerere({{0, 0}, {4, 0}, {0, 0.7}}), [](CerereScara& c) { c.cotituri = {0, 2, 0}; }),
         api::kScaraImposibila},
        {"impartit la colt ascutit", cu(Cerere({{0, 0}, {4, 0}, {0, 0.7}}), [](CerereScara& c) { c.cotituri = {0, 3, 0}; }),
         api::kScaraImposibila},
        {"balansate pe latura scurta", cu(Cerere(u_lipit), [](CerereScara& c) { c.cotituri = {0, 2, 2, 0}; }),
         api::kScaraImposibila},
        {"podest pe latura scurta", cu(Cerere(u_lipit), [](CerereScara& c) { c.cotituri = {0, 1, 1, 0}; }),
         api::kScaraImposibila},
        {"impartit pe latura scurta", cu(Cerere(u_lipit), [](CerereScara& c) { c.cotituri = {0, 3, 3, 0}; }), NoError},
        {"o contratreapta", cu(dreapta, [](CerereScara& c) { c.valori_date = true, c.contratrepte = 1; }),
         api::kScaraImposibila},
        {"fara latime", Cerere({{0, 0}, {4, 0}}, 0.0), api::kParametriGresiti},
    };
    for (const Caz& caz : cazuri) {
        ScaraFacuta s;
        EXPECT_EQ(simulata::ConstruiesteScara(caz.cerere, s), caz.cod) << caz.nume;
    }
}

// The solver stretches the last straight segment by 5 cm steps until the rules fit; an arc it cannot stretch.
TEST(MotorScara, SolverulIntindeUltimaLatura) {
    CerereScara c = Cerere({{0, 0}, {2, 0}, {2, 1}});
    c.cotituri = {0, 3, 0};
    c.valori_date = true;
    c.contratrepte = 16;
    c.b = {0.25, 0.35, true, true};
    ScaraFacuta s;
    ASSERT_EQ(simulata::ConstruiesteScara(c, s), api::kScaraImposibila);
    ASSERT_TRUE(simulata::PotrivesteLinia(c));
    // 15 treads of at least 0.25 m need 3.75 m of flight: the last segment grows from 1 to 1.75 m.
    EXPECT_NEAR(c.baza[2].y, 1.75, 1e-9);
    EXPECT_NEAR(c.baza[1].x, 2.0, kEps);

    CerereScara arc = Cerere({{1, 0}, {0, 1}}, 1.0, 3.0);
    arc.arce = {std::numbers::pi / 2};
    arc.h = {0.15, 0.16, true, true};
    EXPECT_FALSE(simulata::PotrivesteLinia(arc));
}

// Through the host: a stair along a baseline on an L with its vertex data; the memo gives its lines relative to
// the baseline's first point, the box in the model's coordinates; the solver answers through 'SSTR'; a refusal
// made for one call of the create call leaves the next one to the rules.
TEST(ScaraInGazda, CreataCititaSiRezolvata) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    teste::DeschideCasa(gazda);
    API_Element scara;
    scara.header.typeID = API_StairID;
    API_ElementMemo memo;
    ASSERT_EQ(api::ElementImplicit(&scara, &memo), NoError);
    EXPECT_FALSE(scara.stair.stepValuesSet);
    auto bloc = [](auto inregistrari) {
        GSHandle b = nullptr;
        EXPECT_EQ(api::AlocaManer(inregistrari.size() * sizeof(inregistrari[0]), &b), NoError);
        std::copy(inregistrari.begin(), inregistrari.end(), reinterpret_cast<decltype(&inregistrari[0])>(*b));
        return b;
    };
    memo.stairBaseLine = {3, 1, 0};
    memo.stairBaseLineCoords = bloc(std::vector<API_Coord>{{}, {10, 10}, {14, 10}, {14, 14}});
    memo.stairBaseLinePends = bloc(std::vector<std::int32_t>{0, 3});
    memo.stairBaseLineVertexData = bloc(std::vector<API_StairVertexData>{{}, {}, {1, 0, 0}, {}});
    scara.stair.flightWidth = 1.0;
    scara.stair.totalHeight = 2.8;
    scara.stair.baseLinePosition = 2;

    // The first create call refused as a test asks; the second made.
    gazda.ImpuneCodul(api::IdOperatie::CreeazaElementul, 1, api::kScaraImposibila);
    API_Element refuzata = scara;
    EXPECT_EQ(teste::PasAnulabil([&] { return api::CreeazaElementul(&refuzata, &memo); }), api::kScaraImposibila);
    ASSERT_EQ(teste::PasAnulabil([&] { return api::CreeazaElementul(&scara, &memo); }), NoError);
    EXPECT_EQ(api::ElibereazaMemo(&memo), NoError);

    API_ElementMemo citit;
    ASSERT_EQ(api::CitesteMemo(&scara.header.guid, &citit, 0x3FFFFFFFBFFFFFFFull), NoError);
    ASSERT_EQ(citit.walkingLineCount, 4);
    const auto* pas = reinterpret_cast<const API_Coord*>(*citit.walkingLine);
    EXPECT_NEAR(pas[2].x, 3.5, kEps);  // relative to (10, 10)
    EXPECT_NEAR(pas[3].y, 0.5, kEps);
    ASSERT_EQ(citit.walkingLineEdgeCount, 3);
    EXPECT_EQ(reinterpret_cast<const API_StairEdgeData*>(*citit.walkingLineEdgeData)[1].type, 1);
    ASSERT_EQ(citit.leftLineCount, 4);
    ASSERT_EQ(citit.rightLineCount, 4);
    const auto* dreapta = reinterpret_cast<const API_Coord*>(*citit.rightLine);
    EXPECT_NEAR(dreapta[1].y, -0.5, kEps);
    API_Box3D cutie;
    ASSERT_EQ(api::CutiaElementului(API_StairID, &scara.header.guid, &cutie), NoError);
    EXPECT_NEAR(cutie.xMin, 10.0, kEps);
    EXPECT_NEAR(cutie.yMin, 9.5, kEps);
    EXPECT_NEAR(cutie.xMax, 14.5, kEps);
    EXPECT_EQ(api::ElibereazaMemo(&citit), NoError);

    // The solver: a straight line too short for treads of 0.25 m with 16 set risers grows; its memo holds the
    // grown line.
    API_Element s = scara;
    s.stair.stepValuesSet = true;
    s.stair.stepNum = 16;
    s.stair.treadDepthRule = {0.25, 0.35, true, true};
    API_ElementMemo linie;
    linie.stairBaseLine = {2, 1, 0};
    linie.stairBaseLineCoords = bloc(std::vector<API_Coord>{{}, {0, 0}, {3, 0}});
    std::int32_t raspuns = -1;
    ASSERT_EQ(api::RezolvaScara(&s, &linie, &raspuns), NoError);
    EXPECT_EQ(raspuns, 1);
    EXPECT_NEAR(reinterpret_cast<const API_Coord*>(*linie.stairBaseLineCoords)[2].x, 3.75, 1e-9);
    // Rules no stretch can meet: it gives up, the line as it was.
    s.stair.riserHeightRule = {0.15, 0.16, true, true};
    raspuns = -1;
    ASSERT_EQ(api::RezolvaScara(&s, &linie, &raspuns), NoError);
    EXPECT_EQ(raspuns, 0);
    EXPECT_NEAR(reinterpret_cast<const API_Coord*>(*linie.stairBaseLineCoords)[2].x, 3.75, 1e-9);
    EXPECT_EQ(api::ElibereazaMemo(&linie), NoError);
}

// A railing: the strict tool wants a node per point and a segment per side; heights per point are kept.
TEST(BalustradaInGazda, NoduriSegmenteSiInaltimi) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    teste::DeschideCasa(gazda);
    auto fa = [&](bool cu_noduri, GSErrCode asteptat) {
        API_Element b;
        b.header.typeID = API_RailingID;
        API_ElementMemo memo;
        EXPECT_EQ(api::ElementImplicit(&b, &memo), NoError);
        EXPECT_EQ(b.railing.nodeNumber, 0);
        auto bloc = [](std::size_t marime) {
            GSHandle h = nullptr;
            EXPECT_EQ(api::AlocaManer(marime, &h), NoError);
            std::memset(*h, 0, marime);
            return h;
        };
        memo.coords = bloc(4 * sizeof(API_Coord));
        auto* c = reinterpret_cast<API_Coord*>(*memo.coords);
        c[1] = {0, 0}, c[2] = {3, 0}, c[3] = {3, 2};
        memo.railingPointHeights = bloc(4 * sizeof(double));
        reinterpret_cast<double*>(*memo.railingPointHeights)[3] = 1.4;
        b.railing.nVertices = 3;
        b.railing.bottomOffset = 0.2;
        if (cu_noduri) {
            memo.railingNodes = bloc(3 * sizeof(API_RailingNodeType));
            memo.railingSegments = bloc(2 * sizeof(API_RailingSegmentType));
            b.railing.nodeNumber = 3;
            b.railing.segmentNumber = 2;
        }
        EXPECT_EQ(teste::PasAnulabil([&] { return api::CreeazaElementul(&b, &memo); }), asteptat);
        EXPECT_EQ(api::ElibereazaMemo(&memo), NoError);
        return b.header.guid;
    };
    fa(false, api::kBalustradaNepotrivita);
    const API_Guid facuta = fa(true, NoError);
    const simulata::Element& e = teste::InModel(gazda, facuta);
    EXPECT_EQ(e.contur.size(), 3u);
    EXPECT_EQ(e.cota, 0.2);
    EXPECT_EQ(e.tipizate.Ale<simulata::CampuriBalustrada>().inaltimi_citit(), (simulata::Numere{0, 0, 1.4}));
    API_ElementMemo citit;
    ASSERT_EQ(api::CitesteMemo(&facuta, &citit, api::kMemoPoligon), NoError);
    EXPECT_EQ(reinterpret_cast<const double*>(*citit.railingPointHeights)[3], 1.4);
    EXPECT_EQ(api::ElibereazaMemo(&citit), NoError);
    // Not strict: the nodes are the host's business.
    ASSERT_EQ(teste::PasAnulabil([&] {
        return gazda.SchimbaModelul([](simulata::Model& m) {
            simulata::Element implicit;
            implicit.tip = simulata::TipElement::Balustrada;
            m.implicite.push_back(implicit);
        });
    }), NoError);
    fa(false, NoError);
}

}  // namespace
