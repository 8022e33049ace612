/*
 * Checks the store of proposals that wait for the user's approval, and the log lines that follow
 * them. Creeaza keeps a request under its command and returns an identifier, and Ia hands the
 * content back once, for the same command. Age, number and total bytes are bounded, and a fake
 * clock set up before the store lets the tests move time by hand. The free functions of `legatura`
 * work on one store shared by the whole process, so those tests have to empty it or measure from
 * where they start.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "Comun/CeasFals.hpp"
#include "Comun/ContinutulFisierului.hpp"
#include "Comun/Mediu.hpp"
#include "json/Eroare.hpp"
#include "jurnal/AnuntaUtilizatorul.hpp"
#include "jurnal/Jurnal.hpp"
#include "serviciu/Propuneri.hpp"
#include "platforma/Timp.hpp"

namespace {

using legatura::DepozitPropuneri;
using namespace std::chrono_literals;

TEST(Propuneri, SePotruvesteDoarCuComandaCareAFacut) {
    teste::CeasFals ceas;
    DepozitPropuneri depozit;
    const auto id = depozit.Creeaza("plan", "{\"pasi\":[]}");
    std::string continut;
    // Asking with another command fails without using up the proposal or touching the output text,
    // so the right command still succeeds below.
    EXPECT_FALSE(depozit.Ia(id, "modifica", continut));
    EXPECT_TRUE(continut.empty());
    EXPECT_TRUE(depozit.Ia(id, "plan", continut));
    EXPECT_EQ(continut, "{\"pasi\":[]}");
    EXPECT_FALSE(depozit.Ia(id, "plan", continut)) << "taken at most once";
    EXPECT_FALSE(depozit.Ia("a0000000000", "plan", continut));
}

TEST(Propuneri, ExpiraDupaZeceMinute) {
    struct Caz {
        std::chrono::seconds varsta;
        bool valabila;
    };
    // The limit itself is already too late: 599 seconds pass and 600 do not.
    const Caz cazuri[] = {{0s, true}, {599s, true}, {600s, false}, {601s, false}};
    for (const auto& caz : cazuri) {
        teste::CeasFals ceas;
        DepozitPropuneri depozit;
        const auto id = depozit.Creeaza("modifica", "{}");
        ceas.Avanseaza(caz.varsta);
        std::string continut;
        EXPECT_EQ(depozit.Ia(id, "modifica", continut), caz.valabila) << caz.varsta.count();
        // An expired proposal is removed by the very attempt to take it, so the store is empty in
        // each case.
        EXPECT_EQ(depozit.Numar(), 0u) << "taken or removed";
    }
}

TEST(Propuneri, ADouazecisiUnaImpingeAfaraPeCeaMaiVeche) {
    teste::CeasFals ceas;
    DepozitPropuneri depozit;
    std::vector<std::string> id;
    for (int i = 0; i < 21; ++i) {
        id.push_back(depozit.Creeaza("modifica", std::to_string(i)));
        // One second between proposals gives each its own age, so it is certain which one is the
        // oldest. The 21 seconds in total stay far from expiry, so the first is lost to the count
        // and not to time.
        ceas.Avanseaza(1s);
    }
    EXPECT_EQ(depozit.Numar(), 20u);
    std::string continut;
    EXPECT_FALSE(depozit.Ia(id[0], "modifica", continut));
    EXPECT_TRUE(depozit.Ia(id[1], "modifica", continut));
    EXPECT_EQ(continut, "1");
    EXPECT_TRUE(depozit.Ia(id[20], "modifica", continut));
}

// The store is bounded in bytes too: a new request pushes out the oldest until it fits; one larger than the
// whole bound is refused and leaves the store as it was.
TEST(Propuneri, DepozitulAreOMarimeMaximaInOcteti) {
    teste::CeasFals ceas;
    DepozitPropuneri depozit;
    // With a bound of 10, for example, the three requests take 3 bytes each, 9 in all. The fourth
    // takes 10 - 6 = 4, which fits once the oldest is gone: 3 + 3 + 4 = 10.
    const std::size_t maxim = DepozitPropuneri::kMaximOctetiPropuneri;
    std::vector<std::string> id;
    for (const char c : {'a', 'b', 'c'}) {
        id.push_back(depozit.Creeaza("modifica", std::string(maxim / 3, c)));
        ceas.Avanseaza(1s);
    }
    EXPECT_EQ(depozit.Octeti(), 3 * (maxim / 3));
    const std::size_t rest = maxim - 2 * (maxim / 3);  // more than the room left: the first one goes
    id.push_back(depozit.Creeaza("modifica", std::string(rest, 'd')));
    EXPECT_EQ(depozit.Numar(), 3u);
    EXPECT_EQ(depozit.Octeti(), maxim);
    std::string continut;
    EXPECT_FALSE(depozit.Ia(id[0], "modifica", continut));
    EXPECT_TRUE(depozit.Ia(id[3], "modifica", continut));
    EXPECT_EQ(continut, std::string(rest, 'd'));

    try {
        // One byte over the bound can fit in no store, not even an empty one, so the call must
        // throw before it pushes anything out.
        depozit.Creeaza("plan", std::string(maxim + 1, 'e'));
        ADD_FAILURE() << "a request over the whole bound is stored";
    } catch (const comenzi::Eroare& eroare) {
        EXPECT_EQ(std::string(eroare.what()), "cererea e prea mare ca sa astepte aprobarea in chat (" +
                                                  std::to_string(maxim + 1) + " octeti, cel mult " +
                                                  std::to_string(maxim) +
                                                  "); trimite-o in bucati mai mici. Nu s-a schimbat nimic.");
    }
    // The two left are the second and the third request, since the first was pushed out and the
    // fourth was taken.
    EXPECT_EQ(depozit.Numar(), 2u) << "a refused request pushes nothing out";
    EXPECT_TRUE(depozit.Ia(id[1], "modifica", continut));

    // The whole bound fits alone, with nothing else kept.
    const std::string tot = depozit.Creeaza("plan", std::string(maxim, 'f'));
    // The third request was still stored and had to go, as a request of the full size leaves no
    // room beside it.
    EXPECT_EQ(depozit.Numar(), 1u);
    EXPECT_EQ(depozit.Octeti(), maxim);
    EXPECT_TRUE(depozit.Ia(tot, "plan", continut));
}

TEST(Propuneri, IdentificatoriiAuFormaFixa) {
    for (int i = 0; i < 100; ++i) {
        // The form is the letter `a` and ten lowercase hex digits, 11 characters in all.
        EXPECT_TRUE(std::regex_match(legatura::GenereazaIdPropunere(), std::regex("a[0-9a-f]{10}")));
    }
}

TEST(Propuneri, UnIdentificatorRepetatNuSuprascrie) {
    teste::CeasFals ceas;
    // The first request draws one identifier. The second draws the same one, finds it in use and
    // draws again, so two requests use up exactly these three. A further draw would call front()
    // on an empty vector.
    std::vector<std::string> trase{"a0000000001", "a0000000001", "a0000000002"};
    // The generator holds `trase` by reference, so the vector is declared before the store and
    // outlives it.
    DepozitPropuneri depozit([&] {
        auto id = trase.front();
        trase.erase(trase.begin());
        return id;
    });
    EXPECT_EQ(depozit.Creeaza("modifica", "primul"), "a0000000001");
    EXPECT_EQ(depozit.Creeaza("modifica", "al doilea"), "a0000000002");
    std::string continut;
    ASSERT_TRUE(depozit.Ia("a0000000001", "modifica", continut));
    EXPECT_EQ(continut, "primul");
}

TEST(Propuneri, TextulRefuzuluiSiUitarea) {
    EXPECT_EQ(legatura::TextPropunereExpirata("a0123456789"),
              "propunerea a0123456789 nu mai e valabila: a expirat (10 minute), s-a aplicat deja, s-a schimbat "
              "proiectul sau Archicad a repornit. Nu s-a schimbat nimic; propune din nou si arata-i omului lista.");
    teste::CeasFals ceas;
    const auto id = legatura::CreeazaPropunere("desen_pdf", "{}");
    // Forgetting makes the identifier invalid although no time has passed on the clock.
    legatura::UitaPropunerile();
    std::string continut;
    EXPECT_FALSE(legatura::IaPropunerea(id, "desen_pdf", continut));
}

std::string Jurnalul() {
    return teste::ContinutulFisierului(teste::DosarulDeTest() / "casa/.local/share/KERVO/kervo-addon.log");
}

TEST(Propuneri, JurnalulArataViataPropunerii) {
    teste::CeasFals ceas;
    // Earlier tests may have left proposals in the shared store. It is emptied before the size is
    // measured, so the next call finds nothing to forget and the log must not grow.
    legatura::Propunerile().Uita();
    const auto inainte = Jurnalul().size();
    legatura::UitaPropunerile();
    EXPECT_EQ(Jurnalul().size(), inainte) << "forgetting an empty store writes nothing";

    const auto id = legatura::CreeazaPropunere("modifica", "{}");
    legatura::CreeazaPropunere("plan", "{}");
    std::string continut;
    ASSERT_TRUE(legatura::IaPropunerea(id, "modifica", continut));
    legatura::UitaPropunerile();
    // Cuts off the lines of earlier tests, which could otherwise satisfy the searches below.
    const std::string jurnal = Jurnalul().substr(inainte);
    EXPECT_NE(jurnal.find("acord: propunerea " + id + " (modifica) asteapta \"da\" in chat\r\n"), std::string::npos);
    EXPECT_NE(jurnal.find("acord: propunerea " + id + " (modifica) aprobata in chat\r\n"), std::string::npos);
    // Two proposals were made and one was taken, so one is left to be forgotten and counted.
    EXPECT_NE(jurnal.find("acord: 1 propuneri uitate (alt proiect)\r\n"), std::string::npos);
}

TEST(Anunt, PoartaOraLocala) {
    teste::CeasFals ceas;
    // 1781007753 leaves 44553 seconds after whole days, which is 12 h 22 min 33 s. The notice
    // shows hour and minute without seconds, and the expected 12:22 holds where local time equals
    // UTC.
    ceas.SeteazaPerete(platforma::Ceas::PunctPerete{} + std::chrono::seconds(1781007753));  // 12:22:33 UTC
    legatura::AnuntaUtilizatorul("am pus 3 pereti");
    // A moment 10 seconds before the epoch leaves the hour empty, but the message is still
    // written.
    ceas.SeteazaPerete(platforma::Ceas::PunctPerete{} - std::chrono::seconds(10));  // cannot be formatted
    legatura::AnuntaUtilizatorul("fara ora");
    const std::string jurnal = Jurnalul();
    EXPECT_NE(jurnal.find("acord: anunt: Kervo, 12:22: am pus 3 pereti\r\n"), std::string::npos);
    EXPECT_NE(jurnal.find("acord: anunt: Kervo, : fara ora\r\n"), std::string::npos);
}

}  // namespace
