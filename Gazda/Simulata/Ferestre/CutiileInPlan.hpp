#pragma once
// The plain picture of the window in front where there is nothing to draw the elements with (the Windows build):
// a white ground and the outline of each element's box in the plan, fitted into the picture with a margin.
#include <cstdint>
#include <vector>

#include "Simulata/Model.hpp"
#include "Simulata/Vedere.hpp"

namespace simulata {

// Red, green and blue of each pixel, rows from the top. The elements are those the window shows: the current
// story's for the floor plan and the 3D window, the window's database's for the others.
std::vector<std::uint8_t> CutiileInPlan(const Model& model, const Vedere& vedere, int latime, int inaltime);

}  // namespace simulata
