// The host's own dialog during a blocking call: shown among the system's windows while the call waits, the call
// runs once a button is pressed, and answers kAnulat when nobody presses one in time.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "Api/ApelEtaje.hpp"
#include "Ecran/Ecran.hpp"
#include "Proba.hpp"

namespace {

using namespace std::chrono_literals;

simulata::DialogGazdei Avertisment() {
    return {u"Warning!", u"No closed polygon", {u"OK", u"Cancel"}};
}

// The dialog's button with this caption, when the dialog is shown.
ecran::Fereastra Butonul(const std::u16string& eticheta) {
    for (const ecran::Fereastra sus : ecran::FerestreDeSus()) {
        if (ecran::Citeste(sus)->titlu != u"Warning!") continue;
        for (const ecran::Fereastra copil : ecran::Descendenti(sus)) {
            const auto stare = ecran::Citeste(copil);
            if (stare && stare->clasa == "Button" && stare->titlu == eticheta) return copil;
        }
    }
    return 0;
}

API_StoryCmdType MergiLa(short etaj) {
    API_StoryCmdType comanda{};
    comanda.action = APIStory_GoTo;
    comanda.index = etaj;
    return comanda;
}

TEST(DialoguriGazdei, ApelulAsteaptaButonulApoiRuleaza) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    simulata::Model model = simulata::ProiectNou();
    model.etaje.push_back({1, 3.0, GS::UniString(u"Etaj 1")});
    gazda.DeschideModelul(model);
    gazda.ArataDialogLaApel(api::IdOperatie::ComandaEtajului, Avertisment(), 10s);

    // The user, from another thread, presses "OK" once the dialog shows.
    std::atomic<bool> apasat{false};
    std::thread utilizator([&] {
        for (int i = 0; i < 1000 && !apasat; ++i) {
            if (const ecran::Fereastra ok = Butonul(u"OK")) apasat = ecran::PosteazaClic(ok);
            std::this_thread::sleep_for(5ms);
        }
    });
    const API_StoryCmdType comanda = MergiLa(1);
    EXPECT_EQ(api::ComandaEtajului(&comanda), NoError);
    utilizator.join();
    EXPECT_TRUE(apasat);
    EXPECT_EQ(gazda.Modelul().etaj_curent, 1) << "the call ran after the dialog";
    EXPECT_EQ(Butonul(u"OK"), 0u) << "the dialog is gone";
    ASSERT_EQ(gazda.DialogurileGazdei().size(), 1u);
    EXPECT_EQ(gazda.DialogurileGazdei()[0].apasat, u"OK");

    EXPECT_EQ(api::ComandaEtajului(&comanda), NoError) << "armed for one call only";
    EXPECT_EQ(gazda.DialogurileGazdei().size(), 1u);
}

TEST(DialoguriGazdei, NeraspunsLaTimpApelulNuRuleaza) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    simulata::Model model = simulata::ProiectNou();
    model.etaje.push_back({1, 3.0, GS::UniString(u"Etaj 1")});
    gazda.DeschideModelul(model);
    gazda.ArataDialogLaApel(api::IdOperatie::ComandaEtajului, Avertisment(), 50ms);
    const API_StoryCmdType comanda = MergiLa(1);
    EXPECT_EQ(api::ComandaEtajului(&comanda), api::kAnulat);
    EXPECT_EQ(gazda.Modelul().etaj_curent, 0);
    ASSERT_EQ(gazda.DialogurileGazdei().size(), 1u);
    EXPECT_FALSE(gazda.DialogurileGazdei()[0].apasat.has_value());
    EXPECT_EQ(Butonul(u"OK"), 0u);
}

}  // namespace
