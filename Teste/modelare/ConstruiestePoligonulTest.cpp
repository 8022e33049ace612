// The outline in the host's three memo blocks, and a host short of memory.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "Api/ApelMemorie.hpp"
#include "Comun/Gazda/AddOnInGazda.hpp"
#include "Api/ElementMemo.hpp"
#include "modelare/ajutoare/contururi/ConstruiestePoligonul.hpp"

namespace {

// Runs the outline builder on points and side angles, then reads the three memo blocks back as the
// host keeps them: coordinates, contour ends and arcs. The struct takes over the raw handles
// whatever code comes back, so blocks made before or after a refused one still have an owner. Its
// arc count starts at -1, which tells an untouched count from a true zero. Each test declares the
// host before the struct, so the holders are destroyed while the host still exists.
struct Blocuri {
    api::ManerGazda coordonate, capete, arce;
    std::int32_t numar_arce = -1;
    GSErrCode Construieste(const std::vector<API_Coord>& puncte, const std::vector<double>& unghiuri) {
        GSHandle c = nullptr, p = nullptr, a = nullptr;
        const GSErrCode cod = modelare::ConstruiestePoligonul(puncte, unghiuri, c, p, a, numar_arce);
        *coordonate.Adresa() = c;
        *capete.Adresa() = p;
        *arce.Adresa() = a;
        return cod;
    }
};

TEST(ConstruiestePoligonul, PuncteNumerotateDeLa1SiUnArcPeLaturaCurba) {
    teste::AddOnInGazda g;
    Blocuri b;
    ASSERT_EQ(b.Construieste({{0, 0}, {4, 0}, {4, 3}}, {0, 0.5}), NoError);
    EXPECT_EQ(b.numar_arce, 1);
    // Three points take four entries: entry 0 is a zero filler, so point n sits at index n.
    EXPECT_EQ(g.gazda.MarimeaBlocului(b.coordonate.Get()), 4 * sizeof(API_Coord));
    const auto* c = reinterpret_cast<const API_Coord*>(*b.coordonate.Get());
    EXPECT_EQ(c[0].x, 0.0);
    EXPECT_EQ(c[0].y, 0.0);
    EXPECT_EQ(c[2].x, 4.0);
    EXPECT_EQ(c[3].y, 3.0);
    const auto* capete = reinterpret_cast<const std::int32_t*>(*b.capete.Get());
    EXPECT_EQ(capete[0], 0);
    EXPECT_EQ(capete[1], 3);
    ASSERT_EQ(g.gazda.MarimeaBlocului(b.arce.Get()), sizeof(API_PolyArc));
    const auto* arc = reinterpret_cast<const API_PolyArc*>(*b.arce.Get());
    // Angle i belongs to the side from point i+1 to point i+2; 0.5 at index 1 gives 2 to 3, and
    // the zero before it gives no arc.
    EXPECT_EQ(arc->begIndex, 2);
    EXPECT_EQ(arc->endIndex, 3);
    EXPECT_EQ(arc->arcAngle, 0.5);
}

TEST(ConstruiestePoligonul, FaraArceSiUnghiNaN) {
    teste::AddOnInGazda g;
    Blocuri drept;
    ASSERT_EQ(drept.Construieste({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {}), NoError);
    EXPECT_EQ(drept.numar_arce, 0);
    EXPECT_EQ(g.gazda.MarimeaBlocului(drept.arce.Get()), 0u);
    Blocuri nan;
    ASSERT_EQ(nan.Construieste({{0, 0}, {1, 0}, {1, 1}}, {std::numeric_limits<double>::quiet_NaN(), 0}), NoError);
    EXPECT_EQ(nan.numar_arce, 1) << "a NaN angle counts as curved";
    EXPECT_EQ(reinterpret_cast<const API_PolyArc*>(*nan.arce.Get())->begIndex, 1);
}

TEST(ConstruiestePoligonul, BlocRefuzatDaMemoriePlinaSiBlocurileFacuteRamanAleApelantului) {
    for (int al_catelea = 1; al_catelea <= 3; ++al_catelea) {
        teste::AddOnInGazda g;
        // Only the allocation with this number fails; the other two succeed, even those after it.
        g.gazda.ImpuneCodul(api::IdOperatie::AlocaManer, al_catelea, api::kFaraMemorie);
        Blocuri b;
        EXPECT_EQ(b.Construieste({{0, 0}, {4, 0}, {4, 3}}, {0.5}), api::kFaraMemorie) << al_catelea;
        EXPECT_EQ(b.coordonate.Get() == nullptr, al_catelea == 1);
        EXPECT_EQ(b.capete.Get() == nullptr, al_catelea == 2);
        EXPECT_EQ(b.arce.Get() == nullptr, al_catelea == 3);
        EXPECT_EQ(g.gazda.BlocuriNeeliberate(), 2u);
    }  // the caller's holders release the two blocks made; the fixture checks none is left
}

}  // namespace
