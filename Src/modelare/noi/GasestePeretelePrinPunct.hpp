#pragma once
// The straight wall under a point that the change command gives (`punct` [[x, y]] and `etaj`), for a door or a
// window placed by a point: the nearest wall of that story whose reference line passes within its thickness
// plus 5 cm of the point, between its ends.
#include <string>

#include <rapidjson/document.h>

#include "Api/Element.hpp"
#include "Api/Elemente.hpp"
#include "json/NumarDeEtaj.hpp"

namespace modelare {

// "" with the wall's GUID and the distance in metres along the wall from its start to the foot of the
// perpendicular from the point; else the point's or the story's refusal, or "pe etajul <N> niciun perete drept
// nu trece prin punctul (<x>; <y>)". Of walls at the same distance the first the host lists wins. Reads every
// wall of the project once.
std::string GasestePeretelePrinPunct(const rapidjson::Value& obiect, API_Guid& perete, double& distanta);
// The same for a point and a story read earlier, with the operation's other members: only the story's refusal
// and the one of no wall.
std::string GasestePeretelePrinPunct(const API_Coord& p, const citire::NumarDeEtaj& cerut, API_Guid& perete,
                                     double& distanta);

}  // namespace modelare
