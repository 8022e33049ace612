// Where the badge and its bubble go: the status bar's corner, the free place kept inside the client area at
// any DPI, the drop rules and the bubble pushed inside the work area.
#include <gtest/gtest.h>

#include "platforma/GeometriaBulinei.hpp"

namespace {

using platforma::Dreptunghi;
using platforma::GeometriaBulinei;
using platforma::StareaBulinei;

TEST(GeometriaBulinei, MulDivRotunjesteCaSistemul) {
    const struct {
        int v, n, d, rezultat;
    } cazuri[] = {{52, 144, 96, 78}, {8, 144, 96, 12}, {5, 1, 2, 3}, {-5, 1, 2, -3}, {7, 120, 96, 9},
                  {-500, 144, 96, -750}, {1, 1, 0, -1}, {2000000000, 4, 1, -1}};
    for (const auto& c : cazuri) EXPECT_EQ(platforma::MulDiv(c.v, c.n, c.d), c.rezultat) << c.v << "*" << c.n << "/" << c.d;
}

TEST(GeometriaBulinei, AsezareaInBaraSauLibera) {
    const Dreptunghi client{100, 50, 1100, 850};
    const Dreptunghi parte{108, 820, 608, 842};  // 500 × 22
    const struct {
        const char* caz;
        StareaBulinei stare;
        std::optional<Dreptunghi> partea;
        int dpi;
        GeometriaBulinei asteptata;
    } cazuri[] = {
        // 22 high: a 20-pixel disc, H / 3 = 7 from the part's right edge, without border.
        {"in bara", {}, parte, 96, {608 - 7 - 20, 821, 20, 0}},
        // Disc's right edge 28 from the client's, its bottom 60 above the client's bottom.
        {"libera 96", {28, 60, false, true}, parte, 96, {1100 - 28 - 52 - 8, 850 - 60 - 52 - 8, 52, 8}},
        {"libera 144", {28, 60, false, true}, parte, 144, {1100 - 42 - 78 - 12, 850 - 90 - 78 - 12, 78, 12}},
        {"fara bara", {}, std::nullopt, 96, {1100 - 88, 850 - 120, 52, 8}},
        {"parte prea ingusta", {}, Dreptunghi{0, 820, 119, 842}, 96, {1100 - 88, 850 - 120, 52, 8}},
        {"parte prea joasa", {}, Dreptunghi{0, 820, 500, 831}, 96, {1100 - 88, 850 - 120, 52, 8}},
        // Pulled back inside the client area: W pixels in from its right edge, never left of its left edge.
        {"dx -500", {-500, 60, false, true}, parte, 96, {1100 - 68, 850 - 120, 52, 8}},
        {"dx urias", {5000, -5000, false, true}, parte, 96, {100, 850 - 68, 52, 8}},
    };
    for (const auto& c : cazuri) {
        EXPECT_EQ(platforma::GeometriaDupaStare(c.stare, c.partea, client, c.dpi), c.asteptata) << c.caz;
    }
}

TEST(GeometriaBulinei, PragulDeTragere) {
    EXPECT_FALSE(platforma::DincoloDePrag(3, -3, 4));
    EXPECT_FALSE(platforma::DincoloDePrag(4, 4, 4));
    EXPECT_TRUE(platforma::DincoloDePrag(0, -5, 4));
}

TEST(GeometriaBulinei, LasareaInBaraSauLibera) {
    const Dreptunghi client{100, 50, 1100, 850};
    const Dreptunghi parte{108, 820, 608, 842};
    const auto Bulina = [](int x, int centru_y) { return Dreptunghi{x, centru_y - 10, x + 20, centru_y + 10}; };
    // Centre 3 below the part: back in the bar, the distances kept.
    auto stare = platforma::StareaDupaLasare({11, 22, false, true}, Bulina(500, 845), parte, client, 96);
    EXPECT_EQ(stare, (StareaBulinei{11, 22, false, false}));
    // Centre 5 below: free, measured from the client's corner in 96-DPI pixels.
    stare = platforma::StareaDupaLasare({}, Bulina(500, 847), parte, client, 96);
    EXPECT_EQ(stare, (StareaBulinei{1100 - 510 - 26, 850 - 847 - 26, false, true}));
    // At 144 DPI the distances come back in 96-DPI pixels: the free place puts the disc where it was dropped.
    const Dreptunghi lasata{700, 400, 790, 490};
    stare = platforma::StareaDupaLasare({}, lasata, std::nullopt, client, 144);
    const auto g = platforma::GeometriaDupaStare(stare, std::nullopt, client, 144);
    EXPECT_NEAR(g.x + g.margine + g.latura / 2, 745, 2);
    EXPECT_NEAR(g.y + g.margine + g.latura / 2, 445, 2);
}

TEST(GeometriaBulinei, AvizulStaInZonaDeLucru) {
    const auto m = platforma::MarimiAvizului(96);
    EXPECT_EQ(m.Coloana(), 274);
    EXPECT_EQ(platforma::MarimiAvizului(144).latime, 510);
    EXPECT_EQ(platforma::InaltimeaCartonasului(m, 10, 5), 2 * 12 + 30);
    EXPECT_EQ(platforma::InaltimeaCartonasului(m, 18, 110), 2 * 12 + 18 + 110 + 3);
    const Dreptunghi zona{0, 0, 1920, 1040};
    const int h = 80, w = 340 + 16;
    // Its card's right edge on the disc's right edge, its bottom 6 above the disc.
    const Dreptunghi bulina{1000, 700, 1068, 768};
    auto p = platforma::PozitiaAvizului(bulina, 8, m, h, zona);
    EXPECT_EQ(p.x + 8 + 340, 1068 - 8);
    EXPECT_EQ(p.y + 8 + h, 708 - 6);
    // Near the top: pushed down to the work area's top, over the badge.
    p = platforma::PozitiaAvizului({1000, 20, 1068, 88}, 8, m, h, zona);
    EXPECT_EQ(p.y, 0);
    // At the monitor's right edge and beyond its left edge: pushed inside.
    p = platforma::PozitiaAvizului({1900, 700, 1968, 768}, 8, m, h, zona);
    EXPECT_EQ(p.x, 1920 - w);
    p = platforma::PozitiaAvizului({0, 700, 68, 768}, 8, m, h, zona);
    EXPECT_EQ(p.x, 0);
}

}  // namespace
