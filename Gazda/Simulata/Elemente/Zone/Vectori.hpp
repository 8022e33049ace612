#pragma once
// Plan points as vectors: the arithmetic the zone finder does with them.
#include "Simulata/Model.hpp"

namespace simulata::zone_automate {

inline double Cruce(const Punct& u, const Punct& v) { return u.x * v.y - u.y * v.x; }
inline Punct Minus(const Punct& a, const Punct& b) { return {a.x - b.x, a.y - b.y}; }
inline double Scalar(const Punct& u, const Punct& v) { return u.x * v.x + u.y * v.y; }

}  // namespace simulata::zone_automate
