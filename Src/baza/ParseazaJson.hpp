#pragma once
// Parsing JSON that comes from outside the add-on (service commands, page calls, transfer files): without
// recursion, and with limits on size and nesting, so that no input can exhaust the stack or the memory.
// Every number is the one its digits name (an integer stays whole, any other is the nearest double, ±infinity
// beyond the range of a double).
#include <cstddef>
#include <string_view>

#include <rapidjson/document.h>

namespace comenzi {

inline constexpr std::size_t kMarimeMaximaJson = 64u * 1024u * 1024u;
inline constexpr unsigned kAdancimeMaximaJson = 256;

// True when `text` is one well-formed JSON value within the limits; the document then holds it.
bool ParseazaJson(std::string_view text, rapidjson::Document& document);

}  // namespace comenzi
