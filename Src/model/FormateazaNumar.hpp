#pragma once
// Numbers in the add-on's user texts: a fixed count of decimals and a decimal comma ("12,00", "-0,00"), no
// grouping of thousands. The one formatter of the modelling operations and the settings sections.
#include <string>

namespace modelare {

// `valoare` with `zecimale` decimals ("%.*f") and every "." made ","; a negative value that shows as zero keeps
// its sign. The whole number is written, however long: a number is never cut.
std::string FormateazaNumar(double valoare, int zecimale = 2);

}  // namespace modelare
