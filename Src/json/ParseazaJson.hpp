#pragma once
// Parsing JSON that comes from outside the add-on (service commands, page calls, transfer files): without
// recursion, and with limits on size and nesting, so that no input can exhaust the stack or the memory.
// Every number is the one its digits name (an integer stays whole, any other is the nearest double, ±infinity
// beyond the range of a double), and by default every text is valid UTF-8, so a text read here can be
// written into a reply or the log as it is.
#include <cstddef>
#include <string_view>

#include <rapidjson/document.h>

namespace comenzi {

inline constexpr std::size_t kMarimeMaximaJson = 64u * 1024u * 1024u;
inline constexpr unsigned kAdancimeMaximaJson = 256;

enum class TexteJson {
    Utf8,         // every string and key, its escapes decoded, must be valid UTF-8
    OriceOcteti,  // strings may hold any bytes: only to see what can be answered to a faulty text
};

// True when `text` is one well-formed JSON value within the limits (at most `marime_maxima` bytes, nested at most
// kAdancimeMaximaJson deep), its texts as `texte` asks; the document then holds it.
bool ParseazaJson(std::string_view text, rapidjson::Document& document, TexteJson texte = TexteJson::Utf8,
                  std::size_t marime_maxima = kMarimeMaximaJson);

}  // namespace comenzi
