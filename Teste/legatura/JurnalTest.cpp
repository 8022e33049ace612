/*
 * Checks the log's line format, the cleaning of text that comes from outside, the rotation by size
 * and writing from several threads. Most tests hand ScrieRandulInJurnal a path of their own and
 * read the file back as raw bytes. ScrieInJurnal takes no path and writes under the local data
 * folder of the test home, so its lines land in a file that other tests can share.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <thread>
#include <vector>

#include "Comun/ContinutulFisierului.hpp"
#include "Comun/Mediu.hpp"
#include "jurnal/Jurnal.hpp"
#include "platforma/Cai.hpp"

namespace {

namespace fs = std::filesystem;
using platforma::Utf16DinUtf8;

std::string Continut(const fs::path& cale) {
    return teste::ContinutulFisierului(cale);
}

TEST(Jurnal, RandulAreFormatulFix) {
    const auto cale = teste::DosarNou("jurnal") / "kervo-addon.log";
    legatura::ScrieRandulInJurnal(Utf16DinUtf8(cale.string()), "stare: conectat ș");
    // regex_match has to cover the whole content, so this also proves that the file holds exactly
    // one line, ended by CR LF.
    EXPECT_TRUE(std::regex_match(Continut(cale),
                                 std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} \[\d+\] stare: conectat ș\r\n)")))
        << Continut(cale);
}

// A text from outside cannot forge a line of its own: its CR and LF become blanks, the line stays one.
TEST(Jurnal, CrSiLfDinTextNuIncepRanduriNoi) {
    const auto cale = teste::DosarNou("jurnal-cr-lf") / "kervo-addon.log";
    // CR and LF are replaced one by one: `x\r\n2030` becomes `x`, two blanks and `2030`, and the
    // lone CR and LF give one blank each.
    legatura::ScrieRandulInJurnal(Utf16DinUtf8(cale.string()),
                                  "comanda x\r\n2030-01-01 00:00:00.000 [1] stare: conectat\ry\nz");
    EXPECT_TRUE(std::regex_match(
        Continut(cale),
        std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} \[\d+\] comanda x  2030-01-01 00:00:00\.000 \[1\] stare: conectat y z\r\n)")))
        << Continut(cale);
}

// Every other control character is written escaped, so none reaches raw a terminal that shows the log;
// the bytes of a character beyond ASCII stay as they are.
TEST(Jurnal, CaractereleDeControlSeScriuScapate) {
    // The length 3 is given because a plain literal would end at its 0 byte. The literal after
    // `\x9b` is split, since the digits of `31m` would otherwise be read as part of the hex
    // escape. U+00A0 lies just past the C1 controls and stays as it is.
    const std::pair<std::string, std::string> cazuri[] = {
        {"\x1b[2J\x1b]0;titlu\x07", "\\u001b[2J\\u001b]0;titlu\\u0007"},
        {std::string("a\0b", 3), "a\\u0000b"},
        {"\f\t\b\x7f", "\\u000c\\u0009\\u0008\\u007f"},
        {"\xc2\x9b" "31m \xc2\x85", "\\u009b31m \\u0085"},  // C1 controls, as UTF-8
        {"ș ă \xc2\xa0 \xe2\x80\x94", "ș ă \xc2\xa0 \xe2\x80\x94"},
    };
    for (const auto& [text, asteptat] : cazuri) {
        const auto cale = teste::DosarNou("jurnal-control") / "kervo-addon.log";
        legatura::ScrieRandulInJurnal(Utf16DinUtf8(cale.string()), "dinspre " + text);
        const std::string scris = Continut(cale);
        const auto inceput = scris.find("] dinspre ");
        ASSERT_NE(inceput, std::string::npos) << scris;
        // `] dinspre ` has 10 characters, so the rest starts at the tested text. It runs to the
        // end of the file, which therefore must hold this one line alone.
        EXPECT_EQ(scris.substr(inceput + 10), asteptat + "\r\n") << asteptat;
    }
}

// What comes from outside is cut where it enters a line, never inside a character.
TEST(Jurnal, TextulDinAfaraSeTaieLaOLimitaFixa) {
    const std::size_t limita = legatura::kMaximTextDinAfara;
    // The text has limita + 1 bytes. Cutting at limita would keep the first half of the character,
    // so the cut moves back to limita - 1.
    const std::string sub_ar = std::string(limita - 1, 'a') + "ș";  // the two bytes of ș straddle the limit
    const std::pair<std::string, std::string> cazuri[] = {
        {"", ""},
        {"D-12", "D-12"},
        {std::string(limita, 'a'), std::string(limita, 'a')},
        {std::string(limita + 1, 'a'), std::string(limita, 'a')},
        {std::string(100'000, 'z'), std::string(limita, 'z')},
        {sub_ar, std::string(limita - 1, 'a')},
    };
    for (const auto& [text, asteptat] : cazuri) EXPECT_EQ(legatura::TextDinAfara(text), asteptat) << text.size();
}

TEST(Jurnal, RotireaIncepeDoarPesteUnMiB) {
    struct Caz {
        std::size_t marime;
        bool rotit;
    };
    // A file of exactly 1 MiB still takes the line and grows past the bound; one byte more makes
    // the next write rotate first.
    const Caz cazuri[] = {{1048576, false}, {1048577, true}};
    for (const auto& caz : cazuri) {
        const auto dosar = teste::DosarNou("rotire");
        const auto cale = dosar / "kervo-addon.log";
        std::ofstream(cale, std::ios::binary) << std::string(caz.marime, 'v');
        std::ofstream(dosar / "kervo-addon.log.1", std::ios::binary) << "copia veche";

        legatura::ScrieRandulInJurnal(Utf16DinUtf8(cale.string()), "rand nou");

        if (caz.rotit) {
            // The full file replaces the older copy under `.1`, so a single former log is kept.
            EXPECT_EQ(Continut(dosar / "kervo-addon.log.1"), std::string(caz.marime, 'v'));
            // The new file holds just the line written after the rotation, far below 100 bytes.
            EXPECT_LT(fs::file_size(cale), 100u);
        } else {
            EXPECT_EQ(Continut(dosar / "kervo-addon.log.1"), "copia veche");
            EXPECT_GT(fs::file_size(cale), caz.marime);
        }
        EXPECT_NE(Continut(cale).find("rand nou\r\n"), std::string::npos);
    }
}

TEST(Jurnal, ScrieInJurnalSubDateleLocaleDinMaiMulteFire) {
    const auto cale = teste::DosarulDeTest() / "casa/.local/share/KERVO/kervo-addon.log";
    const auto date_locale = Utf16DinUtf8((teste::DosarulDeTest() / "casa/.local/share").string());
    EXPECT_EQ(legatura::AflaCaleaJurnalului(), platforma::UnesteCai(platforma::UnesteCai(date_locale, u"KERVO"), u"kervo-addon.log"));
    std::vector<std::thread> fire;
    for (int f = 0; f < 4; ++f) {
        // `f` is captured by value, as the loop changes it while the threads are already running.
        fire.emplace_back([f] {
            for (int i = 0; i < 50; ++i) legatura::ScrieInJurnal("fir " + std::to_string(f) + " rand " + std::to_string(i));
        });
    }
    // The file is read after all threads have ended, otherwise the count could miss lines still to
    // be written.
    for (auto& fir : fire) fir.join();
    const std::string tot = Continut(cale);
    const std::regex rand(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} \[\d+\] fir \d rand \d+\r\n)");
    // Four threads with 50 lines each give 200 matches. A line mixed with another would not fit
    // the pattern and would lower the count.
    std::size_t randuri = 0;
    for (std::sregex_iterator it(tot.begin(), tot.end(), rand), sfarsit; it != sfarsit; ++it) ++randuri;
    EXPECT_EQ(randuri, 200u) << "every line is whole";
}

}  // namespace
