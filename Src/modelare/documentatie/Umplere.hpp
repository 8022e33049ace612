#pragma once
// The table operation "umplere": one 2D fill (the Fill tool's) on a story, a rectangle by two opposite corners
// or a free contour, with a fill pattern of the project when one is named. Main thread.
#include <cstdint>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "Api/Element.hpp"

namespace modelare {

struct CerereDeUmplere {
    short etaj = 0;
    std::vector<API_Coord> contur;  // open, 3 to 400 points, in the order given
    std::string hasura;             // empty: the tool's pattern
    std::int32_t index_hasura = 0;  // found only when `hasura` is given
};

std::string CitesteCerereaDeUmplere(const rapidjson::Value& operatie, CerereDeUmplere& cerere);

}  // namespace modelare
