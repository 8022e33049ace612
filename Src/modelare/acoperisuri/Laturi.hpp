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

// The most entries each list may hold, counted before any is read, whatever the roof: a roof with no edges to bound
// them (a single-plane one) still has a request's lists refused at once rather than read and described entry by entry.
inline constexpr std::size_t kCelMulteLaturiCerute = 2000;

// One list of edges as read, before a roof bounds it: its items counted, and the refusal of the first bad one.
struct ListaDeLaturi {
    std::size_t intrari = 0;
    std::string refuz;
};

// `laturi` and `frontoane` as read, none counted against a roof: the requests of `laturi`, then those of
// `frontoane`, each in the order given.
struct LaturiCerute {
    ListaDeLaturi laturi, frontoane;
    std::vector<CerereLatura> cereri;
};

// Reads both lists whole, each with its own refusal ("`laturi` are cel mult 2000 de intrări" before any entry of a
// longer one).
LaturiCerute CitesteLaturileCerute(const rapidjson::Value& operatie);

// The requests for a roof of `laturi_acoperis` edges, appended to `cereri`: "" when valid, else the first refusal,
// each list in turn: more entries than the roof has edges (counted before any entry), then a bad entry.
std::string LimiteazaLaturile(const LaturiCerute& cerute, std::size_t laturi_acoperis, std::vector<CerereLatura>& cereri);

// Both, for a roof whose edges are known as the operation is read.
std::string CitesteLaturile(const rapidjson::Value& operatie, std::size_t laturi_acoperis,
                            std::vector<CerereLatura>& cereri);

// "latura 2: fronton; latura de est: pantă 45,00°, streașină 0,60 m".
std::string DescrieLaturile(const std::vector<CerereLatura>& cereri);

}  // namespace modelare
