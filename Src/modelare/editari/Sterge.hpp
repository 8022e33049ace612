#pragma once
// Deleting one existing element ("sterge"). Main thread.
#include <string>

#include <rapidjson/document.h>

#include "modelare/motor/Operatie.hpp"

namespace modelare {

// Describes the deletion of the element named by `guid`; refuses only an element the model lacks.
std::string PregatesteSterge(const rapidjson::Value& intrare, Operatie& operatie);

// Asks the host to delete the element.
std::string ExecutaSterge(Operatie& operatie);

}  // namespace modelare
