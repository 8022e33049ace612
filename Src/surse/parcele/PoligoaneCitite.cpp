#include "surse/parcele/PoligoaneCitite.hpp"

#include <utility>

namespace surse {

void PoligoaneCitite::Pregateste(std::size_t contururi) {
    locuri_.assign(contururi, Loc{});
    cautare_ = 1;
    poligoane_.clear();
    poligoane_.reserve(contururi);
}

void PoligoaneCitite::Goleste() {
    poligoane_.clear();
    if (++cautare_ != 0) return;
    // After 2^32 searches the count starts again, and no place may keep an old one.
    locuri_.assign(locuri_.size(), Loc{});
    cautare_ = 1;
}

const Poligon* PoligoaneCitite::Gaseste(std::uint32_t contur) const {
    const Loc& loc = locuri_[contur];
    return loc.cautare == cautare_ ? &poligoane_[loc.poligon] : nullptr;
}

const Poligon* PoligoaneCitite::Pune(std::uint32_t contur, Poligon poligon) {
    // One polygon a contour a search, so the room kept is never outgrown and no address moves.
    if (const Poligon* pus = Gaseste(contur)) return pus;
    locuri_[contur] = {cautare_, static_cast<std::uint32_t>(poligoane_.size())};
    poligoane_.push_back(std::move(poligon));
    return &poligoane_.back();
}

}  // namespace surse
