// How the program shows a reply: indented JSON, two spaces a level, with short arrays of numbers and other
// short scalars (and lists of points) on one line, longer ones a line per element.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ServiciuFals/Program/Afisare.hpp"

namespace {

// The lines below the reply's heading, as one text.
std::string Corpul(const std::string& rezultat) {
    serviciu_fals::RaspunsPrimit raspuns;
    raspuns.comanda = "c1";
    raspuns.are_rezultat = true;
    raspuns.rezultat = rezultat;
    const std::string text = serviciu_fals::DescrieRaspunsul(raspuns, "context");
    return text.substr(text.find('\n') + 1);
}

TEST(ServiciuFalsAfisare, TablouriScurteStauPeUnRand) {
    const struct {
        const char* rezultat;
        const char* afisat;
    } cazuri[] = {
        {R"({"facute":3,"erori":[]})", "    {\n      \"facute\": 3,\n      \"erori\": []\n    }"},
        {R"({"inceput":[0.0,-3.0],"ok":[true,null,"da"]})",
         "    {\n      \"inceput\": [0.0, -3.0],\n      \"ok\": [true, null, \"da\"]\n    }"},
        {R"({"puncte":[[0,-3],[5,-3],[5,-6]]})", "    {\n      \"puncte\": [[0, -3], [5, -3], [5, -6]]\n    }"},
        // Objects in an array, and a text too long to share a line, keep a line each.
        {R"([{"a":1},"un text mai lung de patruzeci de caractere, cu totul"])",
         "    [\n      {\n        \"a\": 1\n      },\n      \"un text mai lung de patruzeci de caractere, cu totul\"\n    ]"},
        // Points nest two deep; a third level gets lines of its own.
        {R"([[1,2,[3]]])", "    [\n      [1, 2, [3]]\n    ]"},
        {"{}", "    {}"},
        {"nu e json", "    nu e json"},
    };
    for (const auto& caz : cazuri) EXPECT_EQ(Corpul(caz.rezultat), caz.afisat) << caz.rezultat;
}

// A list of points too long for one line keeps one point a line, not one number.
TEST(ServiciuFalsAfisare, UnTablouLungAreUnPunctPeRand) {
    std::string puncte;
    for (int i = 0; i < 12; ++i) puncte += (i ? "," : "") + std::string("[") + std::to_string(i) + ".5,-1.25]";
    const std::string corp = Corpul("{\"contur\":[" + puncte + "]}");
    EXPECT_NE(corp.find("\n        [0.5, -1.25],\n        [1.5, -1.25],\n"), std::string::npos) << corp;
    EXPECT_NE(corp.find("\n        [11.5, -1.25]\n      ]\n    }"), std::string::npos) << corp;
}

// A long array of numbers wraps several to a line, no line longer than a short array's, every number kept in order.
TEST(ServiciuFalsAfisare, NumereleUnuiTablouLungSeAseazaMaiMultePeRand) {
    std::string numere, asteptat;
    for (int i = 0; i < 254; ++i) numere += (i ? "," : "") + std::to_string(i * 1013 - 9000);
    const std::string corp = Corpul("{\"felii\":[" + numere + "]}");
    std::size_t randuri = 0;
    std::string vazute;
    for (std::size_t inceput = 0; inceput < corp.size();) {
        const std::size_t sfarsit = std::min(corp.find('\n', inceput), corp.size());
        const std::string rand = corp.substr(inceput, sfarsit - inceput);
        EXPECT_LE(rand.size(), 4u + 100u) << rand;
        if (rand.starts_with("        ")) vazute += rand.substr(8) + (rand.ends_with(",") ? " " : "");
        ++randuri;
        inceput = sfarsit + 1;
    }
    EXPECT_LT(randuri, 60u) << corp;
    std::string toate;
    for (char c : numere) toate += c == ',' ? std::string(", ") : std::string(1, c);
    EXPECT_EQ(vazute, toate);
    EXPECT_NE(corp.find("    {\n      \"felii\": [\n        -9000, -7987, "), std::string::npos) << corp;
}

}  // namespace
