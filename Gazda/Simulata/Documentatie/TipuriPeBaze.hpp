#pragma once
// Which element kinds each database takes: the floor plan the model and 2D drafting, masters and layouts 2D
// drafting and placed drawings, worksheets and details 2D drafting and dimensions, sections and elevations also
// level dimensions. The host refuses an element of another kind there.
#include "Api/Ferestre.hpp"
#include "Simulata/Model.hpp"

namespace simulata {

bool BazaPrimesteTipul(API_WindowTypeID baza, TipElement tip);

// The kind of the database with that element store: the floor plan's, a documentation database's, or
// APIWind_None when none has it (the 3D window's).
API_WindowTypeID FelulBazei(const Model& model, IdBaza baza);

}  // namespace simulata
