#pragma once
// The names that mark a layer as a PDF redraw's: what the redraw draws on and where a story is parked while it is
// shown. Every part that makes, renames or empties layers knows them by these functions, so that none of them takes
// a parked story for a drawing. The host's layer names are one name in any letter case: ASCII letters compare
// ignoring case.
#include <string_view>

namespace modelare {

// The redraws' layers begin so: "KERVO-PDF <cod> - ...".
inline constexpr std::string_view kPrefixStraturiPdf = "KERVO-PDF ";

// Whether the layer's name begins with the prefix (ASCII), ASCII letters compared ignoring case, or begins so as a
// person reads it: by the names' key, so that no look-alike spelling passes a guard that keeps these names apart.
bool IncepeStratulCu(std::string_view nume, std::string_view prefix);

// A name that ends as the hiding layers' do (" - ascuns"), whatever comes before: no category draws on such a layer,
// no deletion by layer empties one and none is renamed by the add-on, so a story parked there stays the user's.
bool EsteNumeDeStratAscuns(std::string_view nume);

}  // namespace modelare
