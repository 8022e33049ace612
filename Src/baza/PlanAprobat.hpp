#pragma once
// The plan the user approved in advance, within whose limits the assistant may change the model. Main thread.
// The change engine's own state, kept here below the subsystems because the menu, the project events and the
// commands that open another project stop it too, and the engine itself uses those subsystems.
#include <string>

namespace modelare {

// The active plan's one-line status, "" when no plan is active.
std::string RezumaPlanulActiv();

// Stops the active plan; true when one was active.
bool OprestePlanul();

}  // namespace modelare
