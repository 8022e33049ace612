#pragma once
// The walls under the gables of a multi-plane roof: once edges of the roof became gables, the walls standing
// under them end below the new gable triangles. They are raised above the roof's top and trimmed to the roof, so
// each fills its gable up to the roof's planes. Inside the roof change's undo step. Main thread.
#include <vector>

#include "Api/Element.hpp"

namespace modelare {

// An edge of the roof made a gable: its two ends in the plan, metres.
struct SegmentFronton {
    API_Coord a, b;
};

// The roof as read before its change: the host's box call takes its header.
struct AcoperisulCitit {
    API_Guid guid;
    short etaj = 0;
    API_Elem_Head antet;
};

// The straight walls of the story that stand under one of the gables (parallel to it within a sine of 0.02, their
// middle within their thickness + 0.6 m of its line, at least half of them within its extent), in the host's
// order of walls, each once.
std::vector<API_Guid> GasestePeretiiDeSubFrontoane(short etaj, const std::vector<SegmentFronton>& frontoane);

// Raises each wall under the gables to 0.3 m above the roof's top and trims them to the roof. The number of walls
// trimmed; 0 when none was found, or when the host would not measure the roof or trim them (the walls raised stay
// raised). Never an error: the log tells what happened.
int RidicaPeretiiDeSubFrontoane(const AcoperisulCitit& acoperis, const std::vector<SegmentFronton>& frontoane);

}  // namespace modelare
