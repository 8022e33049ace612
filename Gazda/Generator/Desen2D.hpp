#pragma once
// A large floor-plan drawing for measuring the transfer of 2D elements: lines, arcs, circles, polylines, fills and
// texts in turn, on stories -1 to 3 and two layers, with a dashed line type, a vector and a symbol fill (some fills
// showing a building material's cut instead), each element at its own place on a 3 m grid. The same count always
// gives the same project, GUIDs included.
#include "Simulata/Model.hpp"

namespace generator {

simulata::Model Desen2D(int numar_elemente);

}  // namespace generator
