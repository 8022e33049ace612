/*
 * Tests a line first for sharp turns between consecutive segments, then for contact between
 * segments further apart. Fewer than two points make no segment and give false.
 */
#include "modelare/ajutoare/contururi/LiniaSeIntoarce.hpp"

#include <cmath>

#include "modelare/ajutoare/contururi/SegmenteleSeAting.hpp"

namespace modelare {

namespace {

constexpr double kCosIntoarcere = -0.8660254037844386;  // cos 150°

}  // namespace

bool LiniaSeIntoarceSauSeTaie(const std::vector<API_Coord>& puncte) {
    const std::size_t segmente = puncte.size() < 2 ? 0 : puncte.size() - 1;
    for (std::size_t k = 0; k + 1 < segmente; ++k) {
        const API_Coord &a = puncte[k], &b = puncte[k + 1], &c = puncte[k + 2];
        const double l1 = std::hypot(b.x - a.x, b.y - a.y), l2 = std::hypot(c.x - b.x, c.y - b.y);
        // The dot product over the lengths is the cosine of the turn: 1 straight on, 0 at a right
        // angle, -1 straight back. Zero-length segments have no direction and are passed over.
        if (l1 > 0 && l2 > 0 && ((b.x - a.x) * (c.x - b.x) + (b.y - a.y) * (c.y - b.y)) / (l1 * l2) < kCosIntoarcere)
            return true;
    }
    for (std::size_t i = 0; i < segmente; ++i)
        for (std::size_t j = i + 2; j < segmente; ++j)
            if (SegmenteleSeAting(puncte[i], puncte[i + 1], puncte[j], puncte[j + 1])) return true;
    return false;
}

}  // namespace modelare
