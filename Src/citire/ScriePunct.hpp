#pragma once
#include "json/Raspuns.hpp"

namespace citire {

// A 2D point as the JSON array [x, y], the next element of the open array, each coordinate rounded half away
// from zero to 3 decimals (a non-finite one as null).
void ScriePunct(comenzi::Raspuns& lista, double x, double y);

}  // namespace citire
