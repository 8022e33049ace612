#pragma once
// A file name without a short extension, as the files saved for people and for the service name them.
#include <string>
#include <string_view>

namespace fisiere {

// The text cut at its last '.' when at most three bytes follow it ("casa.pln" → "casa", "a." → "a", ".ab" →
// ""); unchanged when there is no dot or more follows ("v1.12345"). Bytes of the UTF-8 text are counted.
std::string TaieExtensiaScurta(std::string_view text);

}  // namespace fisiere
