#pragma once
// The host's story command for one story, and a story index as an entry gives it. Main thread.
#include <cstdint>
#include <optional>
#include <string_view>

#include <rapidjson/document.h>

#include "Etaje.hpp"
#include "GS/UniString.hpp"
#include "modelare/ajutoare/EtajeleOperatiei.hpp"

namespace modelare {

// The command `actiune` on story `etaj` with a height, a level and a name (cut to the record's 255 units,
// never between the halves of a surrogate pair); the host's code.
GSErrCode ComandaEtajului(API_StoryCmdID actiune, short etaj, double inaltime, double cota,
                          const GS::UniString& nume = {});

// The member as a JSON integer that fits 64 bits, at that width; empty for anything else.
std::optional<std::int64_t> CitesteIndexulEtajului(const rapidjson::Value& intrare, std::string_view cheie);

// The story of that number: it is checked against the story indices at its full width before it is taken as
// one, so 65536 is no story 0. `primul` and `ultimul` are set whenever the host gives its stories.
InfoEtaj CitesteInfoEtajulNumarului(std::int64_t index);

}  // namespace modelare
