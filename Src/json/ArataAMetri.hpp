#pragma once
// Whether coordinates and sizes from the service look like metres of a building: finite and within 100 km of
// the plan's origin. Every operation that reads coordinates refuses the others before consent, with the one
// sentence kNuArataAMetri unless it has its own, so that no number the host cannot draw (1e298, or an infinite
// length or area worked out from one) reaches the model or a description.
#include <string_view>
#include <vector>

#include "Api/Element.hpp"

namespace modelare {

inline constexpr double kCoordonataMaxima = 100000.0;  // metres
inline constexpr std::string_view kNuArataAMetri = "coordonatele nu arată a metri";

bool ArataAMetri(double valoare);
bool ArataAMetri(const API_Coord& punct);
bool ArataAMetri(const API_Coord3D& punct);
bool ArataAMetri(const std::vector<API_Coord>& puncte);

}  // namespace modelare
