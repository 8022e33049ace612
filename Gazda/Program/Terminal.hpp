#pragma once
// The interactive mode: commands read from the terminal while the host's loop keeps running.
#include "Executant.hpp"

namespace program {

// Reads lines from standard input with a prompt until end of input or `iesire`. Failed commands are
// shown and the session goes on. An alert that comes with no `raspuns` queued for it asks for its button.
void RuleazaDinTerminal(Executant& executant, simulata::Gazda& gazda, std::ostream& iesire);

}  // namespace program
