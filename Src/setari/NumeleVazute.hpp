#pragma once
// The names and descriptions a settings operation gives, checked as names the user reads (json/NumeVazut.hpp).
#include <string>

#include <rapidjson/document.h>

namespace setari {

// comenzi::VerificaNumeleVazut on every text of the operation that becomes a name or a description (the members
// `nume`, `nume_nou`, `tipar`, `descriere`, `eticheta`, `grup`), at any depth, in the order written: "" or the
// first refusal.
std::string VerificaNumeleVazute(const rapidjson::Value& operatie);

}  // namespace setari
