#pragma once
// The plan the user approved in advance, within whose limits the assistant may change the model. Main thread.
#include <string>

namespace modelare {

// The active plan's one-line status, "" when no plan is active.
std::string RezumaPlanulActiv();

// Stops the active plan; true when one was active.
bool OprestePlanul();

}  // namespace modelare
