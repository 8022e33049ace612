#pragma once
// The host's own rule for names that differ only in letter case (attributes, the layers a combination names,
// the project file's attributes): folded by the system's Unicode library, never by the add-on's text code, so
// that a name the add-on takes for free or for missing is judged by the host alone.
#include <string>
#include <string_view>

namespace simulata {

// The name in the form the host compares ignoring case: two names are the same when their folded forms are
// equal. Full case folding on Linux (ICU), so a letter outside the Basic Multilingual Plane folds too and one
// letter may fold to several ("ß" to "ss", "ﬁ" to "fi"); the system's linguistic lower-casing on Windows.
std::u16string PliazaLiterele(std::u16string_view nume);

// True when the two names are the same ignoring case, as the host folds them.
bool AcelasiNumeFaraMajuscule(std::u16string_view a, std::u16string_view b);

}  // namespace simulata
