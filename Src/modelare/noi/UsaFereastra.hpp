#pragma once
// A new door or window in a straight wall ("usa", "fereastra"). Its run is the creation from the tool's
// defaults (ElementNou.hpp). Main thread.
#include <string>

#include <rapidjson/document.h>

#include "modelare/motor/Operatie.hpp"

namespace modelare {

// One preparation for both, told apart by `tip`.
std::string PregatesteUsaFereastra(const rapidjson::Value& intrare, Operatie& operatie);
std::string PregatesteUsa(const rapidjson::Value& intrare, Operatie& operatie);
std::string PregatesteFereastra(const rapidjson::Value& intrare, Operatie& operatie);

}  // namespace modelare
