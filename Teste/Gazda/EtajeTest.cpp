#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Api/Apel.hpp"
#include "Comun/CaleLata.hpp"
#include "Proba.hpp"
#include "Comun/Gazda/PasAnulabil.hpp"

namespace {

simulata::Model TreiEtaje() {
    simulata::Model model = simulata::ProiectNou();
    model.etaje = {
        {-1, -3.0, GS::UniString(u"Subsol")}, {0, 0.0, GS::UniString(u"Parter")}, {1, 3.0, GS::UniString(u"Etaj 1")}};
    return model;
}

TEST(Etaje, SetarileEtajelorIntrUnBlocAlGazdei) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    gazda.DeschideModelul(TreiEtaje());

    API_StoryInfo info;
    ASSERT_EQ(api::CitesteSetarileEtajelor(&info), NoError);
    api::ManerGazda bloc(info.data);
    EXPECT_EQ(info.firstStory, -1);
    EXPECT_EQ(info.lastStory, 1);
    EXPECT_EQ(info.actStory, 0);
    EXPECT_EQ(gazda.MarimeaBlocului(bloc.Get()), 3 * sizeof(API_StoryType));
    EXPECT_EQ(gazda.BlocuriNeeliberate(), 1u);
    const auto* etaje = reinterpret_cast<const API_StoryType*>(*bloc.Get());
    EXPECT_EQ(etaje[0].index, -1);
    EXPECT_DOUBLE_EQ(etaje[0].level, -3.0);
    EXPECT_EQ(GS::UniString(etaje[2].uName).InUtf8(), "Etaj 1");
    bloc.Elibereaza();
    EXPECT_EQ(gazda.BlocuriNeeliberate(), 0u);
}

// Each story has an id of its own that stays while indices move: an insertion below story 0 renumbers the
// stories below it, and the new story gets an id no other story has.
TEST(Etaje, IdulEtajuluiRamaneCandIndexulSeMuta) {
    teste::Proba proba;
    proba.gazda.DeschideModelul(TreiEtaje());
    const auto citeste = [] {
        API_StoryInfo info;
        EXPECT_EQ(api::CitesteSetarileEtajelor(&info), NoError);
        api::ManerGazda bloc(info.data);
        const auto* etaje = reinterpret_cast<const API_StoryType*>(*bloc.Get());
        return std::vector<API_StoryType>(etaje, etaje + (info.lastStory - info.firstStory + 1));
    };
    const std::vector<API_StoryType> inainte = citeste();
    EXPECT_NE(inainte[0].floorId, 0);
    EXPECT_NE(inainte[0].floorId, inainte[1].floorId);
    EXPECT_NE(inainte[1].floorId, inainte[2].floorId);
    API_StoryCmdType comanda;
    comanda.action = APIStory_InsBelow;
    comanda.index = 0;
    comanda.height = 2.5;
    ASSERT_EQ(teste::PasAnulabil([&] { return api::ComandaEtajului(&comanda); }), NoError);
    const std::vector<API_StoryType> dupa = citeste();
    ASSERT_EQ(dupa.size(), 4u);
    EXPECT_EQ(dupa[0].index, -2);
    EXPECT_EQ(dupa[0].floorId, inainte[0].floorId) << "the old basement, one index lower";
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NE(dupa[1].floorId, inainte[i].floorId);
    EXPECT_EQ(dupa[2].floorId, inainte[1].floorId);
}

// The id a new story gets follows the highest the project has, through a run of insertions in one step and
// after Undo has taken some back.
TEST(Etaje, IdNouDupaCelMaiMareDinProiect) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    gazda.DeschideModelul(TreiEtaje());
    const auto ultimul = [&] { return gazda.Modelul().etaje.back().id; };
    const auto insereaza = [](short index) {
        API_StoryCmdType comanda;
        comanda.action = APIStory_InsAbove;
        comanda.index = index;
        comanda.height = 3.0;
        return api::ComandaEtajului(&comanda);
    };
    short inainte = 0;
    for (const simulata::Etaj& etaj : gazda.Modelul().etaje) inainte = std::max(inainte, etaj.id);
    ASSERT_EQ(teste::PasAnulabil([&] {
                  EXPECT_EQ(insereaza(1), NoError);
                  EXPECT_EQ(ultimul(), inainte + 1);
                  EXPECT_EQ(insereaza(2), NoError);
                  EXPECT_EQ(ultimul(), inainte + 2);
                  return NoError;
              }),
              NoError);
    ASSERT_TRUE(gazda.Anuleaza());
    ASSERT_EQ(teste::PasAnulabil([&] { return insereaza(1); }), NoError);
    EXPECT_EQ(ultimul(), inainte + 1);
}

TEST(Etaje, NumeleLungTaiatLaGranitaUnuiCaracter) {
    teste::Proba proba;
    simulata::Model model = simulata::ProiectNou();
    // 254 units, then a character of two units that would end at unit 256: the field keeps 255 and a zero.
    model.etaje.front().nume = GS::UniString(std::u16string(254, u'a') + u"\U0001F600");
    proba.gazda.DeschideModelul(model);
    API_StoryInfo info;
    ASSERT_EQ(api::CitesteSetarileEtajelor(&info), NoError);
    api::ManerGazda bloc(info.data);
    const auto* etaj = reinterpret_cast<const API_StoryType*>(*bloc.Get());
    EXPECT_EQ(std::u16string(etaj->uName), std::u16string(254, u'a'));
}

TEST(Etaje, MergiLaEtaj) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    API_StoryCmdType comanda;
    comanda.index = 1;
    EXPECT_EQ(api::ComandaEtajului(&comanda), api::kRefuzat);  // no project open
    API_StoryInfo info;
    EXPECT_EQ(api::CitesteSetarileEtajelor(&info), api::kRefuzat);

    gazda.DeschideModelul(TreiEtaje());
    EXPECT_EQ(api::ComandaEtajului(&comanda), NoError);
    EXPECT_EQ(gazda.Modelul().etaj_curent, 1);
    comanda.index = 2;
    EXPECT_EQ(api::ComandaEtajului(&comanda), api::kIdGresit);
    comanda.action = static_cast<API_StoryCmdID>(9);
    comanda.index = 0;
    EXPECT_EQ(api::ComandaEtajului(&comanda), api::kParametriGresiti);
    EXPECT_EQ(gazda.Modelul().etaj_curent, 1);
}

// A story command of the given kind on story `index`.
GSErrCode ComandaDeEtaj(API_StoryCmdID actiune, short index, bool linia = false) {
    API_StoryCmdType comanda;
    comanda.action = actiune;
    comanda.index = index;
    comanda.dispOnSections = linia;
    return api::ComandaEtajului(&comanda);
}

simulata::Element ElementPe(simulata::TipElement tip, const char* guid, short etaj) {
    simulata::Element element;
    element.tip = tip;
    element.guid.DinText(guid);
    element.etaj = etaj;
    return element;
}

// Four stories -1..2, each with a wall; the wall of story 1 has a door, story 2's wall a top linked to nothing
// and story 0's wall a top linked to story 2.
simulata::Model PatruEtajeCuPereti() {
    simulata::Model model = TreiEtaje();
    model.etaje.push_back({2, 6.0, GS::UniString(u"Etaj 2")});
    const char* pereti[] = {"00000000-0000-0000-0000-0000000000a1", "00000000-0000-0000-0000-0000000000a2",
                            "00000000-0000-0000-0000-0000000000a3", "00000000-0000-0000-0000-0000000000a4"};
    for (short etaj = -1; etaj <= 2; ++etaj) {
        auto perete = ElementPe(simulata::TipElement::Perete, pereti[etaj + 1], etaj);
        perete.inaltime = 3.0;
        if (etaj == 0) {
            perete.legatura_sus = 2;
            perete.inaltime = 6.0;
        }
        model.elemente.Adauga(perete);
    }
    auto usa = ElementPe(simulata::TipElement::Usa, "00000000-0000-0000-0000-0000000000b1", 1);
    usa.proprietar.DinText(pereti[2]);
    model.elemente.Adauga(usa);
    return model;
}

TEST(Etaje, LiniaInSectiuniSeSchimbaInPasSiSeCiteste) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    gazda.DeschideModelul(TreiEtaje());
    EXPECT_EQ(ComandaDeEtaj(APIStory_SetDispOnSections, 1, true), api::kInAfaraPasului);
    EXPECT_EQ(teste::PasAnulabil([] { return ComandaDeEtaj(APIStory_SetDispOnSections, 1, true); }), NoError);
    EXPECT_EQ(teste::PasAnulabil([] { return ComandaDeEtaj(APIStory_SetDispOnSections, 7, true); }), api::kIdGresit);

    API_StoryInfo info;
    ASSERT_EQ(api::CitesteSetarileEtajelor(&info), NoError);
    api::ManerGazda bloc(info.data);
    const auto* etaje = reinterpret_cast<const API_StoryType*>(*bloc.Get());
    EXPECT_FALSE(etaje[0].dispOnSections);
    EXPECT_FALSE(etaje[1].dispOnSections);
    EXPECT_TRUE(etaje[2].dispOnSections);
    bloc.Elibereaza();
    EXPECT_TRUE(gazda.Anuleaza());
    EXPECT_FALSE(gazda.Modelul().etaje[2].linia_in_sectiuni);
}

TEST(Etaje, StergereaIaElementeleEtajuluiSiRenumeroteaza) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    simulata::Model model = PatruEtajeCuPereti();
    model.etaj_curent = 1;
    gazda.DeschideModelul(model);

    EXPECT_EQ(ComandaDeEtaj(APIStory_Delete, 5), api::kIdGresit);
    // Outside any step: the one change the host takes there.
    EXPECT_EQ(ComandaDeEtaj(APIStory_Delete, 1), NoError);
    const auto& dupa = gazda.Modelul();
    ASSERT_EQ(dupa.etaje.size(), 3u);
    EXPECT_EQ(dupa.etaje[2].index, 1);
    EXPECT_EQ(dupa.etaje[2].nume.InUtf8(), "Etaj 2");
    EXPECT_DOUBLE_EQ(dupa.etaje[2].nivel, 3.0);  // down by the deleted story's height
    EXPECT_EQ(dupa.etaj_curent, 0);               // the story below the deleted one
    // The wall of story 1 and its door went; story 2's wall is on story 1 now.
    EXPECT_EQ(dupa.elemente.Numar(), 3u);
    GS::Guid guid;
    guid.DinText("00000000-0000-0000-0000-0000000000b1");
    EXPECT_EQ(dupa.elemente.Gaseste(guid), nullptr);
    guid.DinText("00000000-0000-0000-0000-0000000000a4");
    EXPECT_EQ(dupa.elemente.Gaseste(guid)->etaj, 1);
    // The wall linked to story 2 still reaches it, one story up now, and its height follows the level.
    guid.DinText("00000000-0000-0000-0000-0000000000a2");
    EXPECT_EQ(dupa.elemente.Gaseste(guid)->legatura_sus, 1);
    EXPECT_DOUBLE_EQ(dupa.elemente.Gaseste(guid)->inaltime, 3.0);

    // Below story 0, the stories below close the gap upwards; the lowest current goes to the new lowest.
    EXPECT_EQ(ComandaDeEtaj(APIStory_GoTo, -1), NoError);
    EXPECT_EQ(ComandaDeEtaj(APIStory_Delete, -1), NoError);
    EXPECT_EQ(gazda.Modelul().etaje.front().index, 0);
    EXPECT_EQ(gazda.Modelul().etaj_curent, 0);
    EXPECT_EQ(ComandaDeEtaj(APIStory_Delete, 1), NoError);
    // The last story stays.
    EXPECT_EQ(ComandaDeEtaj(APIStory_Delete, 0), api::kRefuzat);
    EXPECT_EQ(teste::PasAnulabil([] { return ComandaDeEtaj(APIStory_Delete, 0); }), api::kRefuzat);
    EXPECT_EQ(gazda.Modelul().etaje.size(), 1u);
}

TEST(Etaje, StergereaInPasSeAnuleazaIntocmai) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    gazda.DeschideModelul(PatruEtajeCuPereti());
    const simulata::Model model = gazda.Modelul();  // as the host opened it
    EXPECT_EQ(teste::PasAnulabil([] { return ComandaDeEtaj(APIStory_Delete, 0); }), NoError);
    EXPECT_EQ(gazda.Modelul().etaje.size(), 3u);
    EXPECT_TRUE(gazda.Anuleaza());
    EXPECT_TRUE(gazda.Modelul() == model);
}

TEST(Etaje, LiniaInSectiuniSeSalveazaDoarCandEPusa) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    gazda.DeschideModelul(TreiEtaje());
    ASSERT_EQ(teste::PasAnulabil([] { return ComandaDeEtaj(APIStory_SetDispOnSections, 0, true); }), NoError);
    const std::filesystem::path fisier = std::filesystem::path(testing::TempDir()) / "linia.pln";
    const platforma::TextLat cale = teste::Lat(fisier);
    std::string eroare;
    ASSERT_TRUE(gazda.SalveazaProiectul(cale, eroare)) << eroare;
    const std::string text = teste::ContinutulFisierului(fisier);
    EXPECT_EQ(text.find("linia_in_sectiuni"), text.rfind("linia_in_sectiuni"));  // one story only
    EXPECT_NE(text.find("\"linia_in_sectiuni\":true"), std::string::npos);
    ASSERT_TRUE(gazda.DeschideProiectul(cale, eroare)) << eroare;
    EXPECT_TRUE(gazda.Modelul().etaje[1].linia_in_sectiuni);
    EXPECT_FALSE(gazda.Modelul().etaje[2].linia_in_sectiuni);
}

}  // namespace
