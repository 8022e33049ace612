#pragma once
// Parcels that overlap, added to a cadastral drawing, for measuring a search whose labels each stand in many
// contours: on a parcel layer of their own ("Parcele suprapuse"), on story 0, N closed squares of 5 km whose
// corners step 10 m apart (100 to a row), so that every square holds the 3 × 3 km core [1000, 4000]; as many
// closed polylines shrunk to one point each (no area, no size) spread over the squares, of which most drawings
// hold a few; and the given count of labels "998877" spread over the core. The same counts give the same
// project, GUIDs included.
#include "Simulata/Model.hpp"

namespace generator {

simulata::Model ContururiSuprapuse(simulata::Model model, int numar_contururi, int numar_etichete);

}  // namespace generator
