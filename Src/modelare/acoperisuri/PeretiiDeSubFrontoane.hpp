#pragma once
// The walls under the gables of a multi-plane roof: once edges of the roof became gables, the walls standing
// under them end below the new gable triangles. They are raised above the roof's top and trimmed to the roof, so
// each fills its gable up to the roof's planes. Inside the roof change's undo step. Main thread.
#include <string>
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

// What became of the walls under the gables.
struct PeretiiSubFrontoane {
    int taiati = 0;              // raised and trimmed to the roof
    GSErrCode refuz = NoError;   // the host's answer to the trim when it refused it
};

// Raises each wall under the gables to 0.3 m above the roof's top and trims them to the roof. None trimmed when
// none was found or the host would not measure the roof; when the host refuses the trim, the raised walls get
// their heights back in the same step, so none stands above the roof untrimmed. Never an error: the log tells
// what happened.
PeretiiSubFrontoane RidicaPeretiiDeSubFrontoane(const AcoperisulCitit& acoperis,
                                                const std::vector<SegmentFronton>& frontoane);

// The roof operation's warning about the walls: "" when nothing was asked of them.
std::string SpuneCeEPeretii(const PeretiiSubFrontoane& pereti);

}  // namespace modelare
