// Writes the add-on's tables of Unicode characters, from ICU's data, as runs of code points; the first argument
// says which:
// - (none) Src/json/CaractereAscunseTabel.inc: the characters a name the user reads may not hold (first, last).
//   They are Unicode's Default_Ignorable_Code_Point (shown as nothing: format characters, fillers, variation
//   selectors, tags, and the code points kept for more of them), as ICU has the property, and besides it the
//   characters that break or forge a line of the text: the controls, the line and paragraph separators, the
//   interlinear annotation marks, and the Braille blank, which shows as a blank that is no space.
// - fara-litera: Src/json/CaractereFaraLiteraTabel.inc, the code points that are no letter of any name (first,
//   last): format characters (Cf), private use (Co) and unassigned ones (Cn, the noncharacters among them). Fonts
//   draw them as nothing, as a box, or as a letter of their own that no other font has.
// - pliere: Src/model/PliereaLiterelorTabel.inc, Unicode's full case folding (CaseFolding.txt, statuses C and F)
//   as ICU folds a string, of the code points that fold to one code point: runs (first, last, step, delta).
// - pliere-multipla: Src/model/PliereaMultiplaTabel.inc, the same of those that fold to several ("ß" to "ss"): the
//   code point and its folding in UTF-16.
// Run again only to follow a newer ICU; tests of the Linux build hold the tables against the ICU it links:
//   cmake --build --preset debug --target kervo-genereaza-caractere-ascunse
//   build/debug/Unelte/text/kervo-genereaza-caractere-ascunse > Src/json/CaractereAscunseTabel.inc
//   build/debug/Unelte/text/kervo-genereaza-caractere-ascunse fara-litera > Src/json/CaractereFaraLiteraTabel.inc
//   build/debug/Unelte/text/kervo-genereaza-caractere-ascunse pliere > Src/model/PliereaLiterelorTabel.inc
//   build/debug/Unelte/text/kervo-genereaza-caractere-ascunse pliere-multipla > Src/model/PliereaMultiplaTabel.inc
#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>
#include <unicode/uversion.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

bool Ascuns(UChar32 c) {
    return u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) || u_charType(c) == U_CONTROL_CHAR ||
           c == 0x2028 || c == 0x2029 || (c >= 0xFFF9 && c <= 0xFFFB) || c == 0x2800;
}

bool FaraLitera(UChar32 c) {
    const std::int8_t fel = u_charType(c);
    return fel == U_FORMAT_CHAR || fel == U_PRIVATE_USE_CHAR || fel == U_UNASSIGNED;
}

void ScrieRundele(bool (*are)(UChar32)) {
    for (UChar32 c = 0; c <= 0x10FFFF; ++c) {
        if (U_IS_SURROGATE(c) || !are(c)) continue;
        const UChar32 primul = c;
        while (c < 0x10FFFF && !U_IS_SURROGATE(c + 1) && are(c + 1)) ++c;
        std::printf("    {0x%04X, 0x%04X},\n", static_cast<unsigned>(primul), static_cast<unsigned>(c));
    }
}

// The full folding of one code point, as ICU folds a string holding it alone.
std::u16string Pliat(UChar32 c) {
    UChar sursa[2];
    std::int32_t lungime = 0;
    U16_APPEND_UNSAFE(sursa, lungime, c);
    UChar pliat[8];
    UErrorCode stare = U_ZERO_ERROR;
    const std::int32_t scris = u_strFoldCase(pliat, 8, sursa, lungime, U_FOLD_CASE_DEFAULT, &stare);
    if (U_FAILURE(stare)) return std::u16string(reinterpret_cast<const char16_t*>(sursa), lungime);
    return std::u16string(reinterpret_cast<const char16_t*>(pliat), scris);
}

void ScriePlierea(bool multipla) {
    struct Unu {
        UChar32 cod;
        std::int32_t delta;
    };
    std::vector<Unu> unu;
    std::vector<std::pair<UChar32, std::u16string>> mai_multe;
    for (UChar32 c = 0; c <= 0x10FFFF; ++c) {
        if (U_IS_SURROGATE(c)) continue;
        const std::u16string pliat = Pliat(c);
        UChar32 primul = 0;
        std::int32_t i = 0;
        U16_NEXT_UNSAFE(pliat.data(), i, primul);
        if (static_cast<std::size_t>(i) == pliat.size()) {
            if (primul != c) unu.push_back({c, primul - c});
        } else {
            mai_multe.emplace_back(c, pliat);
        }
    }
    if (multipla) {
        for (const auto& [cod, pliat] : mai_multe) {
            std::printf("    {0x%04X, u\"", static_cast<unsigned>(cod));
            for (const char16_t u : pliat) std::printf("\\x%04X", static_cast<unsigned>(u));
            std::printf("\"},\n");
        }
        return;
    }
    // Runs of one delta whose code points lie 1 or 2 apart (upper and lower case alternate in many blocks).
    for (std::size_t i = 0; i < unu.size();) {
        std::size_t j = i + 1;
        int pas = 0;
        while (j < unu.size() && unu[j].delta == unu[i].delta) {
            const int salt = unu[j].cod - unu[j - 1].cod;
            if (pas == 0 ? (salt != 1 && salt != 2) : salt != pas) break;
            pas = salt;
            ++j;
        }
        std::printf("    {0x%04X, 0x%04X, %d, %d},\n", static_cast<unsigned>(unu[i].cod),
                    static_cast<unsigned>(unu[j - 1].cod), pas == 0 ? 1 : pas, unu[i].delta);
        i = j;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string fel = argc > 1 ? argv[1] : "";
    if (!fel.empty() && fel != "fara-litera" && fel != "pliere" && fel != "pliere-multipla") {
        std::fprintf(stderr, "folosire: %s [fara-litera | pliere | pliere-multipla]\n", argv[0]);
        return 2;
    }
    UVersionInfo unicode;
    u_getUnicodeVersion(unicode);
    char versiune[U_MAX_VERSION_STRING_LENGTH];
    u_versionToString(unicode, versiune);
    std::printf("// Made by Unelte/text/genereaza-caractere-ascunse.cpp%s%s from ICU %s (Unicode %s); do not edit by "
                "hand.\n",
                fel.empty() ? "" : " ", fel.c_str(), U_ICU_VERSION, versiune);
    if (fel.starts_with("pliere")) ScriePlierea(fel == "pliere-multipla");
    else ScrieRundele(fel.empty() ? Ascuns : FaraLitera);
    return 0;
}
