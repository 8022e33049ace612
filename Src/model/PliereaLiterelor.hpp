#pragma once
// Letter case folded fully, as Unicode folds text to compare it (its full case folding): "Straße" and "STRASSE"
// fold alike, and so do "Proﬁle" and "PROFILE", which a lower-casing of one unit at a time keeps apart. The
// add-on's own rule, from a table made from Unicode's data, alike on every system: the host folds the names it
// keeps by its own.
#include <string_view>

#include "text/Text.hpp"

namespace setari {

// The text folded code point by code point; an unpaired surrogate stays as it is.
platforma::TextLat PliazaLiterele(std::u16string_view text);

}  // namespace setari
