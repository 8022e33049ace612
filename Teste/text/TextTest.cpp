/*
 * Checks the conversions between UTF-8 and UTF-16, the lower-casing and the cutting of texts,
 * mostly through tables of inputs and expected results. Malformed input is expected to come out
 * with U+FFFD in place of what cannot be converted, not to fail. The cases are independent and
 * share no state.
 */
#include <gtest/gtest.h>

#include "text/Text.hpp"

namespace {

using namespace platforma;

// One row type for both directions: each test takes one of the texts as input and the other as the
// expected result. Rows with replacements hold in one direction only, since U+FFFD does not turn
// back into the bad input.
struct CazUtf8 {
    const char* nume;
    std::string utf8;
    std::u16string utf16;
};

TEST(Text, Utf16DinUtf8InlocuiesteFiecareSecventaInvalida) {
    // A sequence cut short counts as one error: E2 82 gives a single U+FFFD. Bytes that can never
    // belong together give one each: C0 AF gives two, and ED A0 80 three, as A0 may not follow ED.
    // The literal after \x98 is split because the "c" of "coal" would be read as another hex
    // digit.
    const CazUtf8 cazuri[] = {
        {"gol", "", u""},
        {"ascii", "casa", u"casa"},
        {"diacritice", "\xC8\x98" "coal\xC4\x83", u"\u0218coal\u0103"},
        {"in afara planului de baza", "\xF0\x9F\x8F\xA0", u"\U0001F3E0"},
        {"octet FF singur", "\xFF", u"\uFFFD"},
        {"continuare fara inceput", "a\x80z", u"a\uFFFDz"},
        {"secventa trunchiata", "\xE2\x82", u"\uFFFD"},
        {"trunchiata urmata de ascii", "\xE2\x82x", u"\uFFFDx"},
        {"forma prea lunga", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"surogat codat", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"peste U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"zero in mijloc", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    };
    for (const auto& caz : cazuri) {
        EXPECT_EQ(Utf16DinUtf8(caz.utf8), caz.utf16) << caz.nume;
        // Valid exactly when nothing had to be replaced (no input holds U+FFFD itself).
        EXPECT_EQ(EsteUtf8Valid(caz.utf8), caz.utf16.find(u'\uFFFD') == std::u16string::npos) << caz.nume;
    }
}

TEST(Text, Utf8DinUtf16InlocuiesteSurogateleSingure) {
    // EF BF BD is U+FFFD in UTF-8. A low surrogate before a high one is no pair, so the reversed
    // case gives two replacements.
    const CazUtf8 cazuri[] = {
        {"gol", "", u""},
        {"diacritice", "\xC8\x99", u"\u0219"},
        {"pereche", "\xF0\x9F\x8F\xA0", u"\U0001F3E0"},
        {"surogat inalt singur", "\xEF\xBF\xBD", std::u16string(1, char16_t{0xD83C})},
        {"surogat jos singur", "x\xEF\xBF\xBD", std::u16string{u'x', char16_t{0xDFE0}}},
        {"surogate inversate", "\xEF\xBF\xBD\xEF\xBF\xBD", std::u16string{char16_t{0xDFE0}, char16_t{0xD83C}}},
    };
    for (const auto& caz : cazuri) EXPECT_EQ(Utf8DinUtf16(caz.utf16), caz.utf8) << caz.nume;
}

TEST(Text, LitereMiciPentruToateLiterele) {
    EXPECT_EQ(TransformaInLitereMici(u"ȘCOALĂ Îți ABC"), u"școală îți abc");
    // A surrogate pair passes through whole, and the letter after it is still changed.
    EXPECT_EQ(TransformaInLitereMici(u"\U0001F3E0X"), u"\U0001F3E0x");
    EXPECT_TRUE(ComparaFaraMajuscule(u"Perete Ș", u"perete ș"));
    EXPECT_FALSE(ComparaFaraMajuscule(u"perete", u"perete "));
    EXPECT_FALSE(ComparaFaraMajuscule(u"a", u"ă"));
    // The table's runs: every letter, every other letter, single letters, and what must stay as it is.
    const std::pair<std::u16string, std::u16string> cazuri[] = {
        {u"ĀăĂ", u"āăă"},          // Latin Extended-A alternates capital and small
        {u"ΩΣΆ", u"ωσά"},          // Greek
        {u"ЯЁЖ", u"яёж"},          // Cyrillic
        {u"İ", u"i"},              // the dotted capital I, as one unit
        {u"ǄǅǆǇ", u"ǆǆǆǉ"},        // title-case letters too
        {u"ＡＺ", u"ａｚ"},        // full-width
        {u"0_@[`{ßµ", u"0_@[`{ßµ"},  // no capital, no change
        {std::u16string{char16_t{0xD801}, char16_t{0xDC00}}, std::u16string{char16_t{0xD801}, char16_t{0xDC00}}},
    };
    // The last row, D801 DC00, is U+10400, a capital with a small form outside the basic plane: it
    // is expected unchanged, so only letters of one UTF-16 unit are mapped.
    for (const auto& [text, mici] : cazuri) EXPECT_EQ(TransformaInLitereMici(text), mici);
}

TEST(Text, TaieturileCadLaGranitaDeCaracter) {
    // "aș" is 61 C8 99: cutting to two bytes must not keep half of ș.
    struct Caz {
        std::string text;
        std::size_t maxim;
        std::string asteptat;
    };
    // The limit is in bytes, and a character that does not fit whole is dropped: the four-byte
    // house cut to 3 leaves "". A limit past the end returns the whole text.
    const Caz cazuri[] = {
        {"a\xC8\x99", 2, "a"},
        {"a\xC8\x99", 3, "a\xC8\x99"},
        {"a\xC8\x99", 10, "a\xC8\x99"},
        {"\xF0\x9F\x8F\xA0z", 3, ""},
        {"\xF0\x9F\x8F\xA0z", 4, "\xF0\x9F\x8F\xA0"},
        {"abc", 0, ""},
    };
    for (const auto& caz : cazuri) EXPECT_EQ(TaieUtf8(caz.text, caz.maxim), caz.asteptat) << caz.maxim;

    // Here the limit counts UTF-16 units: the house takes two, so a limit of 2 would split its
    // pair and only "a" stays.
    EXPECT_EQ(TaieUtf16(u"a\U0001F3E0", 2), u"a");
    EXPECT_EQ(TaieUtf16(u"a\U0001F3E0", 3), u"a\U0001F3E0");
    EXPECT_EQ(TaieUtf16(u"abc", 2), u"ab");
}

}  // namespace
