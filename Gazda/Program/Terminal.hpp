#pragma once
// The interactive mode: commands read from the terminal while the host's loop keeps running.
#include "Executant.hpp"

namespace program {

// Reads lines from standard input with a prompt until end of input or `iesire`. Failed commands are
// shown and the session goes on.
void RuleazaDinTerminal(Executant& executant, std::ostream& iesire);

}  // namespace program
