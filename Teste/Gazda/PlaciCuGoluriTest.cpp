// A slab's vertex IDs, edge trims and side surfaces in the stand-in host: the lists its memo hands out beside
// the coordinates, a hole added with them, the lists kept through a save and an Undo, and the lists it refuses.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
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

using teste::casa_gazda::kPlacaParter;

constexpr std::uint64_t kMascaLaturi = api::kMemoPoligon | api::kMemoTaieriLaturi | api::kMemoMaterialeLaterale;

template <typename T>
std::vector<T> DinBloc(GSHandle bloc, std::size_t numar) {
    if (bloc == nullptr) return {};
    const auto* inceput = reinterpret_cast<const T*>(*bloc);
    return std::vector<T>(inceput, inceput + numar);
}

std::vector<short> Felurile(const std::vector<API_EdgeTrim>& taieri) {
    std::vector<short> feluri;
    for (const API_EdgeTrim& t : taieri) feluri.push_back(t.sideType);
    return feluri;
}

// The house's ground-floor slab (10 × 8 m, no hole) with a hole of 2 × 1 m, given as the memo's lists say.
struct PlacaCuGol : teste::MemoDeTest {
    API_Element placa, masca;
    std::vector<API_Coord> coords{{}, {0, 0}, {10, 0}, {10, 8}, {0, 8}, {0, 0},
                                  {2, 2}, {2, 3}, {4, 3}, {4, 2}, {2, 2}};  // the hole against the outline
    std::vector<std::uint32_t> iduri{12, 1, 2, 3, 4, 1, 9, 10, 11, 12, 9};
    std::vector<API_EdgeTrim> taieri = std::vector<API_EdgeTrim>(11, API_EdgeTrim{3, 0.5});
    std::vector<std::int32_t> materiale = std::vector<std::int32_t>(11, 5);

    PlacaCuGol() {
        placa.header.guid = kPlacaParter;
        EXPECT_EQ(api::CitesteElementul(&placa), NoError);
        api::MarcheazaInMasca(masca.slab.poly);
        taieri[2] = {1, 0.0};  // the outline's second edge cut otherwise
    }
    GSErrCode Schimba(std::uint64_t masca_memo = kMascaLaturi) {
        api::ElibereazaMemo(&memo);
        memo.coords = Bloc(coords);
        memo.pends = Bloc(std::vector<std::int32_t>{0, 5, 10});
        memo.vertexIDs = Bloc(iduri);
        memo.edgeTrims = Bloc(taieri);
        memo.sideMaterials = Bloc(materiale);
        placa.slab.poly = {10, 2, 0};
        return teste::PasAnulabil([&] { return api::SchimbaElementul(&placa, &masca, &memo, masca_memo, true); });
    }
};

// The house's upper slab holds a hole: its memo numbers the vertices from 1 in ring order, each closing
// coordinate repeating its ring's first, entry 0 the highest; every edge is cut vertically with the slab's side
// surface. The edge lists come only when the mask names them.
TEST(PlaciCuGoluri, MemoulDaListeleGazdeiPeCoordonate) {
    teste::Proba proba;
    teste::DeschideCasa(proba.gazda);
    const API_Guid placa_etaj = teste::G("C7FA7691-9019-5749-AB2F-CE688CCE869B");
    teste::MemoDeTest citit;
    ASSERT_EQ(api::CitesteMemo(&placa_etaj, &citit.memo, kMascaLaturi), NoError);
    EXPECT_EQ(DinBloc<std::int32_t>(citit.memo.pends, 3), (std::vector<std::int32_t>{0, 5, 10}));
    EXPECT_EQ(DinBloc<std::uint32_t>(citit.memo.vertexIDs, 11),
              (std::vector<std::uint32_t>{8, 1, 2, 3, 4, 1, 5, 6, 7, 8, 5}));
    EXPECT_EQ(Felurile(DinBloc<API_EdgeTrim>(citit.memo.edgeTrims, 11)), std::vector<short>(11, 0));
    EXPECT_EQ(DinBloc<std::int32_t>(citit.memo.sideMaterials, 11), std::vector<std::int32_t>(11, 0));

    teste::MemoDeTest doar_conturul;
    ASSERT_EQ(api::CitesteMemo(&placa_etaj, &doar_conturul.memo, api::kMemoPoligon), NoError);
    EXPECT_NE(doar_conturul.memo.vertexIDs, nullptr);
    EXPECT_EQ(doar_conturul.memo.edgeTrims, nullptr);
    EXPECT_EQ(doar_conturul.memo.sideMaterials, nullptr);
}

// A hole added with its IDs above the outline's and its edges' records: the memo gives them back as they were
// given, the project file keeps them, and Undo gives back the slab without them. Rings given again without IDs
// are numbered anew, and edge records that no longer fit the rings are dropped.
TEST(PlaciCuGoluri, GolulAdaugatIsiPastreazaListele) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    teste::DeschideCasa(gazda);
    const simulata::Model inainte = gazda.Modelul();
    PlacaCuGol schimbare;
    ASSERT_EQ(schimbare.Schimba(), NoError);
    ASSERT_EQ(teste::InModel(gazda, kPlacaParter).goluri.size(), 1u);

    auto verifica = [&](const char* cand) {
        SCOPED_TRACE(cand);
        teste::MemoDeTest citit;
        ASSERT_EQ(api::CitesteMemo(&kPlacaParter, &citit.memo, kMascaLaturi), NoError);
        EXPECT_EQ(DinBloc<std::uint32_t>(citit.memo.vertexIDs, 11), schimbare.iduri);
        const auto taieri = DinBloc<API_EdgeTrim>(citit.memo.edgeTrims, 11);
        EXPECT_EQ(Felurile(taieri), Felurile(schimbare.taieri));
        ASSERT_EQ(taieri.size(), 11u);
        EXPECT_EQ(taieri[7].sideAngle, 0.5);
        EXPECT_EQ(DinBloc<std::int32_t>(citit.memo.sideMaterials, 11), schimbare.materiale);
    };
    verifica("in the model");

    std::string text, eroare;
    ASSERT_TRUE(simulata::ScrieProiectul(gazda.Modelul(), text, eroare)) << eroare;
    EXPECT_NE(text.find("\"iduri_varfuri\""), std::string::npos);
    simulata::Model recitit;
    ASSERT_TRUE(simulata::CitesteProiectul(text, recitit, eroare)) << eroare;
    EXPECT_EQ(*recitit.elemente.Gaseste(kPlacaParter), teste::InModel(gazda, kPlacaParter));

    ASSERT_TRUE(gazda.Anuleaza());
    EXPECT_EQ(gazda.Modelul(), inainte);
    ASSERT_EQ(schimbare.Schimba(), NoError);

    // The outline alone, without IDs or edge lists: numbered 1 to 4, each edge the host's own again.
    teste::MemoDeTest fara_liste;
    fara_liste.memo.coords = teste::MemoDeTest::Bloc(std::vector<API_Coord>{{}, {0, 0}, {10, 0}, {10, 8}, {0, 8}, {0, 0}});
    fara_liste.memo.pends = teste::MemoDeTest::Bloc(std::vector<std::int32_t>{0, 5});
    schimbare.placa.slab.poly = {5, 1, 0};
    ASSERT_EQ(teste::PasAnulabil([&] {
                  return api::SchimbaElementul(&schimbare.placa, &schimbare.masca, &fara_liste.memo, api::kMemoPoligon,
                                               true);
              }),
              NoError);
    EXPECT_EQ(teste::InModel(gazda, kPlacaParter), *inainte.elemente.Gaseste(kPlacaParter));
}

// Lists the host refuses, each leaving the model as it was: IDs that repeat, fall outside 1 to entry 0, or do not
// close their ring; edge lists shorter than the coordinates; a trim's kind or angle that is not one; a side
// surface the project lacks.
TEST(PlaciCuGoluri, ListeleGresiteSuntRefuzate) {
    struct Caz {
        const char* nume;
        void (*strica)(PlacaCuGol&);
        GSErrCode cod;
    };
    const Caz cazuri[] = {
        {"un ID repetat", [](PlacaCuGol& p) { p.iduri[7] = 2; }, api::kPoligonGresit},
        {"ID-ul 0", [](PlacaCuGol& p) { p.iduri[2] = 0; }, api::kPoligonGresit},
        {"intrarea 0 sub cel mai mare", [](PlacaCuGol& p) { p.iduri[0] = 11; }, api::kPoligonGresit},
        {"golul nu se inchide cu ID-ul primului", [](PlacaCuGol& p) { p.iduri[10] = 10; }, api::kPoligonGresit},
        {"ID peste 2^31 - 1",
         [](PlacaCuGol& p) { p.iduri[0] = p.iduri[9] = std::uint32_t{1} << 31; }, api::kPoligonGresit},
        {"taieri mai putine", [](PlacaCuGol& p) { p.taieri.resize(10); }, api::kPoligonGresit},
        {"materiale mai putine", [](PlacaCuGol& p) { p.materiale.resize(6); }, api::kPoligonGresit},
        {"felul taierii 7", [](PlacaCuGol& p) { p.taieri[8].sideType = 7; }, api::kParametriGresiti},
        {"unghi nefinit", [](PlacaCuGol& p) { p.taieri[1].sideAngle = std::numeric_limits<double>::quiet_NaN(); },
         api::kParametriGresiti},
        {"suprafata care nu exista", [](PlacaCuGol& p) { p.materiale[9] = 999; }, api::kIdGresit},
    };
    teste::Proba proba;
    auto& gazda = proba.gazda;
    teste::DeschideCasa(gazda);
    const simulata::Model inainte = gazda.Modelul();
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        PlacaCuGol schimbare;
        caz.strica(schimbare);
        EXPECT_EQ(schimbare.Schimba(), caz.cod);
        EXPECT_EQ(gazda.Modelul(), inainte);
    }
    // The same lists, whole, are taken.
    PlacaCuGol buna;
    EXPECT_EQ(buna.Schimba(), NoError);
}

}  // namespace
