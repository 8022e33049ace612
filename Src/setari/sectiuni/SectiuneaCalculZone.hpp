#pragma once
// The section "calcul_zone": how the project calculates zone areas.
#include <cstddef>
#include <string>

#include <rapidjson/document.h>

#include "Api/Preferinte.hpp"

namespace setari {

// The most height thresholds the host keeps; `reduceri` is counted against it before a row is read.
inline constexpr std::size_t kReduceriMaxime = 4;

// The host's zone rules as it gave them, with the requested values written over them.
struct SchimbareCalculZone {
    API_ZonePrefs zone{};
};

// The checks the propose and apply steps share: reads the host's zone rules, writes the request over them and
// appends its pieces to `descriere`. "" or the refusal.
std::string PregatesteCalculZone(const rapidjson::Value& op, SchimbareCalculZone& schimbare, std::string& descriere);

}  // namespace setari
