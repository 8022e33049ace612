/*
 * Hands a host string to the host's own UTF-8 conversion.
 */
#include "baza/Utf8DinUniString.hpp"

namespace comenzi {

std::string Utf8DinUniString(const GS::UniString& text) { return text.InUtf8(); }

}  // namespace comenzi
