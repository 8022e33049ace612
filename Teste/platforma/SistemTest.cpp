/*
 * Checks the platform layer's small system services against fixed expectations: environment
 * variables, instance ids, the computer's name, time texts, SHA-256 and the 8-bit code page. The
 * tests share no state, so they can run in any order. Where a function has a limit, the values
 * just inside and just outside it are both tried, and what falls outside comes back as empty text
 * rather than as an error.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <regex>
#include <set>

#include "Comun/VariabileDeMediu.hpp"
#include "platforma/Amprenta.hpp"
#include "platforma/Sistem.hpp"
#include "platforma/Timp.hpp"

namespace {

using namespace platforma;

TEST(Sistem, VariabilaDeMediuLaSiPesteLimita) {
    struct Caz {
        const char* nume;
        std::string valoare;
        std::string asteptat;
    };
    const std::string ascii_2046(2046, 'a');
    // Each ș is one UTF-16 unit but two UTF-8 bytes: the limit counts units.
    std::string diacritice_2046;
    // 2046 turns give 4092 bytes but 2046 units, so a limit counted in bytes would wrongly refuse
    // this value.
    for (int i = 0; i < 2046; ++i) diacritice_2046 += "\xC8\x99";
    const Caz cazuri[] = {
        {"KERVO_T_SCURT", "https://kervo.test", "https://kervo.test"},
        {"KERVO_T_2046", ascii_2046, ascii_2046},
        {"KERVO_T_2047", std::string(2047, 'a'), ""},
        {"KERVO_T_DIACRITICE", diacritice_2046, diacritice_2046},
        {"KERVO_T_GOL", "", ""},
    };
    teste::VariabileDeMediu mediu;
    for (const auto& caz : cazuri) {
        mediu.Pune(caz.nume, caz.valoare);
        EXPECT_EQ(CitesteVariabilaDeMediu(caz.nume), caz.asteptat) << caz.nume;
    }
    // An absent variable and an empty name read the same as a variable set to nothing, so a caller
    // cannot tell these cases apart.
    mediu.Pune("KERVO_T_ABSENTA", std::nullopt);
    EXPECT_EQ(CitesteVariabilaDeMediu("KERVO_T_ABSENTA"), "");
    EXPECT_EQ(CitesteVariabilaDeMediu(""), "");
}

TEST(Sistem, IdulInstanteiE16CifreHexNoiLaFiecareApel) {
    std::set<std::string> vazute;
    for (int i = 0; i < 50; ++i) {
        const auto id = GenereazaIdInstanta();
        // regex_match must cover the whole text, so this checks the length too.
        EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{16}"))) << id;
        vazute.insert(id);
    }
    EXPECT_EQ(vazute.size(), 50u);
}

TEST(Sistem, NumeleCalculatoruluiEScurt) {
    const auto nume = AflaNumeleCalculatorului();
    EXPECT_FALSE(nume.empty());
    EXPECT_LE(nume.size(), 15u);
}

TEST(Timp, FormateazaTimpul) {
    EXPECT_EQ(FormateazaTimpul(-1, true), "");
    EXPECT_EQ(FormateazaTimpul(-1, false), "");
    EXPECT_EQ(FormateazaTimpul(0, false), "1970-01-01 00:00");  // the tests run in UTC
    EXPECT_EQ(FormateazaTimpul(1781007753, true), "2026-06-09 12:22:33");
    // The last second accepted; one second more gives empty text.
    EXPECT_EQ(FormateazaTimpul(32535215999, true), "3000-12-31 23:59:59");
    EXPECT_EQ(FormateazaTimpul(32535216000, true), "");
    EXPECT_TRUE(std::regex_match(FormateazaOraLocala(),
                                 std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3})")));
    const auto inainte = NumaraMilisecundele();
    // Not strictly greater: both calls may fall within the same millisecond.
    EXPECT_GE(NumaraMilisecundele(), inainte);
}

TEST(Amprenta, VectoriiPublicatiAiSha256) {
    struct Caz {
        std::string mesaj;
        std::string amprenta;
    };
    // The third message has 56 bytes: with SHA-256's padding byte and 8-byte length it needs 65,
    // so it spills into a second 64-byte block.
    const Caz cazuri[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    // A failure prints the message's size, since one message is a million letters long.
    for (const auto& caz : cazuri) EXPECT_EQ(CalculeazaAmprentaHex(caz.mesaj), caz.amprenta) << caz.mesaj.size();
}

TEST(Sistem, PaginaDeCod8Biti) {
    EXPECT_EQ(InPaginaDeCod8Biti(u"A-05 W.03"), "A-05 W.03");
    EXPECT_EQ(InPaginaDeCod8Biti(u""), "");
#ifndef _WIN32
    // The POSIX backend stands for a Romanian Windows: Windows-1250, with "?" for what it lacks.
    EXPECT_EQ(InPaginaDeCod8Biti(u"ăâîşţ"), "\xE3\xE2\xEE\xBA\xFE");
    EXPECT_EQ(InPaginaDeCod8Biti(u"Ș-ț"), "?-?") << "the letters with a comma below are not in the page";
    EXPECT_EQ(InPaginaDeCod8Biti(u"\U0001F600x"), "?x") << "a pair is one character";
#endif
}

}  // namespace
