#include "platforma/posix/CaleNativa.hpp"

#include <algorithm>

namespace platforma::posix {

std::string CaleNativa(const TextLat& cale) {
    std::string nativa = Utf8DinUtf16(cale);
    std::replace(nativa.begin(), nativa.end(), '\\', '/');
    return nativa;
}

TextLat CaleDinNativa(const std::string& cale) { return Utf16DinUtf8(cale); }

}  // namespace platforma::posix
