#pragma once
// A large cadastral drawing for measuring the parcel search: N parcels of 20 × 15 m on "Imobile", each with its
// label ("Nr. cad. " + 100000 + its number, every fifth as "IE " + the number), a building on "Constructii C1"
// in every fourth, on stories 0 and 1 in turn by rows, inside two localities on "Limite_UAT" named by texts on
// "UAT Cluj" ("CLUJ-NAPOCA" and "Florești"). The same count always gives the same project, GUIDs included.
#include "Simulata/Model.hpp"

namespace generator {

simulata::Model DesenCadastral(int numar_parcele);

}  // namespace generator
