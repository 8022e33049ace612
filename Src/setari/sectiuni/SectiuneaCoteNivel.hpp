#pragma once
// The section "cote_nivel": the project's two reference levels, a name and an elevation in metres each.
#include <string>

#include <rapidjson/document.h>

#include "Api/GS/UniString.hpp"
#include "Api/Preferinte.hpp"

namespace setari {

// The host's record of the reference levels together with the two name strings it points at, which the add-on
// owns: not copyable, so that the record never points into another one's strings.
struct SchimbareCoteNivel {
    GS::UniString nume_1;
    GS::UniString nume_2;
    API_RefLevelsPrefs cote{&nume_1, &nume_2};

    SchimbareCoteNivel() = default;
    SchimbareCoteNivel(const SchimbareCoteNivel&) = delete;
    SchimbareCoteNivel& operator=(const SchimbareCoteNivel&) = delete;
};

// Reads the host's reference levels into `schimbare`: false when the host refuses. Names the host gives in
// strings of its own are copied into the record's strings, and the record points back at them.
bool CitesteCoteleDeReferinta(SchimbareCoteNivel& schimbare);

// The checks the propose and apply steps share: reads the levels, writes the requested names and elevations
// over them and appends each level's piece to `descriere`. "" or the refusal.
std::string PregatesteCoteNivel(const rapidjson::Value& op, SchimbareCoteNivel& schimbare, std::string& descriere);

}  // namespace setari
