#pragma once
// Running one prepared operation against the model, inside the batch's undo step (or after it, for the
// operations that open their own). Main thread.
#include <string>

#include "modelare/motor/Operatie.hpp"

namespace modelare {

// "" when it succeeded, else the Romanian error text (without the operation's number). May set `guid` (the new
// element, or the first a table operation made) and `atentie`.
std::string ExecutaOperatia(Operatie& operatie);

}  // namespace modelare
