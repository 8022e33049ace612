#pragma once
// The search for project files on the computer; runs on the connection thread, not through the dispatcher.
// Throws comenzi::Eroare.
#include <string>

namespace fisiere {

std::string ComandaFisiere(const std::string& parametri);

}  // namespace fisiere
