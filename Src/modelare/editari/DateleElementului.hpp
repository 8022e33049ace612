#pragma once
// Changes to one existing element's data, not its geometry: its classification ("clasificare"), a zone's name
// and number ("zona"), one property value ("proprietate"). Main thread.
#include <string>

#include <rapidjson/document.h>

#include "modelare/motor/Operatie.hpp"

namespace modelare {

std::string PregatesteClasificare(const rapidjson::Value& intrare, Operatie& operatie);
std::string PregatesteZona(const rapidjson::Value& intrare, Operatie& operatie);
std::string PregatesteProprietate(const rapidjson::Value& intrare, Operatie& operatie);

// "" when the element changed, else the operation's error.
std::string ExecutaClasificare(Operatie& operatie);
std::string ExecutaZona(Operatie& operatie);
std::string ExecutaProprietate(Operatie& operatie);

}  // namespace modelare
