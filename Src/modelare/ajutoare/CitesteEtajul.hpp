#pragma once
// The story a modelling operation works on, from its `etaj`, and the stories of the project.
#include <string>
#include <vector>

#include <rapidjson/document.h>

namespace modelare {

// An integer `etaj` must be a story of the project ("etajul <N> nu există în model" otherwise), compared in 32
// bits before it is narrowed, so that 65536 is no story 0. Without an integer `etaj` (absent, null, a text, a
// fraction such as 2.0) the story is the host's current one, or stays what the caller put in `etaj` when the
// host does not give its stories; "" then.
std::string CitesteEtajul(const rapidjson::Value& obiect, short& etaj);

// The index of every story from the lowest to the highest; empty when the host does not give them.
std::vector<short> ListeazaEtajele();

}  // namespace modelare
