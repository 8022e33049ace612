#pragma once
// A new straight wall ("perete") from the Wall tool's settings: only its line, and the thickness and height
// when given. Main thread.
#include <string>

#include <rapidjson/document.h>

#include "modelare/motor/Operatie.hpp"

namespace modelare {

// Reads and checks the entry and writes the sentence; changes nothing.
std::string PregatestePerete(const rapidjson::Value& operatie, Operatie& o);

// Makes the wall; "" and its GUID in `o.guid`, else the error text.
std::string ExecutaPerete(Operatie& o);

}  // namespace modelare
