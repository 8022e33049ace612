#pragma once
// The edge requests applied to a multi-plane roof of the model: the edges are numbered along its pivot polygon
// as the host gives it, and face the side of their outward normal; the matching edges' records change, and the
// walls under edges made gables follow the roof (PeretiiDeSubFrontoane.hpp). Main thread, inside an undo step.
#include <string>
#include <vector>

#include "Api/Element.hpp"
#include "modelare/acoperisuri/Laturi.hpp"
#include "modelare/acoperisuri/PeretiiDeSubFrontoane.hpp"

namespace modelare {

// "" when the roof took the requests, else why not (the roof then stays as it was); `pereti` tells what became of
// the walls under new gables.
std::string AplicaLaturile(const API_Guid& acoperis, const std::vector<CerereLatura>& cereri,
                           PeretiiSubFrontoane& pereti);

}  // namespace modelare
