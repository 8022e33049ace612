#pragma once
// How the stand-in host finds an automatic zone's outline from the walls of its story, the simplest honest way:
// the straight walls (an arc wall by its chord) as their reference lines; a wall's end that stops inside another
// wall's body (or within 1 mm of it) reaches on across that body to the other's line, as a wall that meets the
// inner face of another does; the lines are split where they cross or touch, their ends joined within 1 mm; the
// smallest closed face around the point is walked, and each of its edges is moved to the face of its wall's body
// on the point's side. So a room reads as the inner faces of the walls around it, whatever their thickness.
#include <optional>
#include <vector>

#include "Simulata/Model.hpp"

namespace simulata {

// The outline (counter-clockwise, its first point not repeated, to the micrometre) of the zone whose point is
// `punct` on story `etaj`; none when the point lies inside a wall's body or outside every closed loop of walls.
std::optional<std::vector<Punct>> ConturulZoneiAutomate(const Model& model, short etaj, const Punct& punct);

}  // namespace simulata
