#pragma once
// The stand-in host with the add-on loaded and the sample house open, for the benchmarks: the commands they
// time read a real model.
#include <string>

#include "Simulata/Gazda/Gazda.hpp"

namespace bench {

// Loads the add-on into `gazda` and opens the sample house; the error, or "" when both went well.
std::string PornesteCuCasa(simulata::Gazda& gazda);

// Unloads the add-on and says what it did against the host's rules (a host call from a wrong thread, a
// host block not released), "" when nothing: a timing of a path that breaks them would mislead.
std::string DescarcaSiVerifica(simulata::Gazda& gazda);

}  // namespace bench
