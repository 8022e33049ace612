#pragma once
#include "modelare/motor/Operatie.hpp"

namespace modelare {

// After an operation that made elements ran: gives them the layer (made when it does not exist) and the
// renovation status the operation asked for. Never fails the operation: what cannot be done is a warning.
// True when it changed the model (the layer made, or one element given it).
bool AplicaStratSiRenovare(Operatie& operatie);

// The same after an operation that ran apart from the batch's undo step: in an undo step of its own, since the
// model changes only inside one.
void AplicaStratSiRenovareSeparat(Operatie& operatie);

}  // namespace modelare
