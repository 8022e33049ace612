#include <gtest/gtest.h>

#include "Apel.hpp"
#include "Proba.hpp"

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

}  // namespace
