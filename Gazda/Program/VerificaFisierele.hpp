#pragma once
// Checks the files the command line names before the add-on is loaded, so that a mistyped path or a broken
// project is told apart from a broken add-on and nothing is started for a run that cannot go on.
#include <ostream>

#include "Argumente.hpp"

namespace program {

// kReusit when the add-on, the scenario and the page can be read and the project is one the host opens;
// otherwise the exit code of the first failure (kFisierNecitit, kProiectGresit), said on `iesire`.
int VerificaFisierele(const Optiuni& optiuni, std::ostream& iesire);

}  // namespace program
