/*
 * Checks that a service asked for through the host's loop runs later, not inside the request. An
 * accepted request only queues a call and returns a code; the handler runs when the test pumps the
 * host, and ObservatiileProbei().servicii counts its runs. So the order is: install the handler or
 * delivery mode, ask, pump, compare the counter. A new Proba starts the counter from 0 again,
 * which the loop over delivery modes relies on.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "Api/Apel.hpp"
#include "Ecran/Ecran.hpp"
#include "Proba.hpp"

namespace {

using namespace std::chrono_literals;
using proba::ObservatiileProbei;
using simulata::Livrare;

GSErrCode CereServiciul() {
    return api::CheamaServiciulDinBucla(&proba::kModul, proba::kServiciu, proba::kVersiune, nullptr, true);
}

// Asked from another thread, as the add-on's connection thread does.
void CereDinAltFir() {
    // The join means the request has been answered before the caller goes on, so a pump that
    // follows finds the call already queued.
    std::thread([] { EXPECT_EQ(CereServiciul(), NoError); }).join();
}

TEST(Bucla, ApelulRuleazaAbiaDupaCeTratareaCurentaSeIntoarce) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    // Still -1 at the end if the menu handler did not run; 0 means it ran and saw no service call.
    int vazute_in_tratare = -1;
    proba::LaMeniu() = [&](short) {
        EXPECT_EQ(CereServiciul(), NoError);
        gazda.Pompeaza(50ms);  // a modal wait inside a handler does not run the queue
        vazute_in_tratare = ObservatiileProbei().servicii;
        return NoError;
    };
    ASSERT_EQ(gazda.AlegeDinMeniu(proba::kMeniu, 1), NoError);
    EXPECT_EQ(vazute_in_tratare, 0);
    EXPECT_TRUE(gazda.Pompeaza(1s, [] { return ObservatiileProbei().servicii == 1; }));
}

TEST(Bucla, UnApelPeRand) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    int in_lucru = 0;
    int maxim = 0;
    proba::LaServiciu() = [&] {
        // A nested run would raise in_lucru to 2, and maxim with it. Run one after the other, each
        // goes from 0 to 1 and back, so maxim stays 1.
        maxim = std::max(maxim, ++in_lucru);
        // The counter already includes the run in progress, so it is 1 only in the first run;
        // without this condition every run would queue another.
        if (ObservatiileProbei().servicii == 1) {
            EXPECT_EQ(CereServiciul(), NoError);  // queued from inside the running call
            gazda.Pompeaza(20ms);
        }
        --in_lucru;
        return NoError;
    };
    CereDinAltFir();
    EXPECT_TRUE(gazda.Pompeaza(1s, [] { return ObservatiileProbei().servicii == 2; }));
    EXPECT_EQ(maxim, 1);
}

TEST(Bucla, ModurileDeLivrare) {
    struct Caz {
        const char* nume;
        Livrare livrare;
        std::chrono::milliseconds intarziere;
        int livrate;
    };
    const Caz cazuri[] = {
        {"normala", Livrare::Normala, 0ms, 1},
        {"pierduta", Livrare::Pierduta, 0ms, 0},
        {"dubla", Livrare::Dubla, 0ms, 2},
        {"intarziata", Livrare::Intarziata, 300ms, 1},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        teste::Proba proba;
        auto& gazda = proba.gazda;
        gazda.UrmatorulApelDinBucla(caz.livrare, caz.intarziere);
        // Taken before the request, so a late start cannot make the measured time shorter than the
        // delay.
        const auto inceput = std::chrono::steady_clock::now();
        CereDinAltFir();
        if (caz.intarziere > 0ms) {
            // 300 / 3 = 100 ms, well before the call is due.
            gazda.Pompeaza(caz.intarziere / 3);
            EXPECT_EQ(ObservatiileProbei().servicii, 0);
            EXPECT_TRUE(gazda.Pompeaza(2s, [] { return ObservatiileProbei().servicii == 1; }));
            EXPECT_GE(std::chrono::steady_clock::now() - inceput, caz.intarziere);
        }
        // Pumps for a fixed time instead of stopping at a count, so that a second delivery has
        // time to show.
        gazda.Pompeaza(100ms);
        EXPECT_EQ(ObservatiileProbei().servicii, caz.livrate);
        EXPECT_EQ(gazda.ApeluriInCoada(), 0u);

        // Only the next call: the one after is delivered normally.
        CereDinAltFir();
        // The counter keeps the earlier runs: after the doubled call it must reach 2 + 1 = 3,
        // after the lost one 0 + 1 = 1.
        EXPECT_TRUE(gazda.Pompeaza(1s, [&] { return ObservatiileProbei().servicii == caz.livrate + 1; }));
    }
}

TEST(Bucla, CerereRefuzata) {
    teste::Proba proba;
    const API_ModulID strain{proba::kModul.developerID, proba::kModul.localID + 1};
    EXPECT_EQ(api::CheamaServiciulDinBucla(&strain, proba::kServiciu, 1, nullptr, true), api::kIdGresit);
    EXPECT_EQ(api::CheamaServiciulDinBucla(&proba::kModul, CodSelector("ALTU"), 1, nullptr, true), api::kIdGresit);
    EXPECT_EQ(api::CheamaServiciulDinBucla(&proba::kModul, proba::kServiciu, 2, nullptr, true), api::kIdGresit);
    EXPECT_EQ(api::CheamaServiciulDinBucla(nullptr, proba::kServiciu, 1, nullptr, true), api::kParametriGresiti);
    EXPECT_EQ(proba.gazda.ApeluriInCoada(), 0u);
}

TEST(Bucla, ServiciuFaraTratareRefuzat) {
    // Initialize fails before the service's handler is installed: the service exists but cannot be called.
    teste::Proba proba({}, [](simulata::Gazda& gazda) {
        // The code is imposed on the first installation of a service handler, so it has to be set
        // in this callback, before Initialize runs.
        gazda.ImpuneCodul(api::IdOperatie::InstaleazaTratareaServiciului, 1, api::kEroareGenerala);
    });
    EXPECT_TRUE(proba.gazda.ServiciulEsteInregistrat(proba::kServiciu, proba::kVersiune));
    EXPECT_EQ(CereServiciul(), api::kIdGresit);
    EXPECT_EQ(proba.gazda.ApeluriInCoada(), 0u);
}

// A click another thread posts to a window reaches it on the main thread, on a turn of the loop after the post:
// the poster, looking right away, sees nothing done yet.
TEST(Bucla, CliculPostatDinAltFirSosesteLaOTuraABuclei) {
    teste::Proba proba;
    std::thread::id fir_livrare;
    ecran::Descriere d;
    d.clasa = "Button";
    d.titlu = u"OK";
    d.vizibila = true;
    d.procedura = [&](ecran::Fereastra, ecran::Mesaj mesaj, int) {
        if (mesaj == ecran::Mesaj::EliberareStanga) fir_livrare = std::this_thread::get_id();
    };
    const ecran::Fereastra buton = ecran::Creeaza(d);
    bool vazut_dupa_postare = true;
    std::thread([&] {
        EXPECT_TRUE(ecran::PosteazaClic(buton));
        // The main thread, which runs the window's procedure, is waiting in join(), so nothing
        // writes fir_livrare while this thread reads it.
        vazut_dupa_postare = fir_livrare != std::thread::id();
    }).join();
    EXPECT_FALSE(vazut_dupa_postare);
    EXPECT_TRUE(proba.gazda.Pompeaza(1s, [&] { return fir_livrare != std::thread::id(); }));
    EXPECT_EQ(fir_livrare, std::this_thread::get_id()) << "delivered by the main thread's loop";
    // The procedure holds a reference to fir_livrare, so the window is destroyed before that local
    // goes out of scope.
    ecran::Distruge(buton);
}

}  // namespace
