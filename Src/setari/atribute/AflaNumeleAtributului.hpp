#pragma once
// Attribute names for texts: one attribute's name, and the names of a type for an error message. Main thread.
#include <cstddef>
#include <string>

#include "Api/Atribute.hpp"

namespace setari {

// The attribute's name in UTF-8: "ARCHICAD Layer" for the host's own layer's one-character name, "" when the
// host does not give the attribute.
std::string AflaNumeleAtributului(API_AttrTypeID tip, API_AttributeIndex index);

// The names of the type in the host's order as a dialog shows them (NumeInDialog), joined by ", ", at most `maxim` of
// them: when more remain, "…" follows the last name. "" for a type without attributes.
std::string EnumeraAtributele(API_AttrTypeID tip, std::size_t maxim);

}  // namespace setari
