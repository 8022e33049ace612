#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Comun/Mediu.hpp"
#include "Program/UrmaritorJurnal.hpp"

namespace {

namespace fs = std::filesystem;
using Randuri = std::vector<std::string>;

void Adauga(const fs::path& cale, const std::string& text) {
    std::ofstream(cale, std::ios::binary | std::ios::app) << text;
}

TEST(UrmaritorJurnal, DaRandurileNoiOSinguraDataSiTreceDeRotire) {
    const fs::path jurnal = teste::DosarNou("jurnal") / "kervo-addon.log";
    Adauga(jurnal, "de dinainte\r\n");
    program::UrmaritorJurnal urmaritor(jurnal);
    EXPECT_EQ(urmaritor.RandurileNoi(), Randuri{});

    Adauga(jurnal, "unu\r\ndo");
    EXPECT_EQ(urmaritor.RandurileNoi(), Randuri{"unu"});  // a line not yet ended waits
    Adauga(jurnal, "i\r\n");
    EXPECT_EQ(urmaritor.RandurileNoi(), Randuri{"doi"});

    // Rotated between two looks: the end of the old file is in ".1", the new file starts small.
    Adauga(jurnal, "trei\r\n");
    fs::rename(jurnal, jurnal.string() + ".1");
    Adauga(jurnal, "patru\r\n");
    EXPECT_EQ(urmaritor.RandurileNoi(), (Randuri{"trei", "patru"}));
    Adauga(jurnal, "cinci\r\n");
    EXPECT_EQ(urmaritor.RandurileNoi(), Randuri{"cinci"});
}

TEST(UrmaritorJurnal, CautareaMergeInainteDupaFiecareGasire) {
    const fs::path jurnal = teste::DosarNou("jurnal") / "kervo-addon.log";
    program::UrmaritorJurnal urmaritor(jurnal);  // no file yet
    Adauga(jurnal, "stare: conectat\r\nsalut\r\nstare: conectat\r\n");
    urmaritor.RandurileNoi();
    EXPECT_TRUE(urmaritor.Gaseste("stare: conectat"));
    EXPECT_TRUE(urmaritor.Gaseste("stare: conectat"));
    EXPECT_FALSE(urmaritor.Gaseste("stare: conectat"));
    EXPECT_FALSE(urmaritor.Gaseste("salut"));  // before the last line found
}

// A long run keeps only the newest lines: what came long before the last look is no longer searched, what
// came since is, and a wait that looked in vain finds the line when it comes.
TEST(UrmaritorJurnal, PastreazaDoarRandurileRecente) {
    const fs::path jurnal = teste::DosarNou("jurnal") / "kervo-addon.log";
    program::UrmaritorJurnal urmaritor(jurnal);
    const std::size_t n = program::UrmaritorJurnal::kRanduriPastrate + 10;
    std::string text;
    for (std::size_t i = 0; i < n; ++i) text += "rand " + std::to_string(i) + ";\n";
    Adauga(jurnal, text);
    EXPECT_EQ(urmaritor.RandurileNoi().size(), n);
    EXPECT_FALSE(urmaritor.Gaseste("rand 0;"));
    EXPECT_FALSE(urmaritor.Gaseste("rand 9;"));
    EXPECT_TRUE(urmaritor.Gaseste("rand 10;"));
    EXPECT_FALSE(urmaritor.Gaseste("gata"));
    EXPECT_FALSE(urmaritor.Gaseste("gata"));
    Adauga(jurnal, "gata\n");
    EXPECT_EQ(urmaritor.RandurileNoi(), Randuri{"gata"});
    EXPECT_TRUE(urmaritor.Gaseste("gata"));
    EXPECT_FALSE(urmaritor.Gaseste("rand " + std::to_string(n - 1) + ";"));  // before "gata"
}

}  // namespace
