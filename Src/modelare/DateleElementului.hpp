#pragma once
// Changes to one existing element's data, not its geometry: its classification ("clasificare"), a zone's name
// and number ("zona"), one property value ("proprietate"). Main thread.
#include <string>

#include <rapidjson/document.h>

#include "Element.hpp"
#include "modelare/Operatie.hpp"

namespace modelare {

std::string PregatesteClasificare(const API_Element& element, const rapidjson::Value& intrare, Operatie& operatie);
std::string PregatesteZona(const API_Element& element, const rapidjson::Value& intrare, Operatie& operatie);
std::string PregatesteProprietate(const API_Element& element, const rapidjson::Value& intrare, Operatie& operatie);

// "" when the element changed, else the operation's error.
std::string ExecutaClasificare(const Operatie& operatie);
std::string ExecutaZona(const Operatie& operatie);
std::string ExecutaProprietate(const Operatie& operatie);

}  // namespace modelare
