#pragma once
// The read commands that describe and measure the model's elements.
#include <string>

#include "json/Raspuns.hpp"

namespace citire {

// "elemente": elements of the selection, of a list of GUIDs, or of some kinds, described in detail.
std::string ComandaElemente(const std::string& parametri);
// "rezumat": the stories, the zones, the slab areas per story and the count of each kind; never fails.
std::string ComandaRezumat(const std::string& parametri);
// "materiale": the building-material layers of walls, slabs, roofs, shells, columns and beams.
std::string ComandaMateriale(const std::string& parametri);
// "suprafete": the measured quantities of zones and structural elements, and the objects counted.
std::string ComandaSuprafete(const std::string& parametri);
// "contururi": wall axes and the outlines of zones and slabs.
std::string ComandaContururi(const std::string& parametri);
// "cote": the dimension chains.
std::string ComandaCote(const std::string& parametri);

// The selection's marquee as "marquee" in the open object, when the selection has one.
void ScrieMarquee(comenzi::Raspuns& obiect);

}  // namespace citire
