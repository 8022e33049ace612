#pragma once
// The one place where a path text of the platform layer becomes a POSIX path and back. A path text follows
// the Windows rules ('/' and '\' both separate), while a POSIX name may hold a '\' as a plain character and
// bytes that are no UTF-8. Such a byte b is kept in the text as the lone surrogate U+DC00 + b, which no UTF-8
// text gives, so every name read from disk comes back to the same bytes and none becomes a separator.
#include <string>

#include "text/Text.hpp"

namespace platforma::posix {

// UTF-8 bytes: every '\' of the text is a '/', every kept byte is itself again. A path on the drive C: lies
// under the folder KERVO_DISC_C names, when it is set: the stand-in of a Windows computer's disk.
std::string CaleNativa(const TextLat& cale);
// The text of a path or name read from the system: '\' and bytes that are no UTF-8 are kept apart.
TextLat CaleDinNativa(const std::string& cale);

}  // namespace platforma::posix
