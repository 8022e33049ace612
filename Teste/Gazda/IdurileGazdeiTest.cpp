// The host's own ids of stories and of attributes, as an add-on reads them: they stay with their story and
// their attribute while indices move, names change, steps are undone and redone and the project is saved and
// opened again; a project file that gives none, or gives one twice, has them given at open.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Api/Apel.hpp"
#include "Api/ApelAtribute.hpp"
#include "Comun/CaleLata.hpp"
#include "Comun/Gazda/PasAnulabil.hpp"
#include "Proba.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"

namespace {

std::vector<API_StoryType> Etajele() {
    API_StoryInfo info;
    EXPECT_EQ(api::CitesteSetarileEtajelor(&info), NoError);
    api::ManerGazda bloc(info.data);
    const auto* etaje = reinterpret_cast<const API_StoryType*>(*bloc.Get());
    return {etaje, etaje + (info.lastStory - info.firstStory + 1)};
}

API_Attr_Head Stratul(API_AttributeIndex index) {
    API_Attribute atribut;
    atribut.header.typeID = API_LayerID;
    atribut.header.index = index;
    EXPECT_EQ(api::CitesteAtributul(&atribut), NoError) << index;
    return atribut.header;
}

// Every story has an id of its own and every layer a GUID of its own, none missing.
void IdurileSuntAleFiecaruia() {
    std::set<short> iduri;
    for (const API_StoryType& etaj : Etajele()) {
        EXPECT_GT(etaj.floorId, 0) << etaj.index;
        EXPECT_TRUE(iduri.insert(etaj.floorId).second) << etaj.index;
    }
    API_ListaAtribute straturi;
    ASSERT_EQ(api::ListaAtributelor(API_LayerID, &straturi), NoError);
    std::set<GS::Guid> guiduri;
    for (const API_Attribute& strat : straturi) {
        EXPECT_FALSE(strat.header.guid.IsNull()) << strat.header.index;
        EXPECT_TRUE(guiduri.insert(strat.header.guid).second) << strat.header.index;
    }
}

GSErrCode ComandaDeEtaj(API_StoryCmdID actiune, short index, const char16_t* nume = u"") {
    API_StoryCmdType comanda;
    comanda.action = actiune;
    comanda.index = index;
    comanda.height = 2.5;
    std::u16string(nume).copy(comanda.uName, API_UniLongNameLen - 1);
    return api::ComandaEtajului(&comanda);
}

std::filesystem::path Fisier(const char* nume) { return std::filesystem::path(testing::TempDir()) / nume; }

// Stories -1..1, with ids out of their order, and layers 2 and 3 besides the host's own.
simulata::Model Proiectul() {
    simulata::Model model = simulata::ProiectNou();
    model.etaje = {
        {-1, -3.0, GS::UniString(u"Subsol")}, {0, 0.0, GS::UniString(u"Parter")}, {1, 3.0, GS::UniString(u"Etaj 1")}};
    model.etaje[0].id = 7;
    model.etaje[1].id = 3;
    model.etaje[2].id = 5;
    for (const auto& [index, nume] : {std::pair{2, u"Pereti"}, std::pair{3, u"Mobilier"}}) {
        simulata::Atribut strat;
        strat.index = index;
        strat.nume = GS::UniString(nume);
        model.atribute.push_back(strat);
    }
    return model;
}

// Story "Etaj 1" and layer 2 followed through a run of changes: after each, the story (at the index the change
// leaves it) has the id it had when the project opened, and the layer its GUID.
TEST(IdurileGazdei, RamanCuEtajulSiCuStratul) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    gazda.DeschideModelul(Proiectul());
    IdurileSuntAleFiecaruia();
    const short id = Etajele()[2].floorId;
    const GS::Guid guid = Stratul(2).guid;
    const std::filesystem::path fisier = Fisier("iduri.pln");
    const struct {
        const char* pas;
        std::function<bool()> fa;
        short index;  // the story's index after it
    } pasi[] = {
        {"a story inserted below it",
         [] { return teste::PasAnulabil([] { return ComandaDeEtaj(APIStory_InsBelow, 1); }) == NoError; }, 2},
        {"the story below it deleted",
         [] { return teste::PasAnulabil([] { return ComandaDeEtaj(APIStory_Delete, 1); }) == NoError; }, 1},
        {"the deletion undone", [&] { return gazda.Anuleaza(); }, 2},
        {"the deletion redone", [&] { return gazda.Reface(); }, 1},
        {"the story and the layer renamed",
         [] {
             GS::UniString nume(u"Pereti noi");
             API_Attribute strat;
             strat.header = Stratul(2);
             strat.header.uniStringNamePtr = &nume;
             return teste::PasAnulabil([&] {
                        const GSErrCode cod = ComandaDeEtaj(APIStory_Rename, 1, u"Etajul intai");
                        return cod != NoError ? cod : api::SchimbaAtributul(&strat);
                    }) == NoError;
         },
         1},
        {"the renaming undone", [&] { return gazda.Anuleaza(); }, 1},
        {"the renaming redone", [&] { return gazda.Reface(); }, 1},
        {"the project saved and opened again",
         [&] {
             std::string eroare;
             return gazda.SalveazaProiectul(teste::Lat(fisier), eroare) &&
                    gazda.DeschideProiectul(teste::Lat(fisier), eroare);
         },
         1},
    };
    for (const auto& caz : pasi) {
        SCOPED_TRACE(caz.pas);
        ASSERT_TRUE(caz.fa());
        const std::vector<API_StoryType> etaje = Etajele();
        const auto etaj = std::find_if(etaje.begin(), etaje.end(), [&](const auto& e) { return e.index == caz.index; });
        ASSERT_NE(etaj, etaje.end());
        EXPECT_EQ(etaj->floorId, id);
        EXPECT_EQ(Stratul(2).guid, guid);
        IdurileSuntAleFiecaruia();
    }
    EXPECT_EQ(gazda.Modelul().etaje[2].nume.InUtf8(), "Etajul intai");
    EXPECT_EQ(simulata::CautaAtributul(gazda.Modelul(), simulata::TipAtribut::Strat, 2)->nume.InUtf8(), "Pereti noi");
}

// A file that gives no ids, or one twice (the first keeps it), or the highest a story id can be: the open project
// gives the others ids of their own, which the next save and open keep.
TEST(IdurileGazdei, DateLaDeschidereCandFisierulNuLeDa) {
    simulata::Model model = Proiectul();
    model.etaje[0].id = 32767;
    model.etaje[1].id = 32767;
    model.etaje[2].id = 0;
    simulata::Atribut& pereti = *simulata::CautaAtributul(model, simulata::TipAtribut::Strat, 2);
    pereti.guid.DinText("0A1B2C3D-0000-4000-8000-000000000001");
    simulata::CautaAtributul(model, simulata::TipAtribut::Strat, 3)->guid = pereti.guid;
    const std::filesystem::path fisier = Fisier("fara-iduri.pln");
    std::string eroare;
    ASSERT_TRUE(simulata::SalveazaProiectul(teste::Lat(fisier), model, eroare)) << eroare;

    teste::Proba proba;
    auto& gazda = proba.gazda;
    ASSERT_TRUE(gazda.DeschideProiectul(teste::Lat(fisier), eroare)) << eroare;
    IdurileSuntAleFiecaruia();
    const std::vector<API_StoryType> etaje = Etajele();
    EXPECT_EQ(etaje[0].floorId, 32767);
    EXPECT_EQ(Stratul(2).guid, pereti.guid);
    API_ListaAtribute straturi;
    ASSERT_EQ(api::ListaAtributelor(API_LayerID, &straturi), NoError);
    // No id is left after the highest: a new story is refused rather than given one out of range.
    EXPECT_EQ(teste::PasAnulabil([] { return ComandaDeEtaj(APIStory_InsAbove, 1); }), api::kRefuzat);

    ASSERT_TRUE(gazda.SalveazaProiectul(teste::Lat(fisier), eroare)) << eroare;
    ASSERT_TRUE(gazda.DeschideProiectul(teste::Lat(fisier), eroare)) << eroare;
    const std::vector<API_StoryType> redeschise = Etajele();
    ASSERT_EQ(redeschise.size(), etaje.size());
    for (std::size_t i = 0; i < etaje.size(); ++i) EXPECT_EQ(redeschise[i].floorId, etaje[i].floorId) << i;
    API_ListaAtribute recitite;
    ASSERT_EQ(api::ListaAtributelor(API_LayerID, &recitite), NoError);
    ASSERT_EQ(recitite.size(), straturi.size());
    for (std::size_t i = 0; i < straturi.size(); ++i) EXPECT_EQ(recitite[i].header.guid, straturi[i].header.guid) << i;
}

}  // namespace
