#include "platforma/posix/CaleNativa.hpp"

#include <algorithm>

#include "platforma/Cai.hpp"

namespace platforma::posix {

std::string CaleNativa(const TextLat& cale) {
    std::string nativa = Utf8DinUtf16(cale);
    std::replace(nativa.begin(), nativa.end(), '\\', '/');
    return nativa;
}

}  // namespace platforma::posix

namespace platforma {

std::string CaleDeAfisat(const TextLat& cale) { return posix::CaleNativa(cale); }

}  // namespace platforma

namespace platforma::posix {

TextLat CaleDinNativa(const std::string& cale) { return Utf16DinUtf8(cale); }

}  // namespace platforma::posix
