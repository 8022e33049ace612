#pragma once
// Host strings into the UTF-8 of every JSON text: the whole string, zero units included; an unpaired
// surrogate becomes U+FFFD.
#include <string>
#include <string_view>

#include "Api/GS/UniString.hpp"

namespace comenzi {

std::string Utf8DinUniString(const GS::UniString& text);

// A UTF-8 text (up to its first zero byte) as a host string; malformed bytes as the host converts them.
GS::UniString UniStringDinUtf8(std::string_view text);

}  // namespace comenzi
