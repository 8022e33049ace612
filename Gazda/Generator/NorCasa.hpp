#pragma once
// The sample house with a point cloud: the house as its file gives it, with one library object of the point-cloud
// container on the ground floor that names a point file, and that file: 20,000 coloured points in a box of
// 10 × 8 × 6 m from the origin, two of them at its opposite corners. The same every time.
#include <string>

#include "Simulata/Model.hpp"

namespace generator {

inline constexpr char kFisierulNorului[] = "nor-casa.xyz";
inline constexpr char kGuidulNorului[] = "5A1C00C1-7E11-5C0A-8A00-00000000C0C1";

// The house `casa` with the cloud's object added.
simulata::Model CasaCuNor(simulata::Model casa);
// The point file's text.
std::string PuncteleNoruluiCasei();

}  // namespace generator
