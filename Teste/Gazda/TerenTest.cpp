// Meshes in the stand-in host: an outline with a height at each corner and level lines inside it, through the
// memo both ways; the 3D box from the heights; the project file and Undo keeping what was made; and what the host
// rejects of a mesh's memo.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelExport.hpp"
#include "Api/ApelModificari.hpp"
#include "CasaProbei.hpp"
#include "Comun/CaleLata.hpp"
#include "Comun/Gazda/MemoDeTest.hpp"
#include "Comun/Gazda/PasAnulabil.hpp"
#include "Comun/Mediu.hpp"
#include "Proba.hpp"
#include "Simulata/Elemente/EditareElement.hpp"

namespace {

using teste::DeschideCasa;
using teste::InModel;

// A mesh's memo as the test writes it: every block as given, entry 0 included, so a test can spoil any of them.
struct PlasaCeruta {
    std::vector<API_Coord> coords{{}, {20, 0}, {30, 0}, {30, 8}, {20, 8}, {20, 0}};
    std::vector<std::int32_t> capete{0, 5};
    std::vector<double> cote{0, 1, 2, 3, 4, 1};
    std::vector<API_MeshLevelCoord> nivel{{{25, 4, 5.5}, 0}, {{30, 4, 2.5}, 0}};  // inside, and on an edge
    std::vector<std::int32_t> capete_nivel{1, 2};
    short etaj = 1;
    double baza = 0.5;
};

GSErrCode FaPlasa(const PlasaCeruta& p, API_Guid* guid = nullptr) {
    API_Element plasa;
    plasa.header.typeID = API_MeshID;
    EXPECT_EQ(api::ElementImplicit(&plasa, nullptr), NoError);
    plasa.header.floorInd = p.etaj;
    plasa.mesh.level = p.baza;
    plasa.mesh.poly = {static_cast<std::int32_t>(p.coords.size()) - 1, static_cast<std::int32_t>(p.capete.size()) - 1,
                       0};
    plasa.mesh.levelLines = {static_cast<std::int32_t>(p.nivel.size()), static_cast<std::int32_t>(p.capete_nivel.size())};
    teste::MemoDeTest memo;
    memo.memo.coords = memo.Bloc(p.coords);
    memo.memo.pends = memo.Bloc(p.capete);
    if (!p.cote.empty()) memo.memo.meshPolyZ = memo.Bloc(p.cote);
    if (!p.nivel.empty()) memo.memo.meshLevelCoords = memo.Bloc(p.nivel);
    if (!p.capete_nivel.empty()) memo.memo.meshLevelEnds = memo.Bloc(p.capete_nivel);
    const GSErrCode cod = teste::PasAnulabil([&] { return api::CreeazaElementul(&plasa, &memo.memo); });
    if (guid != nullptr) *guid = plasa.header.guid;
    return cod;
}

template <typename T>
std::vector<T> DinBloc(simulata::Gazda& gazda, GSHandle bloc) {
    if (bloc == nullptr) return {};
    const auto* date = reinterpret_cast<const T*>(*bloc);
    return {date, date + gazda.MarimeaBlocului(bloc) / sizeof(T)};
}

// Made on the first floor 0.5 m above it: its heights and level lines read back through the memo as they went in,
// its box from the lowest corner to the highest level point, and the same after the project is saved and opened.
TEST(Teren, ConturCoteSiLiniiDeNivel) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    DeschideCasa(gazda);
    API_Guid guid;
    ASSERT_EQ(FaPlasa({}, &guid), NoError);

    auto verifica = [&](const char* cand) {
        SCOPED_TRACE(cand);
        API_Element citit;
        citit.header.guid = guid;
        ASSERT_EQ(api::CitesteElementul(&citit), NoError);
        EXPECT_EQ(citit.header.typeID, API_MeshID);
        EXPECT_EQ(citit.mesh.level, 0.5);
        EXPECT_EQ(citit.mesh.poly.nCoords, 5);
        EXPECT_EQ(citit.mesh.levelLines.nCoords, 2);
        EXPECT_EQ(citit.mesh.levelLines.nSubLines, 2);
        teste::MemoDeTest memo;
        ASSERT_EQ(api::CitesteMemo(&guid, &memo.memo,
                                   api::kMemoPoligon | api::kMemoCoteTeren | api::kMemoLiniiNivel),
                  NoError);
        EXPECT_EQ(DinBloc<double>(gazda, memo.memo.meshPolyZ), (std::vector<double>{0, 1, 2, 3, 4, 1}));
        const auto nivel = DinBloc<API_MeshLevelCoord>(gazda, memo.memo.meshLevelCoords);
        ASSERT_EQ(nivel.size(), 2u);
        EXPECT_EQ(nivel[0].c.x, 25.0);
        EXPECT_EQ(nivel[0].c.z, 5.5);
        EXPECT_EQ(nivel[1].c.z, 2.5);
        EXPECT_EQ(DinBloc<std::int32_t>(gazda, memo.memo.meshLevelEnds), (std::vector<std::int32_t>{1, 2}));
        API_Box3D cutie;
        ASSERT_EQ(api::CutiaElementului(API_MeshID, &guid, &cutie), NoError);
        EXPECT_DOUBLE_EQ(cutie.zMin, 3.0 + 0.5 + 1.0);
        EXPECT_DOUBLE_EQ(cutie.zMax, 3.0 + 0.5 + 5.5);
        EXPECT_EQ(cutie.xMin, 20.0);
        EXPECT_EQ(cutie.yMax, 8.0);
    };
    verifica("facut");

    const auto dosar = teste::DosarNou("teren");
    std::string eroare;
    ASSERT_TRUE(gazda.SalveazaProiectul(teste::Lat(dosar / "t.pln"), eroare)) << eroare;
    ASSERT_TRUE(gazda.DeschideProiectul(teste::Lat(dosar / "t.pln"), eroare)) << eroare;
    verifica("recitit");
    const simulata::Element& recitit = InModel(gazda, guid);
    EXPECT_EQ(recitit.tipizate.Ale<simulata::CampuriTeren>().cote_citit(), (simulata::Numere{1, 2, 3, 4}));

    EXPECT_EQ(gazda.BlocuriNeeliberate(), 0u);
}

// Undo takes a mesh away with its heights and level lines: the model is the house again.
TEST(Teren, AnulareaIlScoate) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    DeschideCasa(gazda);
    const simulata::Model inainte = gazda.Modelul();
    ASSERT_EQ(FaPlasa({}), NoError);
    ASSERT_NE(gazda.Modelul(), inainte);
    ASSERT_TRUE(gazda.Anuleaza());
    EXPECT_EQ(gazda.Modelul(), inainte);
}

// An edit moves the level points with the outline and raises the base; their heights stay above it.
TEST(Teren, MutareaIaPunctelePeLanga) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    DeschideCasa(gazda);
    API_Guid guid;
    ASSERT_EQ(FaPlasa({}, &guid), NoError);
    simulata::Element mutat = InModel(gazda, guid);
    simulata::Editare editare;
    editare.dx = 1.0, editare.dy = -2.0, editare.dz = 0.25;
    simulata::EditeazaElementul(editare, mutat);
    const auto& c = mutat.tipizate.Ale<simulata::CampuriTeren>();
    ASSERT_EQ(c.puncte_nivel_citit().size(), 2u);
    EXPECT_EQ(c.puncte_nivel_citit()[0], (simulata::Punct3D{26, 2, 5.5}));
    EXPECT_EQ(mutat.contur.front(), (simulata::Punct{21, -2}));
    EXPECT_EQ(mutat.cota, 0.75);
}

// What the host rejects of a new mesh; nothing is made and no block is left.
TEST(Teren, CeRefuzaDinMemo) {
    struct Caz {
        const char* nume;
        std::function<void(PlasaCeruta&)> strica;
        GSErrCode cod;
    };
    const Caz cazuri[] = {
        {"bun", [](PlasaCeruta&) {}, NoError},
        {"fara cote: plat", [](PlasaCeruta& p) { p.cote.clear(), p.nivel = {{{25, 4, 0}, 0}}, p.capete_nivel = {1}; },
         NoError},
        {"fara linii de nivel", [](PlasaCeruta& p) { p.nivel.clear(), p.capete_nivel.clear(); }, NoError},
        {"coordonatele nu incep de la 1",
         [](PlasaCeruta& p) { p.coords.erase(p.coords.begin()); }, api::kPoligonGresit},
        {"conturul nu se inchide",
         [](PlasaCeruta& p) { p.coords.back() = {20, 1}; }, api::kPoligonGresit},
        {"capatul conturului gresit", [](PlasaCeruta& p) { p.capete = {0, 4}; }, api::kPoligonGresit},
        {"capatul 0 gresit", [](PlasaCeruta& p) { p.capete = {1, 5}; }, api::kPoligonGresit},
        {"doua inele",
         [](PlasaCeruta& p) {
             p.coords.insert(p.coords.end(), {{24, 3}, {26, 3}, {26, 5}, {24, 3}});
             p.capete = {0, 5, 9};
             p.cote = std::vector<double>(10, 0.0);
         },
         api::kPoligonGresit},
        {"conturul se taie singur",
         [](PlasaCeruta& p) { p.coords = {{}, {20, 0}, {30, 8}, {30, 0}, {20, 8}, {20, 0}}; }, api::kPoligonGresit},
        {"cote mai putine", [](PlasaCeruta& p) { p.cote.pop_back(); }, api::kParametriGresiti},
        {"cota de inchidere alta", [](PlasaCeruta& p) { p.cote.back() = 4; }, api::kParametriGresiti},
        {"cota nefinita", [](PlasaCeruta& p) { p.cote[2] = std::numeric_limits<double>::quiet_NaN(); }, api::kParametriGresiti},
        {"punct de nivel afara", [](PlasaCeruta& p) { p.nivel[0].c.x = 30.01; }, api::kParametriGresiti},
        {"capetele liniilor nu cresc", [](PlasaCeruta& p) { p.capete_nivel = {2, 2}; }, api::kParametriGresiti},
        {"ultimul capat nu e numarul punctelor", [](PlasaCeruta& p) { p.capete_nivel = {1}; },
         api::kParametriGresiti},
        {"puncte fara linii", [](PlasaCeruta& p) { p.capete_nivel.clear(); }, api::kParametriGresiti},
        {"punct de nivel nefinit", [](PlasaCeruta& p) { p.nivel[1].c.z = std::numeric_limits<double>::quiet_NaN(); }, api::kParametriGresiti},
    };
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        teste::Proba proba;
        DeschideCasa(proba.gazda);
        const simulata::Model inainte = proba.gazda.Modelul();
        PlasaCeruta plasa;
        caz.strica(plasa);
        API_Guid guid;
        EXPECT_EQ(FaPlasa(plasa, &guid), caz.cod);
        if (caz.cod != NoError) {
            EXPECT_EQ(proba.gazda.Modelul(), inainte);
        }
        EXPECT_EQ(proba.gazda.BlocuriNeeliberate(), 0u);
    }
}

}  // namespace
