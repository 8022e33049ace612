#pragma once
#include <string>

namespace citire {

// "preferinte": the project's working units (the length unit and the decimals shown for lengths, areas and
// angles). Reads no parameters; throws comenzi::Eroare when the host does not give the preferences.
std::string ComandaPreferinte(const std::string& parametri);

}  // namespace citire
