// Dimensions the host makes from a record and a memo: a chain whose points measure places or follow the nodes
// of walls (the ends of the reference line, the two faces across its middle), read back on the dimension line
// where the walls stand now; the references the host refuses; level dimensions with their level and switches;
// both kept in the project file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelModificari.hpp"
#include "CasaProbei.hpp"
#include "Comun/Gazda/MemoDeTest.hpp"
#include "Comun/Gazda/PasAnulabil.hpp"
#include "Proba.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"

namespace {

using teste::DeschideCasa;
using teste::casa_gazda::kFereastraF01;
using teste::casa_gazda::kPeretePV;
using teste::casa_gazda::kPereteSud;

// A point that measures a place, fixed where it falls on the line or not.
API_DimElem PunctLaLoc(double x, double y, bool fix, API_Coord pozitie = {}) {
    API_DimElem punct;
    punct.base.loc = {x, y};
    punct.fixedPos = fix;
    punct.pos = pozitie;
    return punct;
}

// A point that follows a node of an element.
API_DimElem PunctPeNod(const GS::Guid& guid, std::int32_t nod, API_ElemTypeID tip = API_WallID) {
    API_DimElem punct;
    punct.base.typeID = tip;
    punct.base.guid = guid;
    punct.base.inIndex = nod;
    punct.base.line = nod > 10;
    return punct;
}

// The Dimension tool's settings with these points on the line through `referinta` along `directie`: the host's
// answer, and the new GUID in `guid`.
GSErrCode FaCota(const std::vector<API_DimElem>& puncte, API_Coord referinta, API_Coord directie, GS::Guid& guid) {
    teste::MemoDeTest memo;
    API_Element cota;
    cota.header.typeID = API_DimensionID;
    EXPECT_EQ(api::ElementImplicit(&cota, &memo.memo), NoError);
    EXPECT_EQ(memo.memo.dimElems, nullptr) << "the tool has no points";
    EXPECT_EQ(cota.dimension.defNote.size, 2.5);
    EXPECT_EQ(cota.dimension.defWitnessForm, APIWtn_Fix);
    EXPECT_EQ(cota.dimension.defWitnessVal, 0.5);
    cota.dimension.refC = referinta;
    cota.dimension.direction = directie;
    cota.dimension.nDimElem = static_cast<std::int32_t>(puncte.size());
    if (!puncte.empty()) memo.memo.dimElems = teste::MemoDeTest::Bloc(puncte);
    const GSErrCode cod = teste::PasAnulabil([&] { return api::CreeazaElementul(&cota, &memo.memo); });
    guid = cota.header.guid;
    return cod;
}

// The dimension's points as the host reads them back.
std::vector<API_DimElem> PuncteleCitite(const GS::Guid& guid) {
    teste::MemoDeTest memo;
    EXPECT_EQ(api::CitesteMemo(&guid, &memo.memo, api::kMemoPuncteCota), NoError);
    std::vector<API_DimElem> puncte;
    if (memo.memo.dimElems != nullptr) {
        const std::size_t numar = api::NumarInBloc(memo.memo.dimElems, sizeof(API_DimElem));
        const auto* lista = reinterpret_cast<const API_DimElem*>(*memo.memo.dimElems);
        puncte.assign(lista, lista + numar);
    }
    return puncte;
}

void EsteInPunct(const API_Coord& c, double x, double y) {
    EXPECT_NEAR(c.x, x, 1e-9);
    EXPECT_NEAR(c.y, y, 1e-9);
}

// The model saved, read back as a later session would and saved again: the same file.
void SeSalveazaLaFel(const simulata::Model& model) {
    std::string text, din_nou, eroare;
    ASSERT_TRUE(simulata::ScrieProiectul(model, text, eroare)) << eroare;
    simulata::Model citit;
    ASSERT_TRUE(simulata::CitesteProiectul(text, citit, eroare)) << eroare;
    ASSERT_TRUE(simulata::ScrieProiectul(citit, din_nou, eroare)) << eroare;
    EXPECT_EQ(din_nou, text);
}

// A chain through two places (one fixed, one at its foot) and the start of the south wall, and a thickness
// dimension across the west wall: each point on its line, with the text look and witness line it was given; the
// tied points follow the walls where they stand now.
TEST(CoteGazda, PuncteleCadPeLinieSiUrmeazaPeretii) {
    teste::Proba proba;
    DeschideCasa(proba.gazda);
    GS::Guid lant, grosime;
    API_DimElem primul = PunctLaLoc(0, 0, true, {0, -1.5});
    primul.note.size = 3.5, primul.witnessForm = APIWtn_Large;
    ASSERT_EQ(FaCota({primul, PunctLaLoc(6, 0.5, false), PunctPeNod(kPereteSud, 1)}, {0, -1.5}, {2, 0}, lant), NoError);
    std::vector<API_DimElem> puncte = PuncteleCitite(lant);
    ASSERT_EQ(puncte.size(), 3u);
    EsteInPunct(puncte[0].pos, 0, -1.5);
    EsteInPunct(puncte[1].pos, 6, -1.5);
    EsteInPunct(puncte[1].base.loc, 6, 0.5);
    EsteInPunct(puncte[2].pos, 10, -1.5);
    EsteInPunct(puncte[2].base.loc, 10, 0);
    EXPECT_EQ(puncte[2].base.guid, kPereteSud);
    EXPECT_EQ(puncte[2].base.inIndex, 1);
    EXPECT_FALSE(puncte[2].fixedPos);
    EXPECT_TRUE(puncte[0].fixedPos && puncte[1].fixedPos) << "a place's point stays where it fell";
    EXPECT_DOUBLE_EQ(puncte[2].dimVal, 4.0);
    EXPECT_EQ(puncte[0].note.size, 3.5);
    EXPECT_EQ(puncte[0].witnessForm, APIWtn_Large);
    API_Element citit;
    citit.header.guid = lant;
    ASSERT_EQ(api::CitesteElementul(&citit), NoError);
    EXPECT_EQ(citit.dimension.nDimElem, 3);
    EsteInPunct(citit.dimension.direction, 1, 0);

    // The west wall (0, 0) → (0, 8), 0.3 thick, its body to the right of its line: its faces at x 0.3 and 0.
    ASSERT_EQ(FaCota({PunctPeNod(kPeretePV, 11), PunctPeNod(kPeretePV, 21)}, {0, 4}, {-1, 0}, grosime), NoError);
    puncte = PuncteleCitite(grosime);
    ASSERT_EQ(puncte.size(), 2u);
    EsteInPunct(puncte[0].pos, 0.3, 4);
    EsteInPunct(puncte[1].pos, 0, 4);
    EXPECT_NEAR(puncte[1].dimVal, 0.3, 1e-12);
    SeSalveazaLaFel(proba.gazda.Modelul());

    // The south wall made longer at its start: the point that follows that start moves with it.
    API_Element perete, masca;
    perete.header.guid = kPereteSud;
    ASSERT_EQ(api::CitesteElementul(&perete), NoError);
    perete.wall.begC = {12, 0};
    api::MarcheazaInMasca(masca.wall.begC);
    ASSERT_EQ(teste::PasAnulabil([&] { return api::SchimbaElementul(&perete, &masca, nullptr, 0, true); }), NoError);
    EsteInPunct(PuncteleCitite(lant)[2].pos, 12, -1.5);
    EsteInPunct(PuncteleCitite(lant)[0].pos, 0, -1.5);
}

TEST(CoteGazda, ReferinteleRefuzate) {
    teste::Proba proba;
    DeschideCasa(proba.gazda);
    const simulata::Model inainte = proba.gazda.Modelul();
    const struct {
        const char* nume;
        std::vector<API_DimElem> puncte;
        API_Coord directie;
        GSErrCode cod;
    } cazuri[] = {
        {"un element care nu e", {PunctLaLoc(0, 0, false), PunctPeNod(teste::G("00000000-1111-2222-3333-444444444444"), 1)}, {1, 0},
         api::kIdGresit},
        {"o fereastra", {PunctLaLoc(0, 0, false), PunctPeNod(kFereastraF01, 1, API_WindowID)}, {1, 0}, api::kParametriGresiti},
        {"un perete numit usa", {PunctLaLoc(0, 0, false), PunctPeNod(kPereteSud, 1, API_DoorID)}, {1, 0}, api::kParametriGresiti},
        {"nodul 3", {PunctLaLoc(0, 0, false), PunctPeNod(kPereteSud, 3)}, {1, 0}, api::kParametriGresiti},
        {"nodul 12", {PunctLaLoc(0, 0, false), PunctPeNod(kPereteSud, 12)}, {1, 0}, api::kParametriGresiti},
        {"fara directie", {PunctLaLoc(0, 0, false), PunctLaLoc(1, 0, false)}, {0, 0}, api::kParametriGresiti},
        {"un loc in afara planului", {PunctLaLoc(0, 0, false), PunctLaLoc(2e6, 0, false)}, {1, 0}, api::kParametriGresiti},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        GS::Guid guid;
        EXPECT_EQ(FaCota(caz.puncte, {0, -1}, caz.directie, guid), caz.cod);
    }
    // More points counted than the memo's block holds.
    teste::MemoDeTest memo;
    API_Element cota;
    cota.header.typeID = API_DimensionID;
    ASSERT_EQ(api::ElementImplicit(&cota, &memo.memo), NoError);
    cota.dimension.nDimElem = 3;
    memo.memo.dimElems = teste::MemoDeTest::Bloc(std::vector<API_DimElem>{PunctLaLoc(0, 0, false), PunctLaLoc(1, 0, false)});
    EXPECT_EQ(teste::PasAnulabil([&] { return api::CreeazaElementul(&cota, &memo.memo); }), api::kParametriGresiti);
    EXPECT_EQ(proba.gazda.Modelul(), inainte);
}

// A level dimension: its mark, the level it shows and its two switches, as made, read back and saved.
TEST(CoteGazda, CotaDeNivel) {
    teste::Proba proba;
    DeschideCasa(proba.gazda);
    API_Element cota;
    cota.header.typeID = API_LevelDimensionID;
    ASSERT_EQ(api::ElementImplicit(&cota, nullptr), NoError);
    EXPECT_FALSE(cota.levelDimension.fixedLevel || cota.levelDimension.fromProjectZero);
    cota.levelDimension.loc = {2, 3};
    cota.levelDimension.level = 2.8;
    cota.levelDimension.fixedLevel = true;
    ASSERT_EQ(teste::PasAnulabil([&] { return api::CreeazaElementul(&cota, nullptr); }), NoError);
    API_Element citit;
    citit.header.guid = cota.header.guid;
    ASSERT_EQ(api::CitesteElementul(&citit), NoError);
    EsteInPunct(citit.levelDimension.loc, 2, 3);
    EXPECT_EQ(citit.levelDimension.level, 2.8);
    EXPECT_TRUE(citit.levelDimension.fixedLevel);
    EXPECT_FALSE(citit.levelDimension.fromProjectZero);
    SeSalveazaLaFel(proba.gazda.Modelul());
    cota.levelDimension.loc = {1e300, 0};
    EXPECT_EQ(teste::PasAnulabil([&] { return api::CreeazaElementul(&cota, nullptr); }), api::kParametriGresiti);
}

}  // namespace
