#include "platforma/Cai.hpp"

#include <algorithm>

namespace platforma {

// Windows paths are shown as they are kept.
std::string CaleDeAfisat(const TextLat& cale) { return Utf8DinUtf16(cale); }

// Windows compares paths ignoring letter case: C:\Proiecte and c:/proiecte are one folder.
TextLat CheiaCaii(const TextLat& cale) {
    TextLat cheie = TransformaInLitereMici(cale);
    std::replace(cheie.begin(), cheie.end(), u'/', u'\\');
    return cheie;
}

}  // namespace platforma
