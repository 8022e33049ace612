/*
 * Decides whether two segments meet from which side of each one the other's ends lie. Exact
 * comparisons with zero are used, with no tolerance.
 */
#include "modelare/ajutoare/contururi/SegmenteleSeAting.hpp"

#include <algorithm>

namespace modelare {

namespace {

// Positive when b lies to the left of the line from o to a, negative to the right, 0 when the
// three are on one line.
double Vectorial(const API_Coord& o, const API_Coord& a, const API_Coord& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// `p` on the segment from `a` to `b`, given that the three are on one line.
bool PeSegment(const API_Coord& a, const API_Coord& b, const API_Coord& p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

}  // namespace

bool SegmenteleSeAting(const API_Coord& a, const API_Coord& b, const API_Coord& c, const API_Coord& d) {
    const double d1 = Vectorial(c, d, a), d2 = Vectorial(c, d, b);
    const double d3 = Vectorial(a, b, c), d4 = Vectorial(a, b, d);
    // A proper crossing: the ends of each segment lie strictly on opposite sides of the other.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    // A zero only puts an end on the other's line, so its extent is checked too. This also finds
    // overlapping segments on one line.
    return (d1 == 0 && PeSegment(c, d, a)) || (d2 == 0 && PeSegment(c, d, b)) || (d3 == 0 && PeSegment(a, b, c)) ||
           (d4 == 0 && PeSegment(a, b, d));
}

}  // namespace modelare
