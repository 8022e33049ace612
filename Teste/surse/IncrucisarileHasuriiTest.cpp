// The crossings of a hatch's rings, counted before the host splits an outline: each may become a hatch.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "surse/pdf/IncrucisarileHasurii.hpp"

namespace {

using Inele = std::vector<std::vector<API_Coord>>;

// The star {n/k}: n points on a circle joined k apart; each side crosses 2(k-1) others, n(k-1) crossings in all.
std::vector<API_Coord> Stea(int n, int k, double cx = 0.0) {
    std::vector<API_Coord> inel;
    for (int i = 0; i < n; ++i) {
        const double u = 2.0 * std::numbers::pi * ((i * k) % n) / n;
        inel.push_back({cx + 10.0 * std::cos(u), 10.0 * std::sin(u)});
    }
    return inel;
}

TEST(IncrucisarileHasurii, NumaraIntalnirileLaturilorCareNuSuntVecine) {
    const std::vector<API_Coord> patrat = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    struct Caz {
        std::string nume;
        Inele inele;
        std::size_t pana_la, asteptate;
    };
    const std::vector<Caz> cazuri = {
        {"un pătrat", {patrat}, 100, 0},
        {"un pătrat închis pe primul punct", {{{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}}, 100, 0},
        {"un triunghi", {{{0, 0}, {2, 0}, {1, 2}}}, 100, 0},
        {"fundă", {{{0, 0}, {2, 2}, {2, 0}, {0, 2}}}, 100, 1},
        {"fundă închisă pe primul punct", {{{0, 0}, {2, 2}, {2, 0}, {0, 2}, {0, 0}}}, 100, 1},
        // The point is met twice: each of its two sides meets the two sides of the other visit.
        {"opt care se atinge într-un vârf", {{{0, 0}, {1, 1}, {2, 0}, {2, 2}, {1, 1}, {0, 2}}}, 100, 4},
        {"pentagramă", {Stea(5, 2)}, 100, 5},
        {"{31/2}", {Stea(31, 2)}, 100, 31},
        {"{101/50} numărată până la 32", {Stea(101, 50)}, 32, 32},
        {"gol înăuntru", {patrat, {{0.5, 0.5}, {1.5, 0.5}, {1.5, 1.5}, {0.5, 1.5}}}, 100, 0},
        {"gol care iese din contur", {patrat, {{1, 1}, {3, 1}, {3, 1.5}, {1, 1.5}}}, 100, 2},
        {"două stele departe una de alta", {Stea(5, 2), Stea(7, 3, 100.0)}, 100, 5 + 14},
        {"linie verticală peste una orizontală", {{{0, 0}, {4, 0}, {4, 1}, {2, 1}, {2, -1}, {0, -1}}}, 100, 1},
    };
    for (const Caz& caz : cazuri)
        EXPECT_EQ(surse::NumaraIncrucisarile(caz.inele, caz.pana_la), caz.asteptate) << caz.nume;
}

}  // namespace
