#pragma once
// The existing element an edit acts on, named by the entry's `guid`. Main thread; changes nothing.
#include <string>

#include <rapidjson/document.h>

#include "Api/Element.hpp"
#include "modelare/motor/Operatie.hpp"

namespace modelare {

// Reads the element from the host into `element` and keeps its GUID and story in the operation; "" when it is
// there, else the Romanian error text.
std::string CitesteElementulVizat(const rapidjson::Value& intrare, Operatie& operatie, API_Element& element);

}  // namespace modelare
