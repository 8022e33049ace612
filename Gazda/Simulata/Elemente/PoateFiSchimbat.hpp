#pragma once
// What the host checks before it changes or deletes an existing element, whatever the change.
#include "Simulata/Model.hpp"
#include "Simulata/Proiectul.hpp"
#include "Simulata/Vedere.hpp"

namespace simulata {

// The model's elements live in the floor plan; the host writes only to the current database.
GSErrCode VerificaBaza(const Vedere& vedere, IdBaza baza);

// The element's database is the current one, its layer is neither locked nor hidden, and in a Teamwork project
// the user has reserved it.
GSErrCode PoateFiSchimbat(const Model& model, const Vedere& vedere, const Element& element);

// What a change of one existing element asks first: an open project, the undo step the change goes in, the
// element by its GUID, and PoateFiSchimbat. On 0, `element` points at it (until the model changes).
GSErrCode ElementulDeSchimbat(Proiectul& proiect, const Vedere& vedere, const GS::Guid& guid, const Element*& element);

}  // namespace simulata
