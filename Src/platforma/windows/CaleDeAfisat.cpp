#include "platforma/Cai.hpp"

namespace platforma {

// Windows paths are shown as they are kept.
std::string CaleDeAfisat(const TextLat& cale) { return Utf8DinUtf16(cale); }

}  // namespace platforma
