#include "LoturiHasuri.hpp"

#include <algorithm>
#include <vector>

#include "surse/pdf/IncrucisarileHasurii.hpp"
#include "surse/pdf/OperatiePdf.hpp"

namespace bench {

namespace {

// A straight side from (0, 0) to (c, 0), then back from (c, 1) to (0, ±1) through points one apart, up and down in
// turn: each of the c zig-zag sides crosses the straight one once, between two of its points.
std::vector<API_Coord> Zigzag(int incrucisari) {
    std::vector<API_Coord> inel = {{0, 0}, {static_cast<double>(incrucisari), 0}};
    for (int j = 0; j <= incrucisari; ++j)
        inel.push_back({static_cast<double>(incrucisari - j), j % 2 == 0 ? 1.0 : -1.0});
    return inel;
}

// Rows 0 to `randuri` - 1 (an even count) 100 m long, joined at their ends in turn, then back down at x = -1; the
// return dips `coborari` times through the joints at x = 0 between two rows, crossing each twice.
std::vector<API_Coord> Serpentina(int randuri, int coborari) {
    std::vector<API_Coord> inel;
    for (int k = 0; k < randuri; ++k) {
        const double y = k;
        if (k % 2 == 0)
            inel.insert(inel.end(), {{0, y}, {100, y}});
        else
            inel.insert(inel.end(), {{100, y}, {0, y}});
    }
    inel.push_back({-1, randuri - 1.0});
    inel.push_back({-1, randuri - 1.5});
    for (int i = 0; i < coborari; ++i) {
        const double k = randuri - 3 - 2 * i;  // a row that ends at x = 0, joined there to the next
        inel.push_back({0.5, k + 0.5});
        inel.push_back({-1, k - 0.5});
    }
    return inel;
}

std::string Hasura(const std::vector<API_Coord>& inel, double x, double y) {
    std::string o = R"({"t":"h","c":1,"r":[[)";
    for (std::size_t i = 0; i < inel.size(); ++i) {
        if (i > 0) o += ',';
        o += std::to_string(x + inel[i].x) + ',' + std::to_string(y + inel[i].y);
    }
    return o + "]]}";
}

}  // namespace

LotHasuri LotulHasurilor(FelHasuri fel, bool peste, int lot, std::size_t puncte) {
    std::vector<API_Coord> inel;
    if (fel == FelHasuri::Zigzaguri) {
        inel = Zigzag(peste ? 32 : 31);
    } else {
        const int coborari = peste ? 16 : 15;
        // As many rows as fit the hatch's points beside the return's, an even count.
        const int randuri = static_cast<int>(surse::kMaximPuncteHasura - 2 - 2 * coborari) / 4 * 2;
        inel = Serpentina(randuri, coborari);
    }
    LotHasuri rezultat;
    rezultat.incrucisari = surse::NumaraIncrucisarile({inel}, 1000);
    rezultat.hasuri = static_cast<int>(std::min(puncte, surse::kMaximPuncteHasuriLot) / inel.size());
    rezultat.puncte = inel.size() * static_cast<std::size_t>(rezultat.hasuri);
    std::string& o = rezultat.operatii = "[";
    for (int i = 0; i < rezultat.hasuri; ++i) {
        if (i > 0) o += ',';
        if (fel == FelHasuri::Zigzaguri)
            o += Hasura(inel, (i % 40) * 40.0, lot * 1000.0 + (i / 40) * 4.0);
        else
            o += Hasura(inel, i * 110.0, lot * 2000.0);
    }
    // The rest cheap: lines of two points below the hatches.
    for (int i = rezultat.hasuri; i < kOperatiiLot; ++i) {
        const double x = (i % 200) * 2.0, y = -1000.0 - lot * 300.0 - (i / 200) * 2.0;
        const std::string sy = std::to_string(y);
        o += R"(,{"t":"l","c":1,"p":[)" + std::to_string(x) + ',' + sy + ',' + std::to_string(x + 1.0) + ',' + sy +
             "]}";
    }
    o += ']';
    return rezultat;
}

}  // namespace bench
