#pragma once
// Host strings into the UTF-8 of every JSON text: the whole string, zero units included; an unpaired
// surrogate becomes U+FFFD.
#include <string>

#include "GS/UniString.hpp"

namespace comenzi {

std::string Utf8DinUniString(const GS::UniString& text);

}  // namespace comenzi
