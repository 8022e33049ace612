#pragma once
// Values as the add-on's user texts write them: yes and no in Romanian, numbers with a decimal comma.
#include <string>

namespace setari {

// "da" or "nu".
std::string FormateazaDaNu(bool valoare);

// `valoare` with `zecimale` decimals ("%.*f") and every "." made ","; no grouping of thousands, a negative value
// that shows as zero keeps its sign ("-0,00"). At most 47 characters: a longer result is cut there.
std::string FormateazaNumarul(double valoare, int zecimale);

}  // namespace setari
