#pragma once
// Moving and turning one existing element in place ("muta"). Main thread.
#include <string>

#include <rapidjson/document.h>

#include "Element.hpp"
#include "modelare/Operatie.hpp"

namespace modelare {

std::string PregatesteMuta(const API_Element& element, const rapidjson::Value& intrare, Operatie& operatie);

// "" when the element moved, else the operation's error.
std::string ExecutaMuta(const Operatie& operatie);

}  // namespace modelare
