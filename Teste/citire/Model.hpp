#pragma once
// Small models for the element reads: a project of two stories with the attributes they name, elements
// made in a line, and a story of many walls for the limits.
#include <string>
#include <vector>

#include "Simulata/GuidNou.hpp"
#include "Simulata/Model.hpp"

namespace teste {

// Stories 0, 1 and 2, a composite "C" of two skins (materials 1 and 2), materials "M1" and "M2", the fill
// "Plin" and the zone category "Birou".
simulata::Model ModelMic();

simulata::Element ElementNou(simulata::TipElement tip, short etaj = 0);

// A model of one story with `numar` walls, for the limits; `guiduri` gets their GUIDs.
simulata::Model ModelCuPereti(int numar, std::vector<std::string>& guiduri);

}  // namespace teste
