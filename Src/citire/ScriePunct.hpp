#pragma once
#include "baza/ScriitorJson.hpp"

// A 2D point as the JSON array [x, y], each coordinate rounded half away from zero to 3 decimals (a
// non-finite one as null).
void ScriePunct(comenzi::Scriitor& scriitor, double x, double y);
