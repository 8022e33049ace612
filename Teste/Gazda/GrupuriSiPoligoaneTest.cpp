// The group suspension, a list of elements changed by one record, and an irregular outline split into valid ones.
#include <gtest/gtest.h>

#include <vector>

#include "Api/ApelGrupuri.hpp"
#include "Api/ApelMemorie.hpp"
#include "Api/ApelModificari.hpp"
#include "Api/ApelPoligoane.hpp"
#include "CasaProbei.hpp"
#include "Comun/Gazda/PasAnulabil.hpp"
#include "Proba.hpp"

namespace {

using teste::DeschideCasa;
using teste::InModel;
using teste::casa_gazda::kPeretePV;
using teste::casa_gazda::kPereteSud;

// Both walls onto layer `strat` by one record that names the layer alone.
GSErrCode MutaPeretii(std::int32_t strat) {
    API_Element inregistrare, masca;
    inregistrare.header.typeID = API_WallID;
    inregistrare.header.layer = strat;
    // The mask marks the layer alone, so the rest of the record, left as constructed, is not
    // written to the walls.
    api::MarcheazaInMasca(masca.header.layer);
    const std::vector<API_Guid> pereti = {kPeretePV, kPereteSud};
    // The refusal comes back through the undoable step, so callers can compare the result with
    // api::kRefuzat.
    return teste::PasAnulabil([&] { return api::SchimbaElementele(pereti.data(), 2, &inregistrare, &masca); });
}

TEST(Grupuri, OListaCuGrupuriSauModuleERefuzataCatTimpGrupurileNuSuntSuspendate) {
    teste::Proba proba;
    DeschideCasa(proba.gazda);
    // The target is the layer the south wall is already on, so the check after the move reads the
    // other wall.
    const std::int32_t strat = InModel(proba.gazda, kPereteSud).strat;
    simulata::Model model = proba.gazda.Modelul();
    // One grouped wall is enough to have the whole list of two refused. The edit is made on a copy
    // and reaches the host when that copy is opened.
    model.elemente.Gaseste(kPeretePV)->tipizate.Comune().grup_pune("66666666-2222-3333-4444-555555555555");
    proba.gazda.DeschideModelul(model);
    EXPECT_EQ(MutaPeretii(strat), api::kRefuzat) << "a grouped wall, suspension off";
    // Starts as true so that the check below proves the call wrote its answer.
    bool suspendate = true;
    ASSERT_EQ(api::GrupurileSuspendate(&suspendate), NoError);
    EXPECT_FALSE(suspendate);
    ASSERT_EQ(api::ComutaSuspendarea(nullptr, 0), NoError);
    ASSERT_EQ(api::GrupurileSuspendate(&suspendate), NoError);
    EXPECT_TRUE(suspendate);
    EXPECT_EQ(MutaPeretii(strat), NoError);
    EXPECT_EQ(InModel(proba.gazda, kPeretePV).strat, strat);
    // An element of a hotlinked module is refused whatever the suspension.
    model.elemente.Gaseste(kPeretePV)->tipizate.Comune().modul_pune("11111111-2222-3333-4444-555555555555");
    // The copy was taken before the move, so this brings back the wall's first layer, with its
    // group and now a module too.
    proba.gazda.DeschideModelul(model);
    EXPECT_EQ(MutaPeretii(strat), api::kRefuzat);
    EXPECT_EQ(api::ComutaSuspendarea(nullptr, 0), NoError);
}

TEST(Poligoane, UnConturCareSeTaieDevineDouaValide) {
    teste::Proba proba;
    DeschideCasa(proba.gazda);
    // Counted after the house is opened, so the comparison at the end covers just the blocks of
    // this test.
    const std::size_t blocuri = proba.gazda.BlocuriNeeliberate();
    // A bow-tie: (0,0) (2,2) (2,0) (0,2), closed.
    const std::vector<API_Coord> coords = {{}, {0, 0}, {2, 2}, {2, 0}, {0, 2}, {0, 0}};
    // Coordinates count from 1, with entry 0 a filler; the single outline therefore ends at index
    // 5 of the six entries.
    const std::vector<std::int32_t> capete = {0, 5};
    API_RegularizedPoly poligon;
    ASSERT_EQ(api::AlocaManer(coords.size() * sizeof(API_Coord), &poligon.coords), NoError);
    ASSERT_EQ(api::AlocaManer(capete.size() * sizeof(std::int32_t), &poligon.pends), NoError);
    std::copy(coords.begin(), coords.end(), reinterpret_cast<API_Coord*>(*poligon.coords));
    std::copy(capete.begin(), capete.end(), reinterpret_cast<std::int32_t*>(*poligon.pends));
    std::int32_t numar = 0;
    GSHandle rezultate = nullptr;
    const GSErrCode cod = api::RegularizeazaPoligonul(&poligon, &numar, &rezultate);
#if defined(_WIN32)
    EXPECT_EQ(cod, api::kRefuzat) << "the Windows stand-in has no geometry library";
#else
    ASSERT_EQ(cod, NoError);
    ASSERT_EQ(numar, 2);
    for (std::int32_t i = 0; i < numar; ++i) {
        API_RegularizedPoly& bucata = reinterpret_cast<API_RegularizedPoly*>(*rezultate)[i];
        // The diagonals cross at (1,1), leaving for instance (1,1) (2,2) (2,0): three corners, the
        // first repeated to close, and the unused entry 0 make 5.
        EXPECT_EQ(api::NumarInBloc(bucata.coords, sizeof(API_Coord)), 5u) << "a triangle, closed, from 1";
        EXPECT_EQ(api::ElibereazaPoligonul(&bucata), NoError);
        EXPECT_EQ(bucata.coords, nullptr);
    }
    // The pieces live inside this block, so their own handles have to be released first, in the
    // loop.
    api::ElibereazaManer(rezultate);
#endif
    api::ElibereazaManer(poligon.coords);
    api::ElibereazaManer(poligon.pends);
    EXPECT_EQ(proba.gazda.BlocuriNeeliberate(), blocuri);
}

}  // namespace
