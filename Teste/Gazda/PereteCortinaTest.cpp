// The stand-in host's curtain walls: the tool's defaults with their grid, a new one on an open base line cut into
// one segment per side, a grid of repeated lengths refused where a length does not fit (along the shortest
// segment, up the height), and the project file keeping what was made.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelMemorie.hpp"
#include "Api/ApelModificari.hpp"
#include "CasaProbei.hpp"
#include "Comun/Gazda/PasAnulabil.hpp"
#include "Proba.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"

namespace {

template <typename T>
GSHandle BlocCortina(const std::vector<T>& valori) {
    GSHandle bloc = nullptr;
    EXPECT_EQ(api::AlocaManer(valori.size() * sizeof(T), &bloc), NoError);
    std::memcpy(*bloc, valori.data(), valori.size() * sizeof(T));
    return bloc;
}

void TiparCuOLungime(API_CWSegmentPatternData& tipar, double lungime, std::int32_t fel) {
    if (tipar.pattern != nullptr) api::ElibereazaManer(tipar.pattern);
    tipar.pattern = BlocCortina(std::vector<double>{lungime});
    tipar.nPattern = 1;
    tipar.logic = fel;
    tipar.endWithID = 0;
}

struct CortinaCeruta {
    std::vector<API_Coord> puncte;
    std::int32_t segmente = -1;  // -1: one per side
    double inaltime = 0.0;       // 0: the tool's
    double modul = 0.0;          // 0: the tool's grid along it
    double rand = 0.0;           // 0: the tool's grid up it
};

// A curtain wall made as an add-on makes one: the tool's default and memo, the base line and the segments set,
// the grid's patterns replaced by one repeated length where one is given.
GSErrCode FaCortina(const CortinaCeruta& c, API_Guid* guid = nullptr) {
    API_Element element;
    element.header.typeID = API_CurtainWallID;
    API_ElementMemo memo;
    if (const GSErrCode cod = api::ElementImplicit(&element, &memo)) return cod;
    for (GSHandle* bloc : {&memo.coords, &memo.pends, &memo.parcs}) {
        if (*bloc != nullptr) api::ElibereazaManer(*bloc);
        *bloc = nullptr;
    }
    std::vector<API_Coord> coords{API_Coord{}};
    coords.insert(coords.end(), c.puncte.begin(), c.puncte.end());
    memo.coords = BlocCortina(coords);
    memo.pends = BlocCortina(std::vector<std::int32_t>{0, static_cast<std::int32_t>(c.puncte.size())});
    element.curtainWall.nSegments = c.segmente >= 0 ? c.segmente : static_cast<std::int32_t>(c.puncte.size()) - 1;
    if (c.inaltime > 0.0) element.curtainWall.height = c.inaltime;
    if (c.modul > 0.0) TiparCuOLungime(memo.cWallSegPrimaryPattern, c.modul, 0);
    if (c.rand > 0.0) TiparCuOLungime(memo.cWallSegSecondaryPattern, c.rand, 0);
    const GSErrCode cod = teste::PasAnulabil([&] { return api::CreeazaElementul(&element, &memo); });
    api::ElibereazaMemo(&memo);
    if (guid != nullptr) *guid = element.header.guid;
    return cod;
}

TEST(PereteCortina, UneltaDaGrilaSaInEgale) {
    teste::Proba proba;
    teste::DeschideCasa(proba.gazda);
    API_Element element;
    element.header.typeID = API_CurtainWallID;
    API_ElementMemo memo;
    ASSERT_EQ(api::ElementImplicit(&element, &memo), NoError);
    EXPECT_DOUBLE_EQ(element.curtainWall.height, 3.0);
    ASSERT_EQ(memo.cWallSegPrimaryPattern.nPattern, 1);
    EXPECT_DOUBLE_EQ(*reinterpret_cast<const double*>(*memo.cWallSegPrimaryPattern.pattern), 1.5);
    EXPECT_EQ(memo.cWallSegPrimaryPattern.logic, 1) << "equal fields";
    ASSERT_EQ(memo.cWallSegSecondaryPattern.nPattern, 1);
    EXPECT_DOUBLE_EQ(*reinterpret_cast<const double*>(*memo.cWallSegSecondaryPattern.pattern), 1.2);
    EXPECT_EQ(api::ElibereazaMemo(&memo), NoError);
    EXPECT_EQ(proba.gazda.BlocuriNeeliberate(), 0u);
}

// What the host makes and refuses: a side 0.3 m long takes no mullion spacing above 0.3 m; the height takes no
// transom spacing above it; the segments are one per side; the tool's grid of equal fields always fits.
TEST(PereteCortina, GrilaCareNuIncapeERefuzata) {
    const std::vector<API_Coord> l{{20, 0}, {32, 0}, {32, 0.3}};
    struct Caz {
        const char* nume;
        CortinaCeruta cortina;
        GSErrCode cod;
    };
    const Caz cazuri[] = {
        {"grila uneltei", {l}, NoError},
        {"montanti cat latura cea mai scurta", {l, -1, 0, 0.3, 0}, NoError},
        {"montanti peste latura cea mai scurta", {l, -1, 0, 0.31, 0}, api::kParametriGresiti},
        {"rigle cat inaltimea", {l, -1, 2.5, 0, 2.5}, NoError},
        {"rigle peste inaltime", {l, -1, 2.5, 0, 2.6}, api::kParametriGresiti},
        {"segmente mai putine decat laturile", {l, 1}, api::kParametriGresiti},
        {"un singur punct", {{{20, 0}}, 0}, api::kPoligonGresit},
        {"linie inchisa", {{{20, 0}, {25, 0}, {25, 5}, {20, 0}}, 2}, api::kPoligonGresit},
    };
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        teste::Proba proba;
        teste::DeschideCasa(proba.gazda);
        const simulata::Model inainte = proba.gazda.Modelul();
        API_Guid guid;
        EXPECT_EQ(FaCortina(caz.cortina, &guid), caz.cod);
        if (caz.cod != NoError) {
            EXPECT_EQ(proba.gazda.Modelul(), inainte);
            continue;
        }
        const simulata::Element& facut = teste::InModel(proba.gazda, guid);
        EXPECT_EQ(facut.contur.size(), 3u);
        EXPECT_EQ(facut.tipizate.Ale<simulata::CampuriPereteCortina>().segmente_citit(), 2);
        EXPECT_EQ(proba.gazda.BlocuriNeeliberate(), 0u);
    }
}

// Read back by GUID: its record and memo give what was made; the project file keeps it.
TEST(PereteCortina, SeCitesteSiSeSalveaza) {
    teste::Proba proba;
    teste::DeschideCasa(proba.gazda);
    API_Guid guid;
    ASSERT_EQ(FaCortina({{{20, 0}, {26, 0}, {26, 4}}, -1, 4.0, 1.5, 0}, &guid), NoError);
    API_Element citit;
    citit.header.guid = guid;
    ASSERT_EQ(api::CitesteElementul(&citit), NoError);
    EXPECT_EQ(citit.header.typeID, API_CurtainWallID);
    EXPECT_DOUBLE_EQ(citit.curtainWall.height, 4.0);
    EXPECT_EQ(citit.curtainWall.nSegments, 2);
    EXPECT_EQ(citit.curtainWall.polygon.nCoords, 3);
    API_ElementMemo memo;
    ASSERT_EQ(api::CitesteMemo(&guid, &memo, api::kMemoPoligon | api::kMemoGrilaCortina), NoError);
    EXPECT_EQ(memo.cWallSegPrimaryPattern.logic, 0);
    EXPECT_DOUBLE_EQ(*reinterpret_cast<const double*>(*memo.cWallSegPrimaryPattern.pattern), 1.5);
    EXPECT_EQ(memo.cWallSegSecondaryPattern.logic, 1) << "the tool's, not replaced";
    EXPECT_DOUBLE_EQ(reinterpret_cast<const API_Coord*>(*memo.coords)[3].y, 4.0);
    api::ElibereazaMemo(&memo);

    std::string text, eroare;
    ASSERT_TRUE(simulata::ScrieProiectul(proba.gazda.Modelul(), text, eroare)) << eroare;
    EXPECT_NE(text.find(R"("segmente":2,"modul_m":[1.5],"modul_fel":0)"), std::string::npos);
    simulata::Model recitit;
    ASSERT_TRUE(simulata::CitesteProiectul(text, recitit, eroare)) << eroare;
    EXPECT_EQ(recitit.elemente, proba.gazda.Modelul().elemente);
}

}  // namespace
