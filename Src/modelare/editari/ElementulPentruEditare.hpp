#pragma once
// The host's reference to an element for its edit call (a move, a turn): the element's selection record.
// Main thread.
#include "Api/Elemente.hpp"
#include "Api/Selectie.hpp"

namespace modelare {

// Fills `referinta` for the element of `antet` (its GUID); the host's code.
GSErrCode PregatesteElementulPentruEditare(const API_Elem_Head& antet, API_Neig& referinta);

}  // namespace modelare
