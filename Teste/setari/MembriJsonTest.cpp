// The readers of one JSON member: what the service may send and what each reader makes of it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <rapidjson/document.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "CoduriDiferite.hpp"
#include "Comun/Json.hpp"
#include "json/MembriJson.hpp"
#include "json/NumeVazut.hpp"

namespace {

using namespace comenzi;

using teste::Json;

// Not an object: every reader answers "not given" and leaves its out value alone.
TEST(MembriJson, AltcevaDecatUnObiect) {
    for (const char* text : {R"([{"a":1}])", R"("a")", "null", "7", "true"}) {
        const rapidjson::Document d = Json(text);
        bool b = true;
        std::int32_t i = 9;
        double x = 9.5;
        EXPECT_FALSE(AreMembru(d, "a")) << text;
        EXPECT_FALSE(IaBool(d, "a", b));
        EXPECT_FALSE(IaIntreg(d, "a", i));
        EXPECT_FALSE(IaNumar(d, "a", x));
        EXPECT_EQ(IaText(d, "a"), "");
        EXPECT_TRUE(b);
        EXPECT_EQ(i, 9);
        EXPECT_EQ(x, 9.5);
    }
}

TEST(MembriJson, AreMembru) {
    const rapidjson::Document d = Json(R"({"nul":null,"fals":false,"gol":"","lista":[],"A":1})");
    EXPECT_FALSE(AreMembru(d, "nul"));
    EXPECT_TRUE(AreMembru(d, "fals"));
    EXPECT_TRUE(AreMembru(d, "gol"));
    EXPECT_TRUE(AreMembru(d, "lista"));
    EXPECT_FALSE(AreMembru(d, "a")) << "names are compared byte for byte";
    EXPECT_FALSE(AreMembru(d, "lipsa"));
}

TEST(MembriJson, IaBoolDoarLiteralele) {
    const struct {
        const char* valoare;
        bool rezultat;
        bool iesire;
    } cazuri[] = {
        {"true", true, true}, {"false", true, false}, {"1", false, true}, {R"("true")", false, true},
        {"null", false, true},
    };
    for (const auto& caz : cazuri) {
        bool iesire = true;
        EXPECT_EQ(IaBool(Json(std::string(R"({"b":)") + caz.valoare + "}"), "b", iesire), caz.rezultat) << caz.valoare;
        EXPECT_EQ(iesire, caz.iesire) << caz.valoare;
    }
}

TEST(MembriJson, IaIntregDoarIntregiPe32DeBiti) {
    const struct {
        const char* valoare;
        bool rezultat;
        std::int32_t iesire;
    } cazuri[] = {
        {"7", true, 7},
        {"-2147483648", true, INT32_MIN},
        {"2147483647", true, INT32_MAX},
        {"7.0", false, 42},
        {"3e0", false, 42},
        {"3.5", false, 42},
        {"2147483648", false, 42},
        {"-2147483649", false, 42},
        {R"("7")", false, 42},
        {"null", false, 42},
    };
    for (const auto& caz : cazuri) {
        std::int32_t iesire = 42;
        EXPECT_EQ(IaIntreg(Json(std::string(R"({"n":)") + caz.valoare + "}"), "n", iesire), caz.rezultat)
            << caz.valoare;
        EXPECT_EQ(iesire, caz.iesire) << caz.valoare;
    }
}

TEST(MembriJson, IaNumarOriceNumarFinit) {
    const struct {
        const char* valoare;
        bool rezultat;
        double iesire;
    } cazuri[] = {
        {"7", true, 7.0},
        {"7.5", true, 7.5},
        {"-0.25", true, -0.25},
        {"18446744073709551615", true, 18446744073709551615.0},
        {"-9223372036854775808", true, -9223372036854775808.0},
        {R"("7")", false, -1.0},
        {"true", false, -1.0},
        {"null", false, -1.0},
    };
    for (const auto& caz : cazuri) {
        double iesire = -1.0;
        EXPECT_EQ(IaNumar(Json(std::string(R"({"x":)") + caz.valoare + "}"), "x", iesire), caz.rezultat)
            << caz.valoare;
        EXPECT_EQ(iesire, caz.iesire) << caz.valoare;
    }
    // A value that is not finite (the parser gives none, a document built in memory may): the out value is
    // written, the answer is "not given".
    rapidjson::Document d;
    d.SetObject();
    d.AddMember("x", rapidjson::Value(HUGE_VAL), d.GetAllocator());
    double iesire = 0.0;
    EXPECT_FALSE(IaNumar(d, "x", iesire));
    EXPECT_TRUE(std::isinf(iesire));
}

TEST(MembriJson, IaTextPanaLaPrimulZero) {
    const rapidjson::Document d = Json(R"({"n":12,"t":"ab\u0000cd","u":"ă\"b","g":"","nul":null})");
    EXPECT_EQ(IaText(d, "n"), "");
    EXPECT_EQ(IaText(d, "t"), "ab");
    EXPECT_EQ(IaText(d, "u"), "ă\"b");
    EXPECT_EQ(IaText(d, "g"), "");
    EXPECT_EQ(IaText(d, "nul"), "");
    EXPECT_EQ(IaText(d, "lipsa"), "");
    EXPECT_EQ(CitesteTextOptional(d, "t"), "ab");
}

// A member given twice: the first counts, for every reader.
TEST(MembriJson, PrimulDintreDoiMembriLaFel) {
    const rapidjson::Document d = Json(R"({"a":1,"a":2,"b":"x","b":"y","c":null,"c":true,"d":false,"d":true})");
    std::int32_t i = 0;
    double x = 0;
    bool b = true;
    EXPECT_TRUE(IaIntreg(d, "a", i));
    EXPECT_EQ(i, 1);
    EXPECT_TRUE(IaNumar(d, "a", x));
    EXPECT_EQ(x, 1.0);
    EXPECT_EQ(IaText(d, "b"), "x");
    EXPECT_FALSE(AreMembru(d, "c"));
    EXPECT_TRUE(IaBool(d, "d", b));
    EXPECT_FALSE(b);
}

// A name the user reads: letters of any script and characters beyond the BMP pass; what does not show as itself
// (controls, direction marks, invisible format characters, a broken UTF-8 sequence) is refused, and so is a
// name past 255 UTF-16 units however few its characters.
TEST(MembriJson, NumeleVazutDeOm) {
    const std::string ascuns = "`nume` are caractere de control sau de direcție";
    const std::string lung = "`nume` are peste 255 de caractere";
    std::string a255(255, 'a'), ae255, emoji128;
    for (int i = 0; i < 255; ++i) ae255 += "ă";
    for (int i = 0; i < 128; ++i) emoji128 += "\U0001F600";
    const struct {
        std::string text, refuz;
    } cazuri[] = {
        {"Pereți - exterior", ""}, {"Ελληνικά עברית", ""}, {"\U0001F600", ""}, {a255, ""}, {ae255, ""},
        {std::string("a\0b", 3), ascuns}, {"a\tb", ascuns}, {"a\x7F", ascuns}, {"a\u0085", ascuns},
        {"a\u00AD", ascuns}, {"a\u200B", ascuns}, {"a\u200F", ascuns}, {"a\u2028", ascuns}, {"\u202Egpj.exe", ascuns},
        {"a\u2066", ascuns}, {"a\uFEFF", ascuns}, {"a\U000E0041", ascuns}, {"a\xC3", ascuns},
        // Shown as nothing or as a blank that is no space: a name made of a visible one and one of these looks
        // exactly like it.
        {"Mobilier\u034F", ascuns}, {"\u115FMobilier", ascuns}, {"Mobilier\u1160", ascuns}, {"Mobilier\u3164", ascuns},
        {"Mobilier\uFFA0", ascuns}, {"Mobilier\u2800", ascuns}, {"Mobilier\uFE00", ascuns}, {"Mobilier\uFE0F", ascuns},
        {"Mobilier\U000E0100", ascuns}, {"Mobilier\U000E01EF", ascuns},
        // Their neighbours show as themselves.
        {"a\uFE10", ""}, {"a\u2801", ""}, {"\u1100\u1161", ""},
        {a255 + "a", lung}, {emoji128, lung},
    };
    for (const auto& caz : cazuri) EXPECT_EQ(VerificaNumeleVazut("nume", caz.text), caz.refuz) << caz.text;
}

// The hidden characters are every code point Unicode calls default ignorable, as the ICU of the build has the
// property, and besides them the controls, the line and paragraph separators, the interlinear annotation marks and
// the Braille blank; nothing else. A table left behind by a newer ICU fails here.
TEST(MembriJson, CaractereleAscunseSuntCeleDinUnicode) {
    const teste::CoduriDiferite gresite = teste::CoduriCareDifera([](UChar32 c) {
        const bool ascuns = u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) || c < 0x20 ||
                            (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || (c >= 0xFFF9 && c <= 0xFFFB) ||
                            c == 0x2800;
        char octeti[U8_MAX_LENGTH];
        std::size_t lungime = 0;
        U8_APPEND_UNSAFE(octeti, lungime, c);
        return AreCaractereAscunse(std::string_view(octeti, lungime)) != ascuns;
    });
    EXPECT_EQ(gresite.numar, 0u) << "code points differ from ICU " << U_ICU_VERSION << ":" << gresite.primele
                                 << "; make Src/json/CaractereAscunseTabel.inc again";
}

// A name given to what is made or renamed shows no white space at its ends: "Mobilier " and "Mobilier\u00A0" look
// like "Mobilier" in every list. Inside a name white space is the name's own; hidden characters keep their sentence.
TEST(MembriJson, NumeleDatFaraSpatiiLaCapete) {
    const std::string capete = "`nume_nou` începe sau se termină cu spațiu";
    const struct {
        std::string text, refuz;
    } cazuri[] = {
        {"Pereți - exterior", ""}, {"Etaj\u00A01", ""}, {"", ""},
        {"Mobilier ", capete}, {" Mobilier", capete}, {"Mobilier\u00A0", capete}, {"\u00A0Mobilier", capete},
        {"Mobilier\u202F", capete}, {"Mobilier\u3000", capete}, {"Mobilier\u2007", capete}, {" ", capete},
        {"Mobilier\u200B", "`nume_nou` are caractere de control sau de direcție"},
        {"Mobilier\t", "`nume_nou` are caractere de control sau de direcție"},
    };
    for (const auto& caz : cazuri) EXPECT_EQ(VerificaNumeleDat("nume_nou", caz.text), caz.refuz) << caz.text;
}

// A name that names an attribute holds nothing between its words but one plain space, and no code point that is no
// letter of any name; each refusal writes the characters out. White space at the ends is another check's.
TEST(MembriJson, CaractereleNumeluiDeAtribut) {
    const std::string spatiu = "`strat` are între cuvinte alt spațiu decât unul obișnuit: ";
    const std::string fara_litera = "`strat` are un caracter de formatare, de uz privat sau nealocat: ";
    const struct {
        std::string text, refuz;
    } cazuri[] = {
        {"Pereți - exterior", ""}, {" Mobilier\u00A0", ""}, {"Ελληνικά עברית", ""}, {"\U0001F600 ok", ""}, {"", ""},
        {"Pereți\u00A0- exterior", spatiu + "⟨U+00A0⟩"}, {"Pereți\u2009- exterior", spatiu + "⟨U+2009⟩"},
        {"Pereți\u202F- exterior", spatiu + "⟨U+202F⟩"}, {"Pereți\u3000- exterior", spatiu + "⟨U+3000⟩"},
        {"Pereți\u1680- exterior", spatiu + "⟨U+1680⟩"}, {"Pereți\u2007- exterior", spatiu + "⟨U+2007⟩"},
        {"Pereți  - exterior", spatiu + "⟨U+0020⟩⟨U+0020⟩"}, {"Pereți \u00A0- exterior", spatiu + "⟨U+0020⟩⟨U+00A0⟩"},
        // The first fault in the name is the one told.
        {"A\uE000 B\u00A0C", fara_litera + "⟨U+E000⟩"}, {"A\u00A0B\uE000", spatiu + "⟨U+00A0⟩"},
        {"Mobilier\U00013430", fara_litera + "⟨U+13430⟩"}, {"\u0600Mobilier", fara_litera + "⟨U+0600⟩"},
        {"Mobilier\u06DD", fara_litera + "⟨U+06DD⟩"}, {"Mobilier\u070F", fara_litera + "⟨U+070F⟩"},
        {"Mobilier\u0890", fara_litera + "⟨U+0890⟩"}, {"Mobilier\u08E2", fara_litera + "⟨U+08E2⟩"},
        {"Mobilier\U000110BD", fara_litera + "⟨U+110BD⟩"}, {"Mobilier\U000110CD", fara_litera + "⟨U+110CD⟩"},
        {"Mobilier\uE000", fara_litera + "⟨U+E000⟩"}, {"Mobilier\U000F0000", fara_litera + "⟨U+F0000⟩"},
        {"Mobilier\uFDD0", fara_litera + "⟨U+FDD0⟩"}, {"Mobilier\uFDEF", fara_litera + "⟨U+FDEF⟩"},
        {"Mobilier\uFFFE", fara_litera + "⟨U+FFFE⟩"}, {"Mobilier\U0010FFFF", fara_litera + "⟨U+10FFFF⟩"},
        {"Mobilier\U000E1000", fara_litera + "⟨U+E1000⟩"},
    };
    for (const auto& caz : cazuri) EXPECT_EQ(VerificaCaractereleNumelui("strat", caz.text), caz.refuz) << caz.text;
}

// Between two letters, a code point is refused when ICU's data has it as white space other than the plain space, a
// format character, private use or unassigned (noncharacters among them), and only then. A table left behind by a
// newer ICU fails here.
TEST(MembriJson, CaractereleFaraLiteraSuntCeleDinUnicode) {
    const teste::CoduriDiferite gresite = teste::CoduriCareDifera([](UChar32 c) {
        const std::int8_t fel = u_charType(c);
        const bool refuzat = (c != 0x20 && u_isUWhiteSpace(c)) || fel == U_FORMAT_CHAR || fel == U_PRIVATE_USE_CHAR ||
                             fel == U_UNASSIGNED;
        std::string text = "a";
        char octeti[U8_MAX_LENGTH];
        std::size_t lungime = 0;
        U8_APPEND_UNSAFE(octeti, lungime, c);
        text.append(octeti, lungime).append("b");
        return VerificaCaractereleNumelui("nume", text).empty() == refuzat;
    });
    EXPECT_EQ(gresite.numar, 0u) << "code points differ from ICU " << U_ICU_VERSION << ":" << gresite.primele
                                 << "; make Src/json/CaractereFaraLiteraTabel.inc again (fara-litera)";
}

}  // namespace
