#pragma once
// The table operation "multiplica": `numar` copies of the listed elements in a row, copy i at i steps of
// (dx, dy) from them, one host edit per copy. Main thread.
#include <string>

#include <rapidjson/document.h>

#include "modelare/motor/Operatie.hpp"

namespace modelare {

std::string DescrieMultiplica(const rapidjson::Value& operatie, Schimbare& schimbare);

// Lists the copies pass by pass in `noi`; when the host refuses a pass after the first, the copies made stay
// and `atentie` says how many of them there are.
std::string ExecutaMultiplica(const rapidjson::Value& operatie, Schimbare& schimbare);

}  // namespace modelare
