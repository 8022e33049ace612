// Names against the masks of the assistant: "*" any run, "?" one character, letter case ignored.
#include <gtest/gtest.h>

#include "GS/UniString.hpp"
#include "setari/PotrivesteMasca.hpp"

namespace {

// An anchored match: the mask must use up the text. `*a*b` fails on "xxAyyBzz" because "zz" is
// left after the last literal, while the closing star of `*a*b*` takes it. Each `?` needs a
// character of its own, so `*?*?` fails on the single "x".
TEST(PotrivesteMasca, StelutaSemnulIntrebariiSiLitereMari) {
    const struct {
        const char16_t* masca;
        const char16_t* text;
        bool potriveste;
    } cazuri[] = {
        {u"KERVO*", u"kervo A3", true}, {u"KERVO*", u"KERVO", true},  {u"KERVO*", u"A KERVO", false},
        {u"a?", u"A3", true},           {u"a?", u"A", false},         {u"a?", u"A33", false},
        {u"*", u"", true},              {u"", u"", true},             {u"", u"x", false},
        {u"*a*b*", u"xxAyyBzz", true},  {u"*a*b", u"xxAyyBzz", false}, {u"ȘCOALĂ", u"școală", true},
        {u"**?", u"x", true},           {u"*?*?", u"x", false},
    };
    // EXPECT lets the remaining pairs run after a mismatch, and the message names the pair.
    for (const auto& caz : cazuri)
        EXPECT_EQ(setari::PotrivesteMasca(GS::UniString(caz.masca), GS::UniString(caz.text)), caz.potriveste)
            << GS::UniString(caz.masca).InUtf8() << " / " << GS::UniString(caz.text).InUtf8();
}

}  // namespace
