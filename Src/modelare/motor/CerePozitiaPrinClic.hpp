#pragma once
// The place of an object that the user clicks: its insertion point on the floor plan of the operation's story,
// then the direction its front looks. Main thread; the host waits for both clicks inside its calls.
#include <string>

#include "modelare/motor/Operatie.hpp"

namespace modelare {

// Fills the operation's x1, y1 and (when a direction was clicked) rotire, and appends the chosen place to its
// descriere. "" when a place was clicked, else the text for its eroare_clic.
std::string CerePozitiaPrinClic(Operatie& operatie);

}  // namespace modelare
