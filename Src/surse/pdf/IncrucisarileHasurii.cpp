#include "surse/pdf/IncrucisarileHasurii.hpp"

#include <algorithm>
#include <cmath>

#include "modelare/ajutoare/contururi/SegmenteleSeAting.hpp"

namespace surse {

namespace {

struct LaturaInelului {
    API_Coord a, b;
    std::size_t inel = 0, index = 0, laturi = 0;  // its ring, its place on it, and how many sides the ring has
    double x_min() const { return std::min(a.x, b.x); }
    double x_max() const { return std::max(a.x, b.x); }
};

// Sides one after the other on a ring share a point by design.
bool SuntVecine(const LaturaInelului& p, const LaturaInelului& q) {
    if (p.inel != q.inel) return false;
    const std::size_t d = p.index > q.index ? p.index - q.index : q.index - p.index;
    return d <= 1 || d + 1 == p.laturi;
}

// The rings' sides; a ring that repeats its first point at its end is closed by it, not by one more side.
std::vector<LaturaInelului> LaturileInelelor(const std::vector<std::vector<API_Coord>>& inele) {
    std::vector<LaturaInelului> laturi;
    for (std::size_t r = 0; r < inele.size(); ++r) {
        const std::vector<API_Coord>& inel = inele[r];
        if (inel.size() < 2) continue;
        std::size_t n = inel.size();
        const API_Coord &primul = inel.front(), &ultimul = inel.back();
        if (n > 2 && std::abs(ultimul.x - primul.x) <= 1e-9 && std::abs(ultimul.y - primul.y) <= 1e-9) --n;
        for (std::size_t i = 0; i < n; ++i) laturi.push_back({inel[i], inel[(i + 1) % n], r, i, n});
    }
    return laturi;
}

}  // namespace

std::size_t NumaraIncrucisarile(const std::vector<std::vector<API_Coord>>& inele, std::size_t pana_la) {
    std::vector<LaturaInelului> laturi = LaturileInelelor(inele);
    std::sort(laturi.begin(), laturi.end(),
              [](const LaturaInelului& p, const LaturaInelului& q) { return p.x_min() < q.x_min(); });
    std::size_t numar = 0;
    for (std::size_t i = 0; i < laturi.size() && numar < pana_la; ++i) {
        const LaturaInelului& p = laturi[i];
        const double y_min = std::min(p.a.y, p.b.y), y_max = std::max(p.a.y, p.b.y);
        for (std::size_t j = i + 1; j < laturi.size() && laturi[j].x_min() <= p.x_max() && numar < pana_la; ++j) {
            const LaturaInelului& q = laturi[j];
            if (std::max(q.a.y, q.b.y) < y_min || std::min(q.a.y, q.b.y) > y_max || SuntVecine(p, q)) continue;
            if (modelare::SegmenteleSeAting(p.a, p.b, q.a, q.b)) ++numar;
        }
    }
    return numar;
}

}  // namespace surse
