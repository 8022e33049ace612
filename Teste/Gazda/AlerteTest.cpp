/*
 * Checks how the simulated host answers alerts: from a queue of prepared answers, or with the
 * first button when none is usable. The first test calls DG::Alerta directly, the second goes
 * through row 1 of the add-on's menu, and the last covers an alert with no first button. Each
 * builds its own teste::Proba, and the results are read from the host's list of recorded alerts.
 */
#include <gtest/gtest.h>

#include "Api/DG/Alerta.hpp"
#include "Proba.hpp"

namespace {

struct CazAlerta {
    const char* nume;
    std::vector<const char16_t*> butoane;  // the three buttons' texts
    std::optional<short> pregatit;         // the scripted user's answer
    short apasat;
    bool nefolosit;
};

TEST(Alerte, RaspunseDeUtilizatorulScriptat) {
    // Buttons are numbered by position, not by how many have text: with "A", "", "C" the third is
    // still 3, while an answer of 2 hits the gap, falls back to 1 and is marked unused.
    const CazAlerta cazuri[] = {
        {"raspuns pregatit", {u"Da", u"Nu", u""}, 2, 2, false},
        {"fara raspuns: primul buton", {u"Da", u"Nu", u""}, std::nullopt, 1, false},
        {"buton inexistent", {u"OK", u"", u""}, 2, 1, true},
        {"al treilea dupa un gol", {u"A", u"", u"C"}, 3, 3, false},
        {"golul nu e buton", {u"A", u"", u"C"}, 2, 1, true},
    };
    teste::Proba proba;
    auto& gazda = proba.gazda;
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        if (caz.pregatit) gazda.AdaugaRaspunsLaAlerta(*caz.pregatit);
        EXPECT_EQ(DG::Alerta(DG::kAlertaInformare, u"KERVO", u"Titlu", u"Textul mic", caz.butoane[0], caz.butoane[1],
                             caz.butoane[2]),
                  caz.apasat);
        // One host serves all the cases, so the list grows and the current alert is the last; the
        // first case's is read after the loop.
        const auto& alerta = gazda.Alertele().back();
        EXPECT_EQ(alerta.raspuns, caz.apasat);
        EXPECT_EQ(alerta.raspuns_nefolosit, caz.nefolosit);
    }
    const auto& prima = gazda.Alertele().front();
    EXPECT_EQ(prima.tip, DG::kAlertaInformare);
    EXPECT_EQ(prima.titlu.InUtf8(), "KERVO");
    EXPECT_EQ(prima.mare.InUtf8(), "Titlu");
    EXPECT_EQ(prima.mic.InUtf8(), "Textul mic");
    // The empty third text is not recorded as a button.
    EXPECT_EQ(prima.butoane, (std::vector<GS::UniString>{u"Da", u"Nu"}));
}

TEST(Alerte, MeniulAddOnuluiPrimesteRaspunsul) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    std::vector<std::string> vazute;
    gazda.Observa(
        {[&](const simulata::AlertaInregistrata& alerta) { vazute.push_back(alerta.mare.InUtf8()); }, {}, {}});
    gazda.AdaugaRaspunsLaAlerta(2);
    EXPECT_EQ(gazda.AlegeDinMeniu(proba::kMeniu, 1), NoError);
    EXPECT_EQ(vazute, std::vector<std::string>{"Continui?"});
    EXPECT_EQ(gazda.Alertele().back().raspuns, 2);
    // Zero shows that the queued answer was consumed by the add-on's own alert.
    EXPECT_EQ(gazda.RaspunsuriNefolosite(), 0u);
}

TEST(Alerte, FaraPrimulButonRefuzata) {
    teste::Proba proba;
    EXPECT_EQ(DG::Alerta(DG::kAlertaInformare, u"KERVO", u"Titlu", u"", u""), 0);
    EXPECT_TRUE(proba.gazda.Alertele().empty());
}

}  // namespace
