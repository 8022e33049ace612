#pragma once
// The search for project files on the computer; runs on the connection thread, not through the dispatcher.
#include <string>

namespace fisiere {

bool ComandaFisiere(const std::string& parametri, std::string& raspuns, std::string& eroare);

}  // namespace fisiere
