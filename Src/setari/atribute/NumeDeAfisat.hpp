#pragma once
// An attribute's name as the add-on shows it. The host's own layer is stored under a single control character
// and is shown, and found, under the host's name for it.
#include <string>

#include "Api/GS/UniString.hpp"

namespace setari {

inline constexpr char16_t kNumeleStratuluiGazdei[] = u"ARCHICAD Layer";

// A name of exactly one character below U+0020: the host's own layer's.
bool EsteNumeleStratuluiGazdei(const GS::UniString& nume);

// "ARCHICAD Layer" for such a name (whatever the attribute's type), else the name in UTF-8.
std::string NumeDeAfisat(const GS::UniString& nume);

}  // namespace setari
