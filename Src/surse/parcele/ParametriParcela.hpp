#pragma once
// What "parcela" is asked, read whole before the index is looked at: the number, the locality, whether and in
// which colour to mark, how many parcels to answer, and whether to build the index again.
#include <cstdint>
#include <string>

#include "surse/parcele/TexteParcele.hpp"

namespace surse {

struct ParametriParcela {
    std::string cerut;   // `numar` as given: a text, or a number's integer part
    NumarCurat curat;    // the number looked up, never empty
    std::string uat;     // `uat` normalized; "" when none is asked
    bool arata = true;   // mark and show the parcels found
    std::string culoare = "galben";  // galben, verde or rosu
    std::int32_t maxim = 20;         // 1 to 500
    bool reconstruieste = false;
};

// The parameters (JSON text), or comenzi::Eroare: "parametri invalizi pentru `parcela`", a number that would not
// show as itself (the name's sentence: it is quoted in `atentie` and the log), or the sentence for a missing number.
ParametriParcela CitesteParametriiParcelei(const std::string& parametri);

}  // namespace surse
