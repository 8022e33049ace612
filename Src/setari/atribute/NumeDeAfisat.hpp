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

// The name as a dialog quotes it: NumeDeAfisat's, each character that does not show as itself written out as
// "⟨U+180B⟩". Such a name is the project's own (the add-on makes none), and the dialog that renames or deletes it
// must show it as it is, not as the plain name it looks like, nor let a direction mark turn the dialog's text.
std::string NumeInDialog(const GS::UniString& nume);

}  // namespace setari
