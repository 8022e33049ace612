#pragma once
// The edge requests of a multi-plane roof, as the roof operations take them (`laturi`, `frontoane`): an edge
// named by its number along the pivot polygon or by the side it faces, made a gable or given its own slope or
// eave. Main thread.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <rapidjson/document.h>

namespace modelare {

struct CerereLatura {
    std::int32_t numar = 0;  // 1 = the edge from the pivot polygon's first point; 0 when named by a side
    std::string latura;      // "nord", "sud", "est" or "vest"; empty when named by number
    bool fronton = false;
    bool cu_panta = false;
    bool cu_streasina = false;
    double panta = 0.0;      // degrees
    double streasina = 0.0;  // metres
};

// Appends the requests of `laturi`, then those of `frontoane`, each in the order given; "" when valid, else the
// first refusal. Each list holds at most one entry per edge of the roof (`laturi_acoperis`), counted before any
// entry is read.
std::string CitesteLaturile(const rapidjson::Value& operatie, std::size_t laturi_acoperis,
                            std::vector<CerereLatura>& cereri);

// "latura 2: fronton; latura de est: pantă 45,00°, streașină 0,60 m".
std::string DescrieLaturile(const std::vector<CerereLatura>& cereri);

}  // namespace modelare
