#pragma once
// The story a modelling operation works on, from its `etaj`, and the stories of the project.
#include <string>
#include <vector>

#include "json/NumarDeEtaj.hpp"

namespace modelare {

// The story `etaj` names, read with the operation's other members (CitireOperatie::Etaj), looked up now: a number
// must be a story of the project ("etajul <N> nu există în model" otherwise), at any width (see
// citire::NumarDeEtaj). Without a number (absent, null, a text) the story is the host's current one, or stays
// what the caller put in `etaj` when the host does not give its stories; "" then.
std::string CitesteEtajul(const citire::NumarDeEtaj& cerut, short& etaj);

// The index of every story from the lowest to the highest; empty when the host does not give them.
std::vector<short> ListeazaEtajele();

}  // namespace modelare
