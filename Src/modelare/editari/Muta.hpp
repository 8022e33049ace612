#pragma once
// Moving and turning one existing element in place ("muta"). Main thread.
#include <string>

#include <rapidjson/document.h>

#include "modelare/motor/Operatie.hpp"

namespace modelare {

std::string PregatesteMuta(const rapidjson::Value& intrare, Operatie& operatie);

// "" when the element moved, else the operation's error.
std::string ExecutaMuta(Operatie& operatie);

}  // namespace modelare
