#pragma once
#include "modelare/motor/Operatie.hpp"

namespace modelare {

// After a wall, a slab or a thickness change was made: when the element came out thicker or thinner than asked
// (a composite of the tool decides it), says so in `atentie`. Never fails.
void VerificaGrosimea(Operatie& operatie);

}  // namespace modelare
