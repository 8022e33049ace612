#pragma once
// The two makers the plan's dimensioning draws with: a static chain through points, and a level dimension at a
// point, each with its tool's settings. Main thread, inside an undo step.
#include <string>
#include <vector>

#include "Api/Element.hpp"

namespace modelare {

// One static chain along the unit vector `directie` through `referinta`, its points sorted along it and merged
// (ParametriLant.hpp); `puncte` is taken over and left empty. "" and the new GUID in `guid` (when given), else
// the Romanian refusal.
std::string PuneLantDeCote(std::vector<API_Coord>& puncte, const API_Coord& referinta, const API_Coord& directie,
                           short etaj, API_Guid* guid = nullptr);

// One level dimension at `punct` on the story: "" and the new GUID in `guid` (when given), else the refusal.
std::string PuneCotaDeNivel(const API_Coord& punct, short etaj, API_Guid* guid = nullptr);

// The Level Dimension tool's settings at `punct` on the story, made: the host's code, the new GUID in `guid`.
GSErrCode FaCotaDeNivel(const API_Coord& punct, short etaj, API_Guid& guid);

}  // namespace modelare
