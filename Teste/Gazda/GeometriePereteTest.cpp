// The stand-in's wall body: which side of its reference line it lies on, for each location of the line, with
// the offset, the flip and a trapezoid's end; and the 3D box that holds it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Simulata/Elemente/GeometrieElement.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"

namespace {

using simulata::Punct;

// A wall 4 m long along x from (1, 2), 0.3 m thick and 2.5 m high, on story 0 at level 0.
simulata::Element PereteCuCampurile(std::string campuri) {
    simulata::Element perete;
    perete.inceput = {1.0, 2.0};
    perete.capat = {5.0, 2.0};
    perete.grosime = 0.3;
    perete.inaltime = 2.5;
    std::string eroare;
    EXPECT_TRUE(simulata::CitesteCampurileElementului(campuri, perete, eroare)) << eroare;
    return perete;
}

TEST(GazdaPereti, CorpulStaPeParteaLiniei) {
    struct Caz {
        std::string campuri;
        double y_dreapta_inceput, y_stanga_inceput, y_dreapta_capat, y_stanga_capat;
    };
    const Caz cazuri[] = {
        {R"({})", 1.7, 2.0, 1.7, 2.0},  // location 0 by default: the body right of start→end
        {R"({"linie_referinta":0})", 1.7, 2.0, 1.7, 2.0},
        {R"({"linie_referinta":1})", 1.85, 2.15, 1.85, 2.15},
        {R"({"linie_referinta":2})", 2.0, 2.3, 2.0, 2.3},
        {R"({"linie_referinta":0,"flip":true})", 2.0, 2.3, 2.0, 2.3},
        {R"({"linie_referinta":2,"flip":true})", 1.7, 2.0, 1.7, 2.0},
        // The file's offset moves the body to the left of where its location puts it.
        {R"({"linie_referinta":0,"offset_m":0.1})", 1.8, 2.1, 1.8, 2.1},
        {R"({"linie_referinta":2,"offset_m":0.1})", 2.1, 2.4, 2.1, 2.4},
        {R"({"linie_referinta":1,"offset_m":0.1})", 1.95, 2.25, 1.95, 2.25},
        // A trapezoid is as thick at its end as its end's own thickness; any other wall ignores it.
        {R"({"linie_referinta":0,"geometrie":1,"grosime_capat_m":0.5})", 1.7, 2.0, 1.5, 2.0},
        {R"({"linie_referinta":0,"grosime_capat_m":0.5})", 1.7, 2.0, 1.7, 2.0},
    };
    for (const Caz& caz : cazuri) {
        const simulata::Element perete = PereteCuCampurile(caz.campuri);
        const std::vector<Punct> corp = simulata::ConturulPeretelui(perete);
        ASSERT_EQ(corp.size(), 4u) << caz.campuri;
        const double asteptat[][2] = {{1.0, caz.y_dreapta_inceput},
                                      {5.0, caz.y_dreapta_capat},
                                      {5.0, caz.y_stanga_capat},
                                      {1.0, caz.y_stanga_inceput}};
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(corp[i].x, asteptat[i][0], 1e-9) << caz.campuri << " colțul " << i;
            EXPECT_NEAR(corp[i].y, asteptat[i][1], 1e-9) << caz.campuri << " colțul " << i;
        }
    }
    // Drawn the other way, location 0 still puts the body on the right of the drawing direction.
    simulata::Element invers = PereteCuCampurile("{}");
    std::swap(invers.inceput, invers.capat);
    const std::vector<Punct> corp = simulata::ConturulPeretelui(invers);
    ASSERT_EQ(corp.size(), 4u);
    EXPECT_NEAR(corp[0].y, 2.3, 1e-9);
    EXPECT_NEAR(corp[2].y, 2.0, 1e-9);
    // A wall of no length has no body.
    simulata::Element punct = PereteCuCampurile("{}");
    punct.capat = punct.inceput;
    EXPECT_TRUE(simulata::ConturulPeretelui(punct).empty());
}

TEST(GazdaPereti, CutiaCuprindeCorpul) {
    simulata::Model model = simulata::ProiectNou();
    const simulata::Element perete = PereteCuCampurile(R"({"linie_referinta":2})");
    const API_Box3D cutie = simulata::CutiaElementului(model, perete);
    EXPECT_NEAR(cutie.xMin, 1.0, 1e-9);
    EXPECT_NEAR(cutie.xMax, 5.0, 1e-9);
    EXPECT_NEAR(cutie.yMin, 2.0, 1e-9);
    EXPECT_NEAR(cutie.yMax, 2.3, 1e-9);
    EXPECT_NEAR(cutie.zMin, 0.0, 1e-9);
    EXPECT_NEAR(cutie.zMax, 2.5, 1e-9);
}

}  // namespace
