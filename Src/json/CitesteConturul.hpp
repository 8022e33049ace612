#pragma once
// The outline of a new slab, roof, zone or fill as the change command gives it in `puncte`: corners in metres,
// each [x, y] or {"x": .., "y": ..}. Corners closer than 1 cm to the one before are dropped, and so is a last
// corner that closes the outline on the first. Appends to the caller's list (passed empty); "" when the outline
// is good, else the Romanian refusal.
#include <cstddef>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "Api/Element.hpp"

namespace modelare {

inline constexpr std::size_t kCelMultColturi = 200;
// The entries a contour may list, counted before any is read: each corner given twice at most (a point repeated
// is one corner), so that a list far too long is refused at once, not after a read of each point.
inline constexpr std::size_t kCelMultIntrariContur = 2 * kCelMultColturi;

std::string CitesteConturul(const rapidjson::Value& obiect, std::vector<API_Coord>& colturi);

}  // namespace modelare
