#pragma once
// Edits of one existing element: its thickness or height ("dimensiuni"), its fill, building material or
// composite ("hasura", "material", "compozit"). Each prepare step reads the element named by `guid` and
// changes nothing; each run reads the element again and changes it with a mask of exactly the fields it sets.
// Main thread.
#include <string>

#include <rapidjson/document.h>

#include "modelare/motor/Operatie.hpp"

namespace modelare {

std::string PregatesteDimensiuni(const rapidjson::Value& intrare, Operatie& operatie);
std::string PregatesteHasura(const rapidjson::Value& intrare, Operatie& operatie);
std::string PregatesteMaterial(const rapidjson::Value& intrare, Operatie& operatie);
std::string PregatesteCompozit(const rapidjson::Value& intrare, Operatie& operatie);

// "" when the element changed, else the operation's error.
std::string ExecutaDimensiuni(Operatie& operatie);
std::string ExecutaHasura(Operatie& operatie);
std::string ExecutaMaterial(Operatie& operatie);
std::string ExecutaCompozit(Operatie& operatie);

}  // namespace modelare
