#pragma once
// The usage file beside the add-on file (add-on path + ".folosit"): which host major versions loaded this
// very file, and when. An update is built for one host version, so it is not installed by itself while
// another host version used the same file within the last 45 days. Connection thread; never fails loudly.
#include <cstdint>
#include <map>

#include "text/Text.hpp"

namespace legatura {

// How long a use counts: 45 days.
inline constexpr std::int64_t kFereastraFolosirii = 3888000;

// Add-on path + ".folosit"; "" when the add-on's path cannot be found.
platforma::TextLat AflaCaleaFolosit();

// Host major version -> Unix time of its last use; empty when there is no file or it cannot be read. The
// text is read as whitespace-separated pairs up to the first that is not two integers; a pair with a value
// of 0 or below is skipped, and a later pair of a version replaces an earlier one.
std::map<std::int32_t, std::int64_t> CitesteFolosit();

// Notes that this host version uses the file now, rewriting the whole file in ascending order of version.
// Nothing for a version of 0 or below.
void InregistreazaFolosirea(int versiune_archicad);

// The highest other host version that used the file within the window (a time in the future counts as
// recent); 0 when none.
int AltaVersiuneFolosesteFisierul(int versiune_archicad);

}  // namespace legatura
