/*
 * Makes the two halves of a house with a point cloud: the object added to the model, and the text
 * of the point file. They meet only in the file name constant, which the object stores and under
 * which the caller has to save the text.
 */
#include "Generator/NorCasa.hpp"

#include <cstdint>
#include <cstdio>

namespace generator {

simulata::Model CasaCuNor(simulata::Model casa) {
    simulata::Element nor;
    nor.tip = simulata::TipElement::Obiect;
    static_cast<void>(nor.guid.DinText(kGuidulNorului));
    nor.etaj = 0;
    nor.strat = 9;
    nor.renovare = simulata::Renovare::Nou;
    nor.obiect = GS::UniString(u"Nor de puncte casa");
    nor.tipizate.Ale<simulata::CampuriObiect>().nor = kFisierulNorului;
    casa.elemente.Adauga(nor);
    return casa;
}

std::string PuncteleNoruluiCasei() {
    std::string text;
    std::uint64_t stare = 0x4B45525630ull;  // a fixed seed: the same points every time
    const auto urmatorul = [&] {
        stare = stare * 6364136223846793005ull + 1442695040888963407ull;
        // The top 53 bits divided by 2^53 give an exact double from 0 up to, but not including, 1.
        return static_cast<double>(stare >> 11) / 9007199254740992.0;
    };
    char linie[96];
    for (int i = 0; i < 20000; ++i) {
        double x = 10.0 * urmatorul(), y = 8.0 * urmatorul(), z = 6.0 * urmatorul();
        // The first two points are overwritten after their draws, so the later points stay the
        // same. They pin the box to its full size, which random points would hardly reach.
        if (i == 0) x = y = z = 0.0;
        if (i == 1) x = 10.0, y = 8.0, z = 6.0;
        // Brick below 3 m, grey above: the colours a scan of the house would bring.
        const int r = z < 3.0 ? 170 : 128, g = z < 3.0 ? 74 : 128, b = z < 3.0 ? 68 : 130;
        std::snprintf(linie, sizeof linie, "%.3f %.3f %.3f %d %d %d\n", x, y, z, r, g, b);
        text += linie;
    }
    return text;
}

}  // namespace generator
