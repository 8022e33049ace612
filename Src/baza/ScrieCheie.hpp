#pragma once
// Writers of one member of the object the caller opened: the key as a JSON string, then the value.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "GS/UniString.hpp"
#include "baza/ScriitorJson.hpp"

// The integer in decimal.
void ScrieCheieIntreg(comenzi::Scriitor& scriitor, const char* cheie, std::int32_t valoare);

// x rounded half away from zero to n decimals. A NaN or an infinity is written as null, so the reply stays
// valid JSON.
void ScrieCheieRotunjit(comenzi::Scriitor& scriitor, const char* cheie, double x, int n);

// The bytes of the value as a JSON string: quotes, backslash and control characters escaped, every other
// byte (UTF-8 included) as it is.
void ScrieCheieText(comenzi::Scriitor& scriitor, const char* cheie, const std::string& valoare);

// The host string in UTF-8, as ScrieCheieText.
void ScrieCheieUniString(comenzi::Scriitor& scriitor, const char* cheie, const GS::UniString& valoare);

namespace comenzi {

// The longest text RapidJSON is given in one call. Its writer counts a string in 32 bits and reserves six
// output bytes per input byte in that count, which overflows past about 682 MiB; a longer text is escaped
// piece by piece.
inline constexpr std::size_t kBucataText = std::size_t{1} << 26;

// Writes `text` whole as one JSON string value, escaped in pieces of at most `bucata` bytes.
void ScrieValoareText(Scriitor& scriitor, std::string_view text, std::size_t bucata = kBucataText);

}  // namespace comenzi
