// An outline written into a memo the way the host reads it, and released on every path.
#include <gtest/gtest.h>

#include "Api/ApelElementeDetalii.hpp"
#include "Comun/Gazda/Casa.hpp"
#include "modelare/ajutoare/contururi/PoligonulGazdei.hpp"

namespace {

TEST(PoligonulGazdei, PatruColturiInchiseDeAlCincilea) {
    teste::Casa casa;
    API_ElementMemo memo;
    API_Polygon poligon;
    const std::vector<API_Coord> puncte = {{0, 0}, {4, 0}, {4, 3}, {0, 3}};
    ASSERT_EQ(modelare::ConstruiestePoligonulGazdei(puncte, poligon, memo, 7), NoError);
    EXPECT_EQ(poligon.nCoords, 5);
    EXPECT_EQ(poligon.nSubPolys, 1);
    EXPECT_EQ(poligon.nArcs, 0);
    const auto* coordonate = reinterpret_cast<const API_Coord*>(*memo.coords);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(coordonate[k + 1].x, puncte[k].x);
        EXPECT_EQ(coordonate[k + 1].y, puncte[k].y);
    }
    EXPECT_EQ(coordonate[5].x, 0.0);
    EXPECT_EQ(coordonate[5].y, 0.0);
    EXPECT_EQ(reinterpret_cast<const std::int32_t*>(*memo.pends)[1], 5);
    EXPECT_EQ(casa.gazda.MarimeaBlocului(memo.sideMaterials), 6 * sizeof(std::int32_t));
    EXPECT_EQ(reinterpret_cast<const std::int32_t*>(*memo.sideMaterials)[5], 7);
    // A second outline replaces the first: the old blocks are not left behind.
    ASSERT_EQ(modelare::ConstruiestePoligonulGazdei({{0, 0}, {1, 0}, {1, 1}}, poligon, memo), NoError);
    EXPECT_EQ(poligon.nCoords, 4);
    EXPECT_EQ(api::ElibereazaMemo(&memo), NoError);
}

TEST(PoligonulGazdei, FaraMemorieSeSpuneSiNuRamaneNimic) {
    for (int k = 1; k <= 5; ++k) {
        teste::Casa casa;
        casa.gazda.ImpuneCodul(api::IdOperatie::AlocaManer, k, api::kFaraMemorie);
        API_ElementMemo memo;
        API_Polygon poligon;
        const GSErrCode cod =
            modelare::ConstruiestePoligonulGazdei({{0, 0}, {1, 0}, {1, 1}}, poligon, memo, 1);
        // The arcs' block of no entries is not needed: only the other four refusals count.
        if (k != 3) {
            EXPECT_EQ(cod, api::kFaraMemorie) << k;
        }
        EXPECT_EQ(api::ElibereazaMemo(&memo), NoError);
    }
}

}  // namespace
