// Writes Src/json/CaractereAscunseTabel.inc: the characters a name the user reads may not hold, as runs of code
// points (first, last). They are Unicode's Default_Ignorable_Code_Point (shown as nothing: format characters,
// fillers, variation selectors, tags, and the code points kept for more of them), as ICU has the property, and
// besides it the characters that break or forge a line of the text: the controls, the line and paragraph
// separators, the interlinear annotation marks, and the Braille blank, which shows as a blank that is no space.
// Run again only to follow a newer ICU; a test of the Linux build holds the table against the ICU it links:
//   cmake --build --preset debug --target kervo-genereaza-caractere-ascunse
//   build/debug/Unelte/text/kervo-genereaza-caractere-ascunse > Src/json/CaractereAscunseTabel.inc
#include <unicode/uchar.h>
#include <unicode/uversion.h>

#include <cstdio>

namespace {

bool Ascuns(UChar32 c) {
    return u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) || u_charType(c) == U_CONTROL_CHAR ||
           c == 0x2028 || c == 0x2029 || (c >= 0xFFF9 && c <= 0xFFFB) || c == 0x2800;
}

}  // namespace

int main() {
    UVersionInfo unicode;
    u_getUnicodeVersion(unicode);
    char versiune[U_MAX_VERSION_STRING_LENGTH];
    u_versionToString(unicode, versiune);
    std::printf("// Made by Unelte/text/genereaza-caractere-ascunse.cpp from ICU %s (Unicode %s); do not edit by hand.\n",
                U_ICU_VERSION, versiune);
    for (UChar32 c = 0; c <= 0x10FFFF; ++c) {
        if (!Ascuns(c)) continue;
        const UChar32 primul = c;
        while (c < 0x10FFFF && Ascuns(c + 1)) ++c;
        std::printf("    {0x%04X, 0x%04X},\n", static_cast<unsigned>(primul), static_cast<unsigned>(c));
    }
    return 0;
}
