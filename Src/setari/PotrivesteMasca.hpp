#pragma once
// A name against a mask of the user's or the assistant's: "*" stands for any run of characters (none too), "?"
// for exactly one, every other character for itself; the whole name must be covered. Letter case is ignored.
#include "GS/UniString.hpp"

namespace setari {

bool PotrivesteMasca(const GS::UniString& masca, const GS::UniString& text);

}  // namespace setari
