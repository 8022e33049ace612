#pragma once
// The library part the assistant names for a placement (by the unique id or the exact name "biblioteca" gave
// it), as the host's record and a type key. Main thread.
#include <string>
#include <string_view>

#include "Api/Biblioteca.hpp"

namespace citire {

inline constexpr std::size_t kMaximOctetiId = 127;
inline constexpr std::size_t kMaximUnitatiNume = 255;

// Fills `obiect` (zeroed first, its file location already given back) and `tip` ("obiect", "lampa", "usa",
// "fereastra" or "luminator"), or tells why the part cannot be placed: "" on success, else the sentence for
// the assistant. Throws comenzi::Eroare only when it must rebuild the library index and the host gives no
// number of parts.
std::string GasesteObiectulDePlasat(std::string_view obiect_cerut, API_LibPart& obiect, std::string& tip);

// The part's own unique id as the host filled it ("{main}-{revision}"), read to its first zero.
std::string IdulPiesei(const API_LibPart& obiect);

}  // namespace citire
