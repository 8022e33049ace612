// Names compared as a person sees them: what differs only in how it is written (composed or not, white space at
// the ends or of another kind inside, letter case folded fully) is one name; what the user can see apart stays apart.
#include <gtest/gtest.h>

#include <string>

#include <unicode/uchar.h>  // U_FOLD_CASE_DEFAULT
#include <unicode/ustring.h>
#include <unicode/utf16.h>
#include <unicode/uversion.h>

#include "CoduriDiferite.hpp"
#include "model/CheiaNumelui.hpp"
#include "model/PliereaLiterelor.hpp"

namespace {

using setari::CheiaNumeluiUtf8;

TEST(CheiaNumelui, AcelasiNumeCumIlVedeOmul) {
    const struct {
        std::string a, b;
        bool acelasi;
    } cazuri[] = {
        {"Pereți - exterior", "Peret\u0326i - exterior", true},  // ț written as t and a comma below
        {"Pereți - exterior", "PEREȚI - EXTERIOR", true},
        {"Pereți - exterior", "PERET\u0326I - EXTERIOR ", true},
        {"Mobilier", "Mobilier ", true},
        {"Mobilier", " Mobilier", true},
        {"Mobilier", "Mobilier\u00A0", true},
        {"Mobilier", "\u3000Mobilier\u202F", true},
        {"Layer 1 ", "layer 1", true},
        {"Pereți - exterior", "Pereţi - exterior", true},  // ţ with a cedilla, as older keyboards write it
        {"Șarpe", "Şarpe", true},
        {"ȚARĂ", "ţară", true},
        {"Pereți - exterior", "Peret\u0327i - exterior", true},  // t and a separate cedilla
        {"Pereți - exterior", "Pereti - exterior", false},
        {"Pereți - exterior", "Pereți  - exterior", true},  // a run of white space reads as one space
        {"Pereți - exterior", "Pereți\u00A0-\u2009exterior", true},
        {"Cărămidă plină", "Cărămidă\u202F\u3000plină", true},
        {"Straße", "STRASSE", true},  // full case folding: ß is ss
        {"Straße", "strasse", true},
        {"Proﬁle", "PROFILE", true},  // the ligature ﬁ is fi
        {"\u0390", "\u03AA\u0301", true},  // folded, a letter is composed again
        {"\U00010400", "\U00010428", true},  // a Deseret capital and its small letter, beyond the BMP
        // Every hyphen, dash and minus sign reads as "-": a name copied from a PDF carries U+2010 or U+2011.
        {"Pereți - interior", "Pereți \u2010 interior", true},
        {"Pereți - interior", "Pereți \u2011 interior", true},
        {"Pereți - interior", "Pereți \u2012 interior", true},
        {"Pereți - interior", "Pereți \u2013 interior", true},
        {"Pereți - interior", "Pereți \u2014 interior", true},
        {"Pereți - interior", "Pereți \u2015 interior", true},
        {"Pereți - interior", "Pereți \u2212 interior", true},
        {"Pereți - interior", "Pereți \uFE58 interior", true},
        {"Pereți - interior", "Pereți \uFE63 interior", true},
        {"Pereți - interior", "Pereți \uFF0D interior", true},
        {"Pereți - interior", "Pereți _ interior", false},
        {"Pereți - interior", "Pereți \u00AD interior", false},  // a soft hyphen shows as nothing: refused elsewhere
        {"Pereți - interior", "Pereți \u2E3A interior", false},  // a two-em dash is two dashes long
        {"Etaj 1", "Etaj1", false},
        {"Mobilier 1", "Mobilier1", false},
        {"Mobilier", "Mobilie", false},
    };
    for (const auto& caz : cazuri)
        EXPECT_EQ(CheiaNumeluiUtf8(caz.a) == CheiaNumeluiUtf8(caz.b), caz.acelasi) << caz.a << " / " << caz.b;
}

// The folding is Unicode's full case folding, code point by code point, as ICU folds a string. A table left behind
// by a newer ICU fails here.
TEST(CheiaNumelui, PliereaEsteCeaDinUnicode) {
    const teste::CoduriDiferite gresite = teste::CoduriCareDifera([](UChar32 c) {
        UChar sursa[2];
        std::int32_t lungime = 0;
        U16_APPEND_UNSAFE(sursa, lungime, c);
        UChar pliat[8];
        UErrorCode stare = U_ZERO_ERROR;
        const std::int32_t scris = u_strFoldCase(pliat, 8, sursa, lungime, U_FOLD_CASE_DEFAULT, &stare);
        const std::u16string_view text(reinterpret_cast<const char16_t*>(sursa), static_cast<std::size_t>(lungime));
        return U_FAILURE(stare) || setari::PliazaLiterele(text) != std::u16string_view(reinterpret_cast<const char16_t*>(pliat),
                                                                                      static_cast<std::size_t>(scris));
    });
    EXPECT_EQ(gresite.numar, 0u) << "code points differ from ICU " << U_ICU_VERSION << ":" << gresite.primele
                                 << "; make Src/model/PliereaLiterelorTabel.inc and PliereaMultiplaTabel.inc again";
}

}  // namespace
