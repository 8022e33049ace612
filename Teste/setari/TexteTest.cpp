// The text helpers of the settings: quoting, wildcard masks and the names a change request creates.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "setari/CiteazaText.hpp"
#include "model/PotrivesteMasca.hpp"
#include "setari/atribute/NumeCreate.hpp"

namespace {

GS::UniString U(const char* text) { return GS::UniString::DinUtf8(text); }

TEST(CiteazaText, IntreGhilimeleRomanesti) {
    EXPECT_EQ(setari::CiteazaText("Etaj 1"), "\xE2\x80\x9E" "Etaj 1" "\xE2\x80\x9D");
    EXPECT_EQ(setari::CiteazaText(""), "„”");
    EXPECT_EQ(setari::CiteazaText(std::string("a\0\"b", 4)), std::string("„a\0\"b”", 10)) << "nothing escaped";
}

// A path as a dialog names it: this system's separators, and each character that does not show as itself written
// out, so that a file named to turn the writing round leaves the text after the path as it was written.
TEST(CiteazaCalea, ScrieCaractereleAscunse) {
    const struct {
        const char* cale;
        const char* citat;
    } cazuri[] = {
        {"/Proiecte/casa.pln", "„/Proiecte/casa.pln”"},
        {"/Proiecte/Ca\u202Esa\u2066 nou.pln", "„/Proiecte/Ca⟨U+202E⟩sa⟨U+2066⟩ nou.pln”"},
        {"/Pro\u200Biecte\\Ca\u202Esa.pln", "„/Pro⟨U+200B⟩iecte/Ca⟨U+202E⟩sa.pln”"},
        {"/Proiecte\u00A0noi/casa\x07.pln", "„/Proiecte\u00A0noi/casa⟨U+0007⟩.pln”"},
        {"", "„”"},
    };
    for (const auto& caz : cazuri) EXPECT_EQ(setari::CiteazaCalea(caz.cale), caz.citat) << caz.cale;
}

TEST(PotrivesteMasca, CazurileTextelor) {
    const struct {
        const char* masca;
        const char* text;
        bool potriveste;
    } cazuri[] = {
        {"etaj*", "Etaj 1", true},
        {"etaj*", "etaj", true},
        {"?tr*", "Strat", true},
        {"a*b", "ab c", false},
        {"a*b", "aXbYb", true},
        {"", "", true},
        {"", "a", false},
        {"*", "", true},
        {"**", "oricare", true},
        {"?", "", false},
        {"?", "ș", true},
        {"ȘTEFAN", "ștefan", true},
        {"etaj", "etaj 1", false},
        {"*1", "Etaj 1", true},
        {"*a*b*c", "xaxbxcx", false},
        {"*a*b*c", "xaxbxc", true},
        {"KERVO*", "kervo A3", true},
        {"KERVO*", "A KERVO", false},
        {"a?", "A3", true},
        {"a?", "A", false},
        {"a?", "A33", false},
        {"*a*b", "xxAyyBzz", false},
        {"**?", "x", true},
        {"*?*?", "x", false},
    };
    for (const auto& caz : cazuri)
        EXPECT_EQ(setari::PotrivesteMasca(U(caz.masca), U(caz.text)), caz.potriveste)
            << caz.masca << " / " << caz.text;
    // The exact-case form, and a null pointer as an empty text.
    EXPECT_FALSE(setari::PotrivesteMascaUtf16(u"Etaj*", u"etaj 1"));
    EXPECT_TRUE(setari::PotrivesteMascaUtf16(nullptr, u""));
    EXPECT_TRUE(setari::PotrivesteMascaUtf16(u"*", nullptr));
}

// Many stars against a long text that nearly matches: a search that tried every way to share the text among
// the stars would not end; this one goes through it a few times.
TEST(PotrivesteMasca, MulteSteleNuIauTimpExponential) {
    const std::u16string text(20000, u'a');
    const auto inceput = std::chrono::steady_clock::now();
    EXPECT_FALSE(setari::PotrivesteMascaUtf16(u"*a*a*a*a*a*a*a*a*a*a*a*a*b", text.c_str()));
    EXPECT_TRUE(setari::PotrivesteMascaUtf16(u"*a*a*a*a*a*a*a*a*a*a*a*a", text.c_str()));
    EXPECT_LT(std::chrono::steady_clock::now() - inceput, std::chrono::seconds(5));
}

TEST(NumeCreate, PeCheieFaraMajusculePanaLaUitare) {
    setari::UitaNumeleCreate();
    setari::NoteazaNumeCreat(1, "Strat Nou");
    setari::NoteazaNumeCreat(setari::kCheieFavorite, "Perete 30");
    EXPECT_TRUE(setari::EsteNumeCreat(1, "strat nou"));
    EXPECT_TRUE(setari::EsteNumeCreat(1, "STRAT NOU"));
    // As a person sees it: white space at the ends is no part of the name; inside, a run of it reads as one space.
    EXPECT_TRUE(setari::EsteNumeCreat(1, "strat nou "));
    EXPECT_TRUE(setari::EsteNumeCreat(1, "strat \u00A0nou"));
    EXPECT_FALSE(setari::EsteNumeCreat(1, "stratnou"));
    EXPECT_FALSE(setari::EsteNumeCreat(3, "strat nou"));
    EXPECT_FALSE(setari::EsteNumeCreat(1, "Perete 30"));
    EXPECT_TRUE(setari::EsteNumeCreat(setari::kCheieFavorite, "perete 30"));

    setari::NoteazaNumeCreat(1, "Strat Vechi");
    setari::NoteazaNumeCreat(1, "strat nou");  // noted twice, counted twice
    EXPECT_EQ(setari::NumaraNumeCreate(1, U("STRAT*")), 3u);
    EXPECT_EQ(setari::NumaraNumeCreate(1, U("*nou")), 2u);
    EXPECT_EQ(setari::NumaraNumeCreate(3, U("*")), 0u);

    setari::UitaNumeleCreate();
    EXPECT_FALSE(setari::EsteNumeCreat(1, "strat nou"));
    EXPECT_EQ(setari::NumaraNumeCreate(1, U("*")), 0u);
}

}  // namespace
