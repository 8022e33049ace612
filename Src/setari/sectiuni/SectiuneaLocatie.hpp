#pragma once
// The section "locatie": the project's place on Earth and the moment its sun is placed for.
#include <string>

#include <rapidjson/document.h>

#include "Api/Geolocatie.hpp"

namespace setari {

// The host's place record as it gave it, with the requested values written over it.
struct SchimbareLocatie {
    API_ProjectPlace loc{};
};

// The checks the propose and apply steps share: reads the host's place, writes the request over it and
// appends its pieces to `descriere`. "" or the refusal.
std::string PregatesteLocatie(const rapidjson::Value& op, SchimbareLocatie& schimbare, std::string& descriere);

}  // namespace setari
