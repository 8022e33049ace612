#pragma once
// The order of the add-on's dotted versions (0.9.59 < 0.9.60 < 0.10 < 1).
#include <string_view>

namespace legatura {

// True when version `a` is lower than `b`. Components are separated by '.', read as decimal numbers in
// which a character that is not a digit counts as 0 (9a is worth 90); a missing component is 0, so 0.9.59
// and 0.9.59.0 are equal.
bool VersiuneMaiMica(std::string_view a, std::string_view b);

}  // namespace legatura
