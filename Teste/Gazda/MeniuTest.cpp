/*
 * Checks the add-on's menu as the host holds it: the rows read from the resource, the text shown
 * once control codes are dropped, a row changed by the user's choice, and changes that are
 * refused. Rows are numbered from 1 both in the host's lookups and in API_MenuItemRef.
 */
#include <gtest/gtest.h>

#include "Api/Apel.hpp"
#include "Proba.hpp"

namespace {

TEST(Meniu, CititDinResursaAddOnului) {
    teste::Proba proba;
    const simulata::MeniuInregistrat* meniu = proba.gazda.Meniul(proba::kMeniu);
    ASSERT_NE(meniu, nullptr);
    EXPECT_EQ(meniu->titlu.InUtf8(), "Proba");
    ASSERT_EQ(meniu->randuri.size(), 6u);
    EXPECT_EQ(meniu->Randul(1)->InUtf8(), "Intreaba^ES^E3");
    // Randul gives the text with its control codes, Afisat the same row without them.
    EXPECT_EQ(meniu->Afisat(1).InUtf8(), "Intreaba");
    EXPECT_EQ(meniu->Afisat(4).InUtf8(), "Etaje");
    EXPECT_EQ(meniu->pozitie, 5);
    EXPECT_EQ(meniu->resursa_indemn, 0);
}

TEST(Meniu, TextulAfisatFaraCoduriDeControl) {
    // A code is ^E with the character after it. In the last row ^E stands at the end with nothing
    // after it and is still dropped, while ^b is plain text and stays.
    const std::pair<const char*, const char*> cazuri[] = {
        {"Asistentul Kervo-ai^ES^EE^EI^ED^EW^E3^EL", "Asistentul Kervo-ai"},
        {"Activează Kervo (acum e dezactivat)", "Activează Kervo (acum e dezactivat)"},
        {"a^b^E", "a^b"},
    };
    for (const auto& [text, afisat] : cazuri) {
        EXPECT_EQ(simulata::TextAfisat(GS::UniString::DinUtf8(text)).InUtf8(), afisat) << text;
    }
}

TEST(Meniu, UtilizatorulAlegeRandulSiSMITIlSchimba) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    std::vector<short> schimbate;
    gazda.Observa({{}, [&](const simulata::MeniuInregistrat&, short rand) { schimbate.push_back(rand); }, {}});

    EXPECT_EQ(gazda.AlegeDinMeniu(proba::kMeniu, 3), NoError);
    EXPECT_EQ(gazda.Meniul(proba::kMeniu)->Afisat(3).InUtf8(), proba::kRandulSchimbat);
    EXPECT_EQ(schimbate, std::vector<short>{3});
    EXPECT_EQ(gazda.Meniul(proba::kMeniu)->Afisat(2).InUtf8(), "Cheama serviciul");

    // The menu has six rows, so 7 is the first number past the end.
    EXPECT_EQ(gazda.AlegeDinMeniu(proba::kMeniu, 7), api::kIdGresit);
    EXPECT_EQ(gazda.AlegeDinMeniu(1234, 1), api::kIdGresit);
}

TEST(Meniu, SMITRefuzaRandulNecunoscut) {
    teste::Proba proba;
    const GS::UniString text(u"alt text");
    const std::pair<API_MenuItemRef, GSErrCode> cazuri[] = {
        {{proba::kMeniu, 0}, api::kIdGresit},
        {{proba::kMeniu, 7}, api::kIdGresit},
        {{1234, 1}, api::kIdGresit},
    };
    for (const auto& [rand, cod] : cazuri) EXPECT_EQ(api::SchimbaTextulRandului(&rand, &text), cod) << rand.itemIndex;
    const API_MenuItemRef primul{proba::kMeniu, 1};
    EXPECT_EQ(api::SchimbaTextulRandului(&primul, nullptr), api::kParametriGresiti);
    // The refused calls must have left the rows as they were.
    for (short rand = 1; rand <= 5; ++rand) {
        EXPECT_NE(proba.gazda.Meniul(proba::kMeniu)->Afisat(rand), text);
    }
}

}  // namespace
