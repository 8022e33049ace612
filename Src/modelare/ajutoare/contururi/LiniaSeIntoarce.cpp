#include "modelare/ajutoare/contururi/LiniaSeIntoarce.hpp"

#include <algorithm>
#include <cmath>

namespace modelare {

namespace {

constexpr double kCosIntoarcere = -0.8660254037844386;  // cos 150°

double Vectorial(const API_Coord& o, const API_Coord& a, const API_Coord& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// `p` on the segment from `a` to `b`, given that the three are on one line.
bool PeSegment(const API_Coord& a, const API_Coord& b, const API_Coord& p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

bool SegmenteleSeAting(const API_Coord& a, const API_Coord& b, const API_Coord& c, const API_Coord& d) {
    const double d1 = Vectorial(c, d, a), d2 = Vectorial(c, d, b);
    const double d3 = Vectorial(a, b, c), d4 = Vectorial(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    return (d1 == 0 && PeSegment(c, d, a)) || (d2 == 0 && PeSegment(c, d, b)) || (d3 == 0 && PeSegment(a, b, c)) ||
           (d4 == 0 && PeSegment(a, b, d));
}

}  // namespace

bool LiniaSeIntoarceSauSeTaie(const std::vector<API_Coord>& puncte) {
    const std::size_t segmente = puncte.size() < 2 ? 0 : puncte.size() - 1;
    for (std::size_t k = 0; k + 1 < segmente; ++k) {
        const API_Coord &a = puncte[k], &b = puncte[k + 1], &c = puncte[k + 2];
        const double l1 = std::hypot(b.x - a.x, b.y - a.y), l2 = std::hypot(c.x - b.x, c.y - b.y);
        if (l1 > 0 && l2 > 0 && ((b.x - a.x) * (c.x - b.x) + (b.y - a.y) * (c.y - b.y)) / (l1 * l2) < kCosIntoarcere)
            return true;
    }
    for (std::size_t i = 0; i < segmente; ++i)
        for (std::size_t j = i + 2; j < segmente; ++j)
            if (SegmenteleSeAting(puncte[i], puncte[i + 1], puncte[j], puncte[j + 1])) return true;
    return false;
}

}  // namespace modelare
