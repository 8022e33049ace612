// The riser count of a flight fitted to its line: the count given, the going given, else the count that breaks
// the Stair tool's enforced rules least with the step nearest 0.63 m; its log line; and the values in the record.
#include <gtest/gtest.h>

#include <string>

#include "Comun/Gazda/Casa.hpp"
#include "modelare/scari/NumaraContratreptele.hpp"

namespace {

struct CazContratrepte {
    const char* nume;
    double H, L;
    double treapta;
    int contratrepte;
    API_StairRule h;  // the riser rule; the others not enforced
    long asteptat;
    const char* in_jurnal;  // the end of the log line
};

TEST(NumaraContratreptele, Tabel) {
    teste::Casa casa;  // the log the lines go to
    const CazContratrepte cazuri[] = {
        {"fara reguli", 2.8, 4.2, 0, 0, {}, 16, "; aleg 16 pe 4,20 m"},
        {"contratrepte date", 2.8, 4.2, 0, 15, {}, 15, "; aleg 15 pe 4,20 m"},
        {"treapta data, jumatatea in sus", 2.8, 3.625, 0.25, 0, {}, 15, "; aleg 15 pe 3,62 m"},
        {"scoruri egale: cel mai mic", 0.0, 0.0, 0, 0, {}, 2, "; aleg 2 pe 0,00 m"},
        {"h impus", 2.8, 4.2, 0, 0, {0.0, 0.15, false, true}, 19, "; aleg 19 pe 4,20 m"},
        {"una din treapta, ridicata la 2", 2.8, 0.5, 0.4, 0, {}, 2, "; aleg 1 pe 0,50 m"},
    };
    for (const CazContratrepte& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        modelare::ParametriScara p;
        p.puncte = {{0, 0}, {caz.L, 0}};
        p.treapta = caz.treapta;
        p.contratrepte = caz.contratrepte;
        API_Element scara;
        scara.stair.totalHeight = caz.H;
        scara.stair.riserHeightRule = caz.h;
        modelare::NumaraContratreptele(p, scara);
        EXPECT_EQ(scara.stair.stepNum, caz.asteptat);
        EXPECT_DOUBLE_EQ(scara.stair.riserHeight, caz.H / static_cast<double>(caz.asteptat));
        EXPECT_DOUBLE_EQ(scara.stair.treadDepth, caz.L / static_cast<double>(caz.asteptat));
        EXPECT_TRUE(scara.stair.stepValuesSet);
        const std::string jurnal = casa.JurnalulNou();
        const std::size_t rand = jurnal.rfind("modelare: reguli scara ");
        ASSERT_NE(rand, std::string::npos);
        EXPECT_EQ(jurnal.substr(rand, jurnal.find("\r\n", rand) - rand).ends_with(caz.in_jurnal), true)
            << jurnal.substr(rand);
    }
    // The rules in the line: each bound and its two switches.
    EXPECT_NE(casa.JurnalulNou().find("modelare: reguli scara h 0,00-0,15 (01), b 0,00-0,00 (00), 2h+b 0,00-0,00 (00), "
                                      "h+b 0,00-0,00 (00); aleg 19 pe 4,20 m\r\n"),
              std::string::npos);
}

TEST(NumaraContratreptele, SaisprezeceDe175) {
    modelare::ParametriScara p;
    p.puncte = {{0, 0}, {4.2, 0}};
    API_Element scara;
    scara.stair.totalHeight = 2.8;
    teste::Casa casa;
    modelare::NumaraContratreptele(p, scara);
    EXPECT_EQ(scara.stair.stepNum, 16);
    EXPECT_NEAR(scara.stair.riserHeight, 0.175, 1e-12);
    EXPECT_NEAR(scara.stair.treadDepth, 0.2625, 1e-12);
}

}  // namespace
