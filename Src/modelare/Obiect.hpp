#pragma once
// A new library object or lamp on a story ("obiect"). Main thread.
#include <string>

#include <rapidjson/document.h>

#include "Tipuri.hpp"
#include "modelare/Operatie.hpp"

namespace modelare {

std::string PregatesteObiect(const rapidjson::Value& intrare, Operatie& operatie);

// The host's code of the creation; 0 puts the new element's GUID in the operation.
GSErrCode CreeazaObiectul(Operatie& operatie);

}  // namespace modelare
