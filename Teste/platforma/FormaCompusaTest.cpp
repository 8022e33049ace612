#include <gtest/gtest.h>

#include "platforma/FormaCompusa.hpp"

namespace {

using namespace platforma;

// The composed form, as the system gives it on both systems: letters and their marks written apart become the one
// letter, Hangul jamo the syllable; a composed text and one beyond the Basic Multilingual Plane stay as they are.
TEST(FormaCompusa, LiteraCuSemnulEiEAceeasiLitera) {
    const struct {
        const char* nume;
        std::u16string text, compus;
    } cazuri[] = {
        {"gol", u"", u""},
        {"deja compus", u"Pereți - exterior", u"Pereți - exterior"},
        {"t cu virgula dedesubt", u"Peret\u0326i - exterior", u"Pereți - exterior"},
        {"e cu accent", u"Cafe\u0301", u"Café"},
        {"doua semne, in ordinea canonica", u"a\u0323\u0302", u"\u1EAD"},
        {"jamo", u"\u1100\u1161", u"\uAC00"},
        {"in afara planului de baza", u"\U0001F3E0", u"\U0001F3E0"},
        {"semn fara litera", u"\u0326", u"\u0326"},
    };
    for (const auto& caz : cazuri) EXPECT_EQ(FormaCompusa(caz.text), caz.compus) << caz.nume;
}

}  // namespace
