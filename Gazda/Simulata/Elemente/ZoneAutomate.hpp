#pragma once
// How the stand-in host finds an automatic zone's outline from the walls of its story, the simplest honest way:
// in the graph of the walls' reference lines (Zone/HartaPeretilor.hpp) the smallest closed face around the point
// is walked, and each of its edges is moved to the face of its wall's body on the point's side, so a room reads
// as the inner faces of the walls around it, whatever their thickness. A group of walls standing free inside the
// room is a hole of the zone, the outline of its walls' bodies. The graph of a story is kept while its walls stay
// as they are, so the zones of a whole story are found against one graph.
#include <optional>
#include <vector>

#include "Simulata/Model.hpp"

namespace simulata {

struct ConturZona {
    std::vector<Punct> contur;               // counter-clockwise, its first point not repeated
    std::vector<std::vector<Punct>> goluri;  // clockwise, the walls that stand free inside it
};

// The outline and holes (to the micrometre) of the zone whose point is `punct` on story `etaj`; none when the
// point lies inside a wall's body or outside every closed loop of walls, or when the walls' faces give no outline
// that is a simple polygon holding the point.
std::optional<ConturZona> ConturulZoneiAutomate(const Model& model, short etaj, const Punct& punct);

}  // namespace simulata
