#pragma once
// Deleting one existing element ("sterge"). Main thread.
#include <string>

#include "Element.hpp"
#include "modelare/Operatie.hpp"

namespace modelare {

// Describes the deletion of the element read from the host; never refuses.
std::string PregatesteSterge(const API_Element& element, Operatie& operatie);

// Asks the host to delete the element; the host's code.
GSErrCode ExecutaSterge(const Operatie& operatie);

}  // namespace modelare
