/*
 * Converts between UTF-8 and the string's UTF-16 units by delegating both directions to platforma.
 */
#include "Api/GS/UniString.hpp"

#include "text/Text.hpp"

namespace GS {

UniString UniString::DinUtf8(std::string_view text) { return UniString(platforma::Utf16DinUtf8(text)); }

std::string UniString::InUtf8() const { return platforma::Utf8DinUtf16(unitati_); }

}  // namespace GS
