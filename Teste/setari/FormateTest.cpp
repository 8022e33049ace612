// How the settings write values into user texts: yes and no, numbers with a decimal comma, colours as #RRGGBB.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "setari/CuloareHex.hpp"
#include "model/FormateazaNumar.hpp"
#include "setari/Formateaza.hpp"

namespace {

TEST(Formateaza, DaNuSiNumereCuVirgula) {
    EXPECT_EQ(setari::FormateazaDaNu(true), "da");
    EXPECT_EQ(setari::FormateazaDaNu(false), "nu");
    const struct {
        double valoare;
        int zecimale;
        const char* text;
    } cazuri[] = {
        {2.5, 2, "2,50"},    {-0.001, 2, "-0,00"}, {3, 0, "3"},           {1234567.891, 2, "1234567,89"},
        {0.125, 4, "0,1250"}, {-3.2, 1, "-3,2"},   {1e300, 2, nullptr},
    };
    for (const auto& caz : cazuri) {
        const std::string text = modelare::FormateazaNumar(caz.valoare, caz.zecimale);
        if (caz.valoare == 1e300) {
            // Written whole: 301 digits, the comma and two decimals; a cut would show another number.
            EXPECT_EQ(text.size(), 304u);
            EXPECT_EQ(text.substr(text.size() - 3), ",00");
        } else {
            EXPECT_EQ(text, caz.text) << caz.valoare;
        }
    }
}

TEST(CuloareHex, DoarSaseCifreHexDupaUnDiezOptional) {
    setari::Culoare c{0.5, 0.5, 0.5};
    ASSERT_TRUE(setari::CitesteCuloareaHex("#1a2B3c", c));
    EXPECT_DOUBLE_EQ(c.rosu, 26 / 255.0);
    EXPECT_DOUBLE_EQ(c.verde, 43 / 255.0);
    EXPECT_DOUBLE_EQ(c.albastru, 60 / 255.0);
    setari::Culoare fara{};
    ASSERT_TRUE(setari::CitesteCuloareaHex("1a2B3c", fara));
    EXPECT_DOUBLE_EQ(fara.verde, 43 / 255.0);
    ASSERT_TRUE(setari::CitesteCuloareaHex("FFFFFF", fara));
    EXPECT_DOUBLE_EQ(fara.rosu, 1.0);

    // Blanks, signs and prefixes that a scanf of two-digit fields would take are not colours.
    for (const char* text : {"#1a2b3", "##1a2b3c", "#1a2b3g", "1a2b3c4", "", "#", " 1 2 3", "#+1+2+3", "0x1a2b",
                             "#-1-2-3", "1 2 3 ", "#1a2b3c ", "\t1\t2\t3"}) {
        setari::Culoare neatinsa{0.25, 0.5, 0.75};
        EXPECT_FALSE(setari::CitesteCuloareaHex(text, neatinsa)) << '"' << text << '"';
        EXPECT_EQ(neatinsa.rosu, 0.25);
        EXPECT_EQ(neatinsa.albastru, 0.75);
    }
}

TEST(CuloareHex, ScrisaCuCanaleleTinuteIntre0Si1) {
    EXPECT_EQ(setari::FormateazaCuloareaHex({1, 0.5, 0}), "#FF8000");
    EXPECT_EQ(setari::FormateazaCuloareaHex({1.2, -0.1, std::numeric_limits<double>::quiet_NaN()}), "#FF00FF");
    EXPECT_EQ(setari::FormateazaCuloareaHex({26 / 255.0, 43 / 255.0, 60 / 255.0}), "#1A2B3C");
    EXPECT_EQ(setari::FormateazaCuloareaHex({-INFINITY, INFINITY, 0.001}), "#00FF00");
}

}  // namespace
