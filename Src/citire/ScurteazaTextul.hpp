#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace citire {

// The text when it has at most n bytes; else its first bytes up to a character boundary at or before n, then
// "…".
std::string ScurteazaTextul(std::string_view text, std::size_t n);

}  // namespace citire
