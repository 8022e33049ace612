#pragma once
#include <string>

namespace citire {

// "geo": the project's geolocation as the host keeps it, with the survey point's transformation when the host
// gives it. Reads no parameters; throws comenzi::Eroare when the host does not give the geolocation.
std::string ComandaGeo(const std::string& parametri);

}  // namespace citire
