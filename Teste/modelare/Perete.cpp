/*
 * Builds a wall record in memory, with a new guid and a height of 2.8, and reads the optional
 * `campuri` into it last.
 */
#include "Perete.hpp"

#include <gtest/gtest.h>

#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "Simulata/GuidNou.hpp"

namespace teste {

simulata::Element Perete(double x1, double y1, double x2, double y2, double grosime, short etaj, std::string campuri) {
    simulata::Element perete;
    perete.tip = simulata::TipElement::Perete;
    perete.guid = simulata::GuidNou();
    perete.etaj = etaj;
    perete.inceput = {x1, y1};
    perete.capat = {x2, y2};
    perete.grosime = grosime;
    perete.inaltime = 2.8;
    std::string eroare;
    // Fields that cannot be read fail the calling test, yet the wall is still returned.
    if (!campuri.empty()) {
        EXPECT_TRUE(simulata::CitesteCampurileElementului(campuri, perete, eroare)) << eroare;
    }
    return perete;
}

}  // namespace teste
