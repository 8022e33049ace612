#pragma once
// The one place where a path text of the platform layer becomes a POSIX path and back: UTF-8 bytes,
// with every '\' turned into '/'.
#include <string>

#include "text/Text.hpp"

namespace platforma::posix {

std::string CaleNativa(const TextLat& cale);
TextLat CaleDinNativa(const std::string& cale);

}  // namespace platforma::posix
