#pragma once
// A large project for measuring the read commands: apartments of 11 elements each (four composite outer
// walls, an inner wall, two zones, a door between them, a window, a composite slab and a piece of furniture,
// every tenth one attached to the inner wall), 50 to a story unless told otherwise, as many stories as the count
// needs. The same count always gives the same project, GUIDs included.
#include "Simulata/Model.hpp"

namespace generator {

simulata::Model ProiectMare(int numar_elemente, int apartamente_pe_etaj = 50);

}  // namespace generator
