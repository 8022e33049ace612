#pragma once
// What a section's or an elevation's view cuts or sees, as the host works it out from the model each time the
// view's elements are listed: each building element of the floor plan whose plan box meets the band between the
// view's marker line and its far line. Each such element shows in the view as a section element (29) of a GUID of
// its own, whose box lies in the view's own coordinates: x along the marker line from its first end, y the
// element's heights above the project zero, z how far it lies across the line.
#include <vector>

#include "Api/Elemente.hpp"
#include "Simulata/Model.hpp"

namespace simulata {

struct ElementInSectiune {
    GS::Guid guid;
    API_Box3D cutie;
};

// The marker (25 or 33) that made the database of that GUID, or null.
const Element* MarcajulBazei(const Model& model, const GS::Guid& baza);

// The section elements of the view the marker makes, in the order of the model's elements.
std::vector<ElementInSectiune> ElementeleVazute(const Model& model, const Element& marcaj);

}  // namespace simulata
