#pragma once
// The palette's test switches: environment variables that count as on when they begin with "1".
#include <string>

namespace paleta {

bool ComutatorPornit(const std::string& variabila);

}  // namespace paleta
