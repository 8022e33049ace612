#pragma once
// Edits of one existing element: its thickness or height ("dimensiuni"), its fill, building material or
// composite ("hasura", "material", "compozit"). Each prepare step gets the element as preparation read it and
// changes nothing; each run reads the element again and changes it with a mask of exactly the fields it sets.
// Main thread.
#include <string>

#include <rapidjson/document.h>

#include "Element.hpp"
#include "modelare/Operatie.hpp"

namespace modelare {

std::string PregatesteDimensiuni(const API_Element& element, const rapidjson::Value& intrare, Operatie& operatie);
std::string PregatesteHasuraMaterialCompozit(const API_Element& element, const rapidjson::Value& intrare,
                                             Operatie& operatie);

// "" when the element changed, else the operation's error.
std::string ExecutaDimensiuni(const Operatie& operatie);
std::string ExecutaHasuraMaterialCompozit(const Operatie& operatie);

}  // namespace modelare
