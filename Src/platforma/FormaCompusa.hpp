#pragma once
// The composed form of a text (Unicode's Normalization Form C): "ț" written as "t" and a combining comma below is
// the one letter "ț" again, as the user sees and types it. The system's own normalisation: the Windows API's on
// Windows, ICU on Linux.
#include <string_view>

#include "text/Text.hpp"

namespace platforma {

// The text in Normalization Form C; a text the system will not normalise comes back as it is.
TextLat FormaCompusa(std::u16string_view text);

}  // namespace platforma
