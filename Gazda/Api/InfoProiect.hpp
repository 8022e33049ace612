#pragma once
// Project Info rows as the host lists them: each row a label users see, a key and a value.
#include <vector>

#include "Api/GS/UniString.hpp"

// Which rows a listing asks for, by the host's kind numbers.
enum API_FelRanduriInfo : int {
    API_RanduriInfoGazdei = 1,   // the host's own fields
    API_RanduriInfoProprii = 2,  // the fields the project made for itself
    API_RanduriInfoToate = 3,
    API_RanduriInfoAutotexte = 7,  // every field, then the host's other autotexts (the dates)
};

struct API_RindInfo {
    GS::UniString eticheta;
    GS::UniString cheie;
    GS::UniString valoare;
};

// The caller's list, which the host fills in its own order.
using API_RanduriInfo = std::vector<API_RindInfo>;
