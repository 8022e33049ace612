#pragma once
// The stand-in host's model of one open project: what the project file holds and what the host's
// operations read and change. Plain values, so that an undo step can keep a copy of the state before it.
#include <map>
#include <string>
#include <vector>

#include "GS/Guid.hpp"
#include "GS/UniString.hpp"

namespace simulata {

struct Etaj {
    short index = 0;
    double nivel = 0.0;  // metres above the project zero
    GS::UniString nume;
};

struct Model {
    std::vector<Etaj> etaje;  // ordered by index, lowest first
    short etaj_curent = 0;
};

}  // namespace simulata
