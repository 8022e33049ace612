#pragma once
// The search for project files on the computer; runs on the connection thread, not through the dispatcher.
#include <string>

#include "baza/Rezultat.hpp"

namespace fisiere {

legatura::Rezultat ComandaFisiere(const std::string& parametri);

}  // namespace fisiere
