#pragma once
// The change engine's guard against exceptions: the batch's operations run inside the host's undo step, and
// an exception must never unwind through the host's call.
#include <functional>
#include <string>

#include "modelare/motor/Operatie.hpp"

namespace modelare {

// Runs `pas`, a step of the operation, and gives its text back. An exception stops there: it is logged and
// reported to the service as the commands' other internal errors ("modifica." and the operation's type), and
// comes back as "eroare internă: " and its whole message.
std::string RuleazaPazit(const Operatie& operatie, const std::function<std::string()>& pas);

// The same for what follows an operation that was made (the thickness check, the layer and the status): it
// cannot undo the operation, so an internal error there becomes a warning of the operation.
void RuleazaPazitDupa(Operatie& operatie, const std::function<void()>& pas);

// Appends a warning to the operation's, "; " between two.
void AdaugaAtentie(Operatie& operatie, const std::string& text);

}  // namespace modelare
