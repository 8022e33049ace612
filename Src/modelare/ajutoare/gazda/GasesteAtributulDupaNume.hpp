#pragma once
// An attribute an operation names by its name: the look-up by name over the host's list (the exact name first);
// a name only the look-alikes answer to is refused with them named. Main thread.
#include <string>

#include "Api/Atribute.hpp"
#include "modelare/motor/Operatie.hpp"

namespace modelare {

// The attribute of `tip` named `nume`, as the entry wrote it under `cheie` (read as a name): its index goes in
// `index_atribut` and its name as the project spells it, as a dialog quotes it (NumeInDialog), in `nume_atribut`;
// "". Else the text that asks for the name (`nume` empty), or that
// says it is missing and names the list of exact names (`cheie_lista`); `eticheta` names the attribute in that text.
std::string GasesteAtributulDupaNume(const std::string& nume, Operatie& operatie, API_AttrTypeID tip,
                                     const char* cheie, const char* eticheta, const char* cheie_lista);

}  // namespace modelare
