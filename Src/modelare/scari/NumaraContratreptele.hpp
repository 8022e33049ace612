#pragma once
// How many risers a flight fitted to its given line gets: the count asked for, else the line's length over the
// going asked for, else the count (2 to 200) whose risers and treads break the Stair tool's enforced rules least
// and whose step 2h + b comes nearest to 0.63 m. The count, the riser height and the going go into the stair's
// record, marked as set. Main thread.
#include "Api/Element.hpp"
#include "modelare/scari/ParametriScara.hpp"

namespace modelare {

void NumaraContratreptele(const ParametriScara& p, API_Element& scara);

}  // namespace modelare
