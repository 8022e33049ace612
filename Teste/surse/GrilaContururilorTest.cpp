// The parcel index's grid: a contour on more than 16 cells stands on the list every question walks, however far
// it reaches (sides of 10^12 cells, whose product no integer holds), and a contour on at most 16 cells only in its
// own cells; contours without an area do not size the cells.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "surse/parcele/GrilaContururilor.hpp"
#include "surse/parcele/IndexulParcelelor.hpp"

namespace {

surse::ConturIndexat Contur(double xmin, double ymin, double xmax, double ymax) {
    surse::ConturIndexat c;
    c.xmin = xmin, c.ymin = ymin, c.xmax = xmax, c.ymax = ymax;
    c.arie = static_cast<float>((xmax - xmin) * (ymax - ymin));
    return c;
}

TEST(GrilaContururilor, ContururileMariStauPeListaLor) {
    // Five 1 m contours of nine, the median, set the cell at 1 m.
    const std::vector<surse::ConturIndexat> contururi = {
        Contur(0.25, 0.25, 1.25, 1.25),    Contur(10.25, 10.25, 11.25, 11.25), Contur(20.25, 20.25, 21.25, 21.25),
        Contur(-1e12, -1e12, 1e12, 1e12),  // 2 x 10^12 cells a side
        Contur(-1e12, 30.1, 1e12, 30.9),   // one row of 2 x 10^12 cells
        Contur(40.1, 40.1, 43.9, 43.9),    // 4 x 4 cells
        Contur(50.1, 50.1, 66.9, 50.9),    // 17 x 1 cells
        Contur(70.25, 70.25, 71.25, 71.25), Contur(80.25, 80.25, 81.25, 81.25),
    };
    surse::GrilaContururilor grila;
    grila.Construieste(contururi);
    EXPECT_EQ(grila.InJurulPunctului(0, 0.5, 0.5), (std::vector<std::uint32_t>{0, 3, 4, 6}));
    EXPECT_EQ(grila.InJurulPunctului(0, 43.5, 40.5), (std::vector<std::uint32_t>{3, 4, 5, 6}));
    EXPECT_EQ(grila.InJurulPunctului(0, 5e11, -5e11), (std::vector<std::uint32_t>{3, 4, 6}));
    EXPECT_EQ(grila.InJurulPunctului(1, 0.5, 0.5), (std::vector<std::uint32_t>{3, 4, 6})) << "another story";
}

// Contours shrunk to a point or to a line, more than the parcels: the cell still follows the parcels (1 km), so
// each parcel stands in its own cells and a question far from it does not walk it.
TEST(GrilaContururilor, ContururileFaraArieNuDauCelula) {
    std::vector<surse::ConturIndexat> contururi;
    for (int i = 0; i < 3; ++i) contururi.push_back(Contur(i * 10000.0 + 100.0, 100.0, i * 10000.0 + 1100.0, 1100.0));
    for (int i = 0; i < 4; ++i) {
        contururi.push_back(Contur(i * 3.0, -5000.0, i * 3.0, -5000.0));        // a point
        contururi.push_back(Contur(i * 3.0, -4000.0, i * 3.0 + 2.0, -4000.0));  // a line
    }
    surse::GrilaContururilor grila;
    grila.Construieste(contururi);
    EXPECT_EQ(grila.InJurulPunctului(0, 500.0, 500.0), (std::vector<std::uint32_t>{0}));
    EXPECT_EQ(grila.InJurulPunctului(0, 20500.0, 500.0), (std::vector<std::uint32_t>{2}));
    EXPECT_EQ(grila.InJurulPunctului(0, 50000.0, 50000.0), (std::vector<std::uint32_t>{}));
}

}  // namespace
