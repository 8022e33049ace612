#pragma once
// The section "calcul_zone": how the project calculates zone areas.
#include <string>

#include <rapidjson/document.h>

#include "Api/Preferinte.hpp"

namespace setari {

// The host's zone rules as it gave them, with the requested values written over them.
struct SchimbareCalculZone {
    API_ZonePrefs zone{};
};

// The checks the propose and apply steps share: reads the host's zone rules, writes the request over them and
// appends its pieces to `descriere`. "" or the refusal.
std::string PregatesteCalculZone(const rapidjson::Value& op, SchimbareCalculZone& schimbare, std::string& descriere);

}  // namespace setari
