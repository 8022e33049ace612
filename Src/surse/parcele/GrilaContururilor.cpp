#include "surse/parcele/GrilaContururilor.hpp"

#include <algorithm>
#include <cmath>

#include "surse/parcele/IndexulParcelelor.hpp"

namespace surse {

namespace {
// A contour on more cells than this stands on the list of large ones.
constexpr std::int64_t kCeluleMaxime = 16;
}  // namespace

std::size_t GrilaContururilor::HashCelula::operator()(const Celula& c) const noexcept {
    std::uint64_t h = static_cast<std::uint16_t>(c.etaj);
    h = h * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(c.x);
    h = h * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(c.y);
    return static_cast<std::size_t>(h ^ (h >> 29));
}

std::int64_t GrilaContururilor::Coloana(double v) const {
    // Coordinates are finite and within the plan's reach; the clamp only keeps the cast defined.
    return static_cast<std::int64_t>(std::clamp(std::floor(v / latura_), -1e15, 1e15));
}

void GrilaContururilor::Construieste(const std::vector<ConturIndexat>& contururi) {
    celule_.clear();
    mari_.clear();
    if (contururi.empty()) return;
    // The cell is the median contour's size, so that most contours stand in one to four cells. Contours without
    // an area (shrunk to a point or a line) have no say: were they half the drawing, the cell would shrink to
    // nothing and every real contour would stand on the list that every question walks.
    std::vector<double> laturi;
    laturi.reserve(contururi.size());
    for (const ConturIndexat& c : contururi)
        if (c.arie > 0.0f) laturi.push_back(std::max(c.xmax - c.xmin, c.ymax - c.ymin));
    latura_ = 1.0;
    if (!laturi.empty()) {
        std::nth_element(laturi.begin(), laturi.begin() + static_cast<std::ptrdiff_t>(laturi.size() / 2), laturi.end());
        latura_ = std::max(laturi[laturi.size() / 2], 1e-3);
    }
    for (std::uint32_t i = 0; i < contururi.size(); ++i) {
        const ConturIndexat& c = contururi[i];
        const std::int64_t x0 = Coloana(c.xmin), x1 = Coloana(c.xmax), y0 = Coloana(c.ymin), y1 = Coloana(c.ymax);
        // Each side is bounded before the product is taken: a contour across the plan spans 10^15 columns.
        const std::int64_t coloane = x1 - x0 + 1, randuri = y1 - y0 + 1;
        if (coloane > kCeluleMaxime || randuri > kCeluleMaxime || coloane * randuri > kCeluleMaxime) {
            mari_.push_back(i);
            continue;
        }
        for (std::int64_t x = x0; x <= x1; ++x)
            for (std::int64_t y = y0; y <= y1; ++y) celule_[Celula{c.etaj, x, y}].push_back(i);
    }
}

std::vector<std::uint32_t> GrilaContururilor::InJurulPunctului(std::int16_t etaj, double x, double y) const {
    std::vector<std::uint32_t> rezultat;
    const auto gasit = celule_.find(Celula{etaj, Coloana(x), Coloana(y)});
    if (gasit == celule_.end()) return mari_;
    rezultat.reserve(gasit->second.size() + mari_.size());
    std::merge(gasit->second.begin(), gasit->second.end(), mari_.begin(), mari_.end(), std::back_inserter(rezultat));
    return rezultat;
}

}  // namespace surse
