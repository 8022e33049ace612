#pragma once
// The host's edit of one element in place: a move in the plan and up, or a turn about a point of the plan.
#include <optional>

#include "Simulata/Model.hpp"

namespace simulata {

// A turn by `unghi` radians about `centru`, then a move by (dx, dy) in the plan and dz up. A mirror
// (`oglinda`) reflects about the line through `centru` at half of `unghi` from the x axis instead of turning.
struct Editare {
    Punct centru;
    double unghi = 0.0;
    double dx = 0.0, dy = 0.0, dz = 0.0;
    bool oglinda = false;

    Punct Aplica(Punct p) const;
    // A direction of the plan (radians) after the edit.
    double Directia(double directie) const { return oglinda ? unghi - directie : directie + unghi; }
};

// Applies the edit to every point of the element, as its kind's descriptor says: a wall's, beam's or line's
// ends, the position of what stands at one point (columns, objects, lamps, arcs, circles, texts, labels, level
// marks), an outline and its holes, a roof's pivot line, a stair's lines, a dimension's points, a shell's start; a
// turn also turns an object's, a lamp's or a column's own angle and an arc's angles. The move up raises the
// element's base above its story (`cota`: a wall's, column's, object's or zone's base, a slab's top, a roof's pivot
// line; a beam's level) and leaves the drawing's own elements (lines, fills, arcs, texts, dimensions) in the plan.
// Doors and windows have no point of their own: they stand in their wall and follow it.
void EditeazaElementul(const Editare& editare, Element& element);

// What the kinds' edits are made of: the outline and its holes moved and the base raised (not for the drawing's
// own elements); a line's two ends; a list of points of the plan.
void EditeazaConturulSiBaza(const Editare& editare, Element& element);
void EditeazaCapetele(const Editare& editare, Element& element);
void EditeazaPuncte(const Editare& editare, std::optional<Puncte>& puncte);

// A door or window moved by itself slides along its wall by the part of the move along the wall, and its sill
// by the move up; `perete` is its wall.
void MutaDeschiderea(const Editare& editare, const Element& perete, Element& deschidere);

}  // namespace simulata
