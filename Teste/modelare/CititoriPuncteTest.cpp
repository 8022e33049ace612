// The point, contour and number readers of the modelling operations: the JSON forms they take and refuse.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Comun/Json.hpp"
#include "modelare/ajutoare/contururi/CalculeazaAriaCuSemn.hpp"
#include "json/CitesteConturul.hpp"
#include "json/CitestePuncte.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/FormateazaNumar.hpp"
#include "modelare/ajutoare/texte/NumesteFelulLaPlural.hpp"

namespace {

using teste::Json;

// PuncteLaRand(2) gives {"p":[[0,0],[1,0]]}: the points lie on the x axis, 1 apart, and 0 gives an
// empty list. The key goes in unescaped, so it must hold no quotes or backslashes.
// UnMilionDePuncte relies on the text ending in exactly "]}".
std::string PuncteLaRand(int numar, const std::string& cheie = "p") {
    std::string text = "{\"" + cheie + "\":[";
    for (int i = 0; i < numar; ++i) text += (i ? ",[" : "[") + std::to_string(i) + ",0]";
    return text + "]}";
}

// A million points, the last one not a point: a list that long is refused by its size, before a point is read.
std::string UnMilionDePuncte(const std::string& cheie) {
    // 999999 real points plus the string make the million. Were the entries read before the size
    // check, the result would be the error about a bad point, or a non-zero count, instead of the
    // size refusal.
    std::string text = PuncteLaRand(999999, cheie);
    // Cuts the closing "]}", appends the string as one more entry and closes the list again.
    return text.substr(0, text.size() - 2) + R"(,"nu e punct"]})";
}

TEST(CitestePuncte, FormeSiNumar) {
    // `puncte` is what the output vector holds afterwards, on refusal too: points read before the
    // bad entry stay in it, so a caller must look at the returned text first.
    struct Caz {
        std::string json;
        std::size_t minim;
        std::string eroare;
        std::size_t puncte;
    };
    // The order of the checks shows in the counts. Too many points leaves 0, since nothing was
    // read; too few leaves 1, since the minimum is checked after reading.
    const std::vector<Caz> cazuri = {
        {R"({"p":[[0,0],[1.5,2]]})", 2, "", 2},
        {R"({"p":[[0,0,9],[1,2,3,4]]})", 2, "", 2},  // entries after the second are ignored
        {R"({})", 1, "dai `p`: [[x, y], ...] în metri", 0},
        {R"({"p":{"x":1,"y":2}})", 1, "dai `p`: [[x, y], ...] în metri", 0},
        {R"([[0,0]])", 1, "dai `p`: [[x, y], ...] în metri", 0},  // not an object
        {R"({"p":[[0,0],{"x":1,"y":2}]})", 1, "fiecare punct din `p` e [x, y] în metri", 1},
        {R"({"p":[[0,0],[1]]})", 1, "fiecare punct din `p` e [x, y] în metri", 1},
        {R"({"p":[[0,"1"]]})", 1, "fiecare punct din `p` e [x, y] în metri", 0},
        {R"({"p":[[0,0]]})", 2, "`p` cere cel puțin 2 puncte", 1},
        {PuncteLaRand(400), 2, "", 400},
        {PuncteLaRand(401), 2, "`p` are prea multe puncte (cel mult 400)", 0},
        {UnMilionDePuncte("p"), 2, "`p` are prea multe puncte (cel mult 400)", 0},
    };
    for (const Caz& caz : cazuri) {
        std::vector<API_Coord> puncte;
        // The returned text is the verdict, empty on success. Only the first 80 bytes of the JSON
        // are printed, or a failure on the longest list would flood the output.
        EXPECT_EQ(modelare::CitestePuncte(Json(caz.json), "p", caz.minim, puncte), caz.eroare)
            << caz.json.substr(0, 80);
        EXPECT_EQ(puncte.size(), caz.puncte) << caz.json.substr(0, 80);
    }
    std::vector<API_Coord> puncte;
    // ASSERT, because the next lines index the first point. Both values are exact in binary, so
    // they can be compared with EXPECT_EQ.
    ASSERT_EQ(modelare::CitestePuncte(Json(R"({"p":[[-1,2.25]]})"), "p", 1, puncte), "");
    EXPECT_EQ(puncte[0].x, -1.0);
    EXPECT_EQ(puncte[0].y, 2.25);
}

TEST(CitestePunct, MereuInvelitIntrOListaDePuncte) {
    const std::string refuz = "dai `punct`: [[x, y]] în metri";
    struct Caz {
        std::string json, eroare;
        double x, y;
    };
    // The first pair is taken, and extra coordinates or further points are ignored. A bare [2,3]
    // is refused, as its first entry is a number and not a pair.
    const std::vector<Caz> cazuri = {
        {R"({"punct":[[2,3,7]]})", "", 2, 3},
        {R"({"punct":[[2,3],[9,9]]})", "", 2, 3},
        {R"({"punct":[2,3]})", refuz, 0, 0},
        {R"({"punct":[]})", refuz, 0, 0},
        {R"({"punct":[{"x":2,"y":3}]})", refuz, 0, 0},
        {R"({})", refuz, 0, 0},
    };
    for (const Caz& caz : cazuri) {
        API_Coord punct;
        EXPECT_EQ(modelare::CitestePunct(Json(caz.json), "punct", punct), caz.eroare) << caz.json;
        EXPECT_EQ(punct.x, caz.x) << caz.json;
        EXPECT_EQ(punct.y, caz.y) << caz.json;
    }
}

TEST(CitesteConturul, ColturiDubleSiInchidereaCad) {
    // `colturi` counts the corners left after near duplicates are dropped, including those kept
    // before a refusal.
    struct Caz {
        std::string json, eroare;
        std::size_t colturi;
    };
    std::string prea_multe = R"({"puncte":[)";
    // y alternates between 0 and 1, and the last corner (200,0) is far from the first, so none of
    // the 201 is dropped as a duplicate and the limit is really exceeded.
    for (int i = 0; i < 201; ++i) prea_multe += (i ? ",[" : "[") + std::to_string(i) + "," + std::to_string(i % 2) + "]";
    prea_multe += "]}";
    // Unlike CitestePuncte, this reader also takes {"x":..,"y":..} corners, mixed with pairs. A
    // corner 4 mm from the previous one is dropped, leaving 2 of 3, which is too few. Coordinates
    // of exactly 100000 either way pass, 100000.5 does not. The 201 corners are refused after
    // being read, the million before.
    const std::vector<Caz> cazuri = {
        {R"({"puncte":[[0,0],[4,0],[4,3],[0,0.005]]})", "", 3},  // the closing corner is dropped
        {R"({"puncte":[[0,0],[4,0],[4,3],[0,0]]})", "", 3},
        {R"({"puncte":[[0,0],[0,0.004],[4,0]]})", "conturul are nevoie de cel puțin 3 colțuri", 2},
        {R"({"puncte":[[0,0],[0,0.01],[4,0]]})", "", 3},  // exactly 1 cm away stays
        {R"({"puncte":[{"x":1,"y":2},[4,0],{"x":4,"y":3,"z":1}]})", "", 3},
        {R"({"puncte":[[0,0],[4,0],{"x":4}]})", "un punct nu e [x, y] în metri", 2},
        {R"({"puncte":[[0,0],[4,0],"4,3"]})", "un punct nu e [x, y] în metri", 2},
        {R"({"puncte":[[100000,-100000],[0,0],[4,0]]})", "", 3},
        {R"({"puncte":[[0,0],[100000.5,0],[4,0]]})", "coordonatele nu arată a metri", 1},
        {R"({"puncte":{"0":[0,0]}})", "dă `puncte`: colțurile conturului, în metri, [[x, y], ...]", 0},
        {R"({})", "dă `puncte`: colțurile conturului, în metri, [[x, y], ...]", 0},
        {prea_multe, "cel mult 200 colțuri", 201},
        {UnMilionDePuncte("puncte"), "cel mult 200 colțuri", 0},
    };
    for (const Caz& caz : cazuri) {
        std::vector<API_Coord> colturi;
        EXPECT_EQ(modelare::CitesteConturul(Json(caz.json), colturi), caz.eroare) << caz.json.substr(0, 80);
        EXPECT_EQ(colturi.size(), caz.colturi) << caz.json.substr(0, 80);
    }
}

TEST(CalculeazaAriaCuSemn, SensulDaSemnul) {
    // Counterclockwise with y pointing up, which gives the positive sign.
    const std::vector<API_Coord> patrat = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    EXPECT_DOUBLE_EQ(modelare::CalculeazaAriaCuSemn(patrat), 1.0);
    // The reverse iterators build the same square walked clockwise: same size, opposite sign.
    EXPECT_DOUBLE_EQ(modelare::CalculeazaAriaCuSemn({patrat.rbegin(), patrat.rend()}), -1.0);
    std::vector<API_Coord> inchis = patrat;
    // Repeating the first corner adds a side of zero length, so an explicitly closed contour has
    // the same area as an open one.
    inchis.push_back(patrat.front());
    EXPECT_DOUBLE_EQ(modelare::CalculeazaAriaCuSemn(inchis), 1.0);
    EXPECT_EQ(modelare::CalculeazaAriaCuSemn({}), 0.0);
    EXPECT_EQ(modelare::CalculeazaAriaCuSemn({{3, 4}}), 0.0);
}

TEST(TexteModelare, NumereRefuzuriSiPlurale) {
    // Decimal comma, two decimals and no thousands separator. A small negative rounds to zero but
    // keeps its minus.
    EXPECT_EQ(modelare::FormateazaNumar(12), "12,00");
    EXPECT_EQ(modelare::FormateazaNumar(1234.5), "1234,50");
    EXPECT_EQ(modelare::FormateazaNumar(-0.004), "-0,00");
    // 301 digits before the comma, the comma and 2 decimals make 304.
    EXPECT_EQ(modelare::FormateazaNumar(1e300).size(), 304u);  // written whole: a cut number is another number

    EXPECT_EQ(modelare::ExplicaRefuzul(api::kPoligonGresit),
              "Archicad a refuzat conturul: laturi care se intersectează sau se suprapun cu un contur existent "
              "(cod -2130313102)");
    // Codes without an explanation of their own still show their number, named constants such as
    // kIdGresit included.
    EXPECT_EQ(modelare::ExplicaRefuzul(5), "Archicad a refuzat (cod 5)");
    EXPECT_EQ(modelare::ExplicaRefuzul(api::kIdGresit), "Archicad a refuzat (cod -2130313212)");

    // 0 and -1 stand for types without a name of their own: they get the general word, the same as
    // type 7, not an empty text.
    const std::vector<std::pair<std::int32_t, std::string>> plurale = {
        {1, "pereți"}, {2, "stâlpi"}, {3, "grinzi"}, {4, "ferestre"}, {5, "uși"}, {6, "obiecte"}, {7, "elemente"},
        {8, "plăci"}, {9, "acoperișuri"}, {17, "încăperi"}, {47, "scări"}, {0, "elemente"}, {-1, "elemente"}};
    for (const auto& [tip, nume] : plurale) EXPECT_EQ(modelare::NumesteFelulLaPlural(tip), nume) << tip;
}

}  // namespace
