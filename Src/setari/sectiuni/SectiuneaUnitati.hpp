#pragma once
// The section "unitati": the project's working, calculation and dimension units.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include <rapidjson/document.h>

#include "Api/Preferinte.hpp"

namespace setari {

// One row of a unit table: the name the JSON gives and the host's number for it.
struct UnitateNumita {
    std::string_view nume;
    std::int32_t numar;
};

// The host's three unit records, first as the host gave them, then with the request written over them, with
// which groups the request asked for and its description.
struct SchimbareUnitati {
    API_WorkingUnitPrefs lucru{};
    API_CalcUnitPrefs calcul{};
    API_DimensionPrefs cote{};
    bool are_lucru = false;
    bool are_calcul = false;
    bool are_cote = false;
    std::string descriere;
};

// The checks the propose and apply steps share: reads the request whole, then the three records, and writes the
// request over them. "" or the refusal.
std::string PregatesteUnitati(const rapidjson::Value& op, SchimbareUnitati& schimbare);

// The host's number of the unit named exactly `nume`: false when the table has no such row.
bool NumarulUnitatii(std::span<const UnitateNumita> tabel, std::string_view nume, std::int32_t& numar);

// The name of the host's unit `numar`; "alta (<numar>)" for a unit the table does not name.
std::string NumeleUnitatii(std::span<const UnitateNumita> tabel, std::int32_t numar);

}  // namespace setari
