// The parcel search's pure parts: the token hash, the folding and normal forms of names, a requested number
// cleaned of its prefixes, and polygons with their measures and point test.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "surse/parcele/Poligon.hpp"
#include "surse/parcele/TexteParcele.hpp"

namespace {

// Pins the results of pure functions with tables of inputs and expected values, where the input or
// case name goes into most failure messages so that the failing row can be told apart. The text
// tests compare results directly. The polygon tests first pass their points through Coordonate,
// build a Poligon from them, then read its measures or hand it to PunctInPoligon.
TEST(TexteParcele, HashulIgnoraMajusculeleAsciiSiPornesteDinValoareaSa) {
    EXPECT_EQ(surse::HashulJetonului(""), 0x14650fb0739d0383ull);
    EXPECT_EQ(surse::HashulJetonului("abc"), 0xcbcc0150705c9addull);
    EXPECT_EQ(surse::HashulJetonului("ABC"), 0xcbcc0150705c9addull);
    // Only a-z are folded: a letter beyond ASCII keeps its bytes.
    EXPECT_NE(surse::HashulJetonului("ș"), surse::HashulJetonului("Ș"));
}

TEST(TexteParcele, PliereaSiFormeleNormale) {
    // Each character gives one output character, not one per byte: the emoji takes four bytes in
    // UTF-8 yet leaves a single space. Both encodings of ș and ț meet at the same letter, with
    // case kept.
    const std::pair<std::string, std::string> pliate[] = {
        {"Ș", "S"},  // comma below
        {"Ş", "S"},  // cedilla
        {"ș ş ț ţ Ă ă Â î", "s s t t A a A i"},
        {"ß", "S"}, {"Þ", "T"}, {"×", " "}, {"a😀b", "a b"}, {"€", " "}, {"Ł", " "},
    };
    for (const auto& [text, asteptat] : pliate) EXPECT_EQ(surse::PliazaLiterele(text), asteptat) << text;

    const std::pair<std::string, std::string> nume[] = {
        {"Cluj-Napoca", "CLUJ NAPOCA"}, {"Mun. Bistrița", "MUN BISTRITA"}, {" - -- ", ""}, {"Limite_UAT", "LIMITE UAT"},
    };
    for (const auto& [text, asteptat] : nume) EXPECT_EQ(surse::NormalizeazaNumele(text), asteptat) << text;

    // Only the first administrative word is dropped, so "Jud. Cluj, Com. Florești" keeps its COM.
    // A name that is nothing but such a word stays whole, or "COMUNA" would become empty.
    const std::pair<std::string, std::string> uat[] = {
        {"MUNICIPIUL CLUJ NAPOCA", "CLUJ NAPOCA"}, {"Municipiul Cluj-Napoca", "CLUJ NAPOCA"},
        {"Mun. Bistrița", "BISTRITA"},           {"Jud. Cluj, Com. Florești", "CLUJ COM FLORESTI"},
        {"OR", "OR"},                             {"COMUNA", "COMUNA"},
        {"Orașul Orăștie", "ORASTIE"},
    };
    for (const auto& [text, asteptat] : uat) EXPECT_EQ(surse::NormalizeazaUat(text), asteptat) << text;
}

TEST(TexteParcele, NumarulCuratat) {
    struct Caz {
        std::string cerut, numar, rest;
    };
    // A prefix is cut when it ends at a separator or a digit, so "IE12345" gives 12345, while
    // "iepure 5" keeps its whole first word as the number. The number comes out in upper case with
    // its leading zeros, the rest in lower case.
    const Caz cazuri[] = {
        {"Nr. cad. 12345", "12345", ""}, {"nr.cad.12345", "12345", ""}, {"CF 50123 Cluj", "50123", "cluj"},
        {"IE12345", "12345", ""},        {"top 123/2", "123/2", ""},    {"cadastral: 7A.", "7A", ""},
        {"iepure 5", "IEPURE", "5"},     {"nr.", "", ""},               {"", "", ""},
        {"cadou 12", "CADOU", "12"},     {"numar 0012", "0012", ""},   {"Nr. cad. 12345 Cluj", "12345", "cluj"},
    };
    for (const Caz& c : cazuri) {
        const surse::NumarCurat curat = surse::CurataNumarul(c.cerut);
        EXPECT_EQ(curat.numar, c.numar) << c.cerut;
        EXPECT_EQ(curat.rest, c.rest) << c.cerut;
    }
    EXPECT_TRUE(surse::EgalCuNumarul("7a", "7A"));
    EXPECT_FALSE(surse::EgalCuNumarul("7A ", "7A"));
    EXPECT_EQ(surse::TaieSeparatorii(" (12345); "), "12345");
    EXPECT_TRUE(surse::AreCuvantCuPrefixul("KERVO PDF K1 UAT CLUJ", "UAT"));
    // The prefix has to begin a word: UAT inside LIMITEUAT does not count.
    EXPECT_FALSE(surse::AreCuvantCuPrefixul("LIMITEUAT", "UAT"));
    EXPECT_TRUE(surse::AreCuvantul("IE 2023", "IE"));
    EXPECT_FALSE(surse::AreCuvantul("IEPURI", "IE"));
}

// Coordinates from 1, as the host's memo numbers them.
std::vector<API_Coord> Coordonate(const std::vector<API_Coord>& puncte) {
    std::vector<API_Coord> c{{0.0, 0.0}};
    c.insert(c.end(), puncte.begin(), puncte.end());
    return c;
}

TEST(PoligoaneParcele, MasurileSiCapeteleSubcontururilor) {
    const std::vector<API_Coord> patrat = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    std::vector<API_Coord> inchis = patrat;
    inchis.push_back({0, 0});
    struct Caz {
        const char* nume;
        std::vector<API_Coord> puncte;
        bool inchis;
        std::int32_t varfuri;
        double arie, perimetru;
    };
    // A repeated first point closes the square without counting as a vertex: five points, four
    // vertices. The open square is measured as if its last side were there, hence the same 16 and
    // 16. Three points are too few to count as closed, so all three stay vertices and the length
    // is 4 + 4 + 0 = 8.
    const Caz cazuri[] = {
        {"inchis", inchis, true, 4, 16.0, 16.0},
        {"deschis", patrat, false, 4, 16.0, 16.0},
        {"trei cu primul repetat", {{0, 0}, {4, 0}, {0, 0}}, false, 3, 0.0, 8.0},
    };
    for (const Caz& c : cazuri) {
        surse::Poligon p;
        ASSERT_TRUE(surse::PoligonDinCoordonate(Coordonate(c.puncte), {}, p)) << c.nume;
        EXPECT_EQ(p.inchis, c.inchis) << c.nume;
        EXPECT_EQ(p.varfuri, c.varfuri) << c.nume;
        EXPECT_DOUBLE_EQ(p.arie, c.arie) << c.nume;
        EXPECT_DOUBLE_EQ(p.perimetru, c.perimetru) << c.nume;
    }
    surse::Poligon p;
    EXPECT_FALSE(surse::PoligonDinCoordonate(Coordonate({{0, 0}, {1, 1}}), {}, p));
    // A point that is not finite gives no polygon, so no NaN reaches an area, a box or the point test.
    EXPECT_FALSE(surse::PoligonDinCoordonate(Coordonate({{0, 0}, {1, 0}, {NAN, 1}, {0, 0}}), {}, p));
    EXPECT_FALSE(surse::PoligonDinCoordonate(Coordonate({{0, 0}, {INFINITY, 0}, {1, 1}, {0, 0}}), {}, p));

    // Of these ends for eight points only 5 is kept: 0 opens the list, the second 5 repeats, 3
    // goes backwards and 9 lies past the last point.
    const std::vector<std::int32_t> capete = {0, 5, 5, 3, 9};
    ASSERT_TRUE(surse::PoligonDinCoordonate(Coordonate({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {5, 5}, {6, 5}, {6, 6}}),
                                            capete, p));
    EXPECT_EQ(p.capete, (std::vector<std::uint64_t>{5}));
    EXPECT_DOUBLE_EQ(p.xmax, 6.0) << "the box covers every point";
}

TEST(PoligoaneParcele, GoluriInPunctulDinPoligon) {
    // An outer square of 10 m and a hole of 4 m in its middle, each closed.
    const auto coordonate = Coordonate({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {3, 3}, {7, 3}, {7, 7}, {3, 7}, {3, 3}});
    const std::vector<std::int32_t> capete = {0, 5, 10};
    surse::Poligon p;
    ASSERT_TRUE(surse::PoligonDinCoordonate(coordonate, capete, p));
    EXPECT_TRUE(p.inchis);
    EXPECT_EQ(p.varfuri, 4);
    // The measures are those of the outer ring alone: the hole's 16 is not taken from the area,
    // nor its 16 added to the perimeter.
    EXPECT_DOUBLE_EQ(p.arie, 100.0);
    EXPECT_DOUBLE_EQ(p.perimetru, 40.0);
    EXPECT_TRUE(surse::PunctInPoligon(p, 1, 1));
    // Both rings run in the same direction, so a hole must be recognised without relying on
    // opposite winding.
    EXPECT_FALSE(surse::PunctInPoligon(p, 5, 5)) << "in the hole";
    EXPECT_FALSE(surse::PunctInPoligon(p, 11, 5));
}

}  // namespace
