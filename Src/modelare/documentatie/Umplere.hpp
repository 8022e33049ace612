#pragma once
// The table operation "umplere": one 2D fill (the Fill tool's) on a story, a rectangle by two opposite corners
// or a free contour, with a fill pattern of the project when one is named. Main thread.
#include <cstdint>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "Api/Element.hpp"
#include "json/NumarDeEtaj.hpp"

namespace modelare {

struct CerereDeUmplere {
    citire::NumarDeEtaj etaj_cerut;  // the story as given
    short etaj = 0;                  // and as the project has it
    std::vector<API_Coord> contur;   // open, 3 to 400 points, in the order given
    std::string hasura;              // empty: the tool's pattern
    std::int32_t index_hasura = 0;   // found only when `hasura` is given
    std::string refuz;               // the outline's refusal, told after the story's
};

// The members as given: "" or the pattern's refusal, the outline's kept in `refuz`.
std::string CitesteCerereaDeUmplere(const rapidjson::Value& operatie, CerereDeUmplere& cerere);
// The story looked up, then the outline's refusal, then the pattern sought in the project: "" or the first refusal.
std::string RezolvaUmplerea(CerereDeUmplere& cerere);

}  // namespace modelare
