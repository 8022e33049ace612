#pragma once
// A story's new level checked against the story below it: the stories above move with the story, so only the one
// below changes its height, which must keep the least a story has (LimiteEtaj.hpp), else the project does not save.
#include <string>
#include <vector>

#include "setari/EtajeleProiectului.hpp"

namespace setari {

// "" when story `index` may stand at `cota` among `etaje` (as read); else "`cota` ar lăsa etajul 0 „Parter” mai jos
// de 0,01 m" (a level under the story below is refused so too).
std::string RefuzulCoteiEtajului(const std::vector<EtajCitit>& etaje, short index, double cota);

}  // namespace setari
