#pragma once
// From a walk along the walls' reference lines to an outline on their faces: each run of the walk along one wall
// moves to that wall's face on the walk's left, and the runs meet where those faces do.
#include <optional>
#include <vector>

#include "Simulata/Elemente/Zone/HartaPeretilor.hpp"

namespace simulata::zone_automate {

// The outline the walk's half-edges give on the walls' faces (to the micrometre, without points repeated or lying
// on a line between their neighbours): two walls in line step from one face to the other where they meet, and the
// way out and back along one wall turns round its end. A run its neighbours' faces cut away (a wall shorter than
// their thickness) is left out. None when fewer than three corners or no area are left.
std::optional<std::vector<Punct>> ConturPeFete(const HartaPeretilor& harta, const std::vector<int>& drum);

// Whether no two sides of the closed outline meet but neighbours at their shared corner.
bool EsteSimplu(const std::vector<Punct>& contur);

}  // namespace simulata::zone_automate
