#pragma once
// Writers of one member of the object the caller opened: the key as a JSON string, then the value. Each value
// has one writer of its own (comenzi::ScrieValoare*), which the member writers and the reply builder share.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Api/GS/UniString.hpp"
#include "json/ScriitorJson.hpp"

namespace comenzi {

// The integer in decimal.
void ScrieCheieIntreg(comenzi::Scriitor& scriitor, std::string_view cheie, std::int32_t valoare);

// x rounded half away from zero to n decimals. A NaN or an infinity is written as null, so the reply stays
// valid JSON.
void ScrieCheieRotunjit(comenzi::Scriitor& scriitor, std::string_view cheie, double x, int n);

// x rounded as ScrieCheieRotunjit rounds it, to 4 decimals.
void ScrieCheieNumar(comenzi::Scriitor& scriitor, std::string_view cheie, double x);

// true or false.
void ScrieCheieBool(comenzi::Scriitor& scriitor, std::string_view cheie, bool valoare);

// The bytes of the value as a JSON string: quotes, backslash and control characters escaped, every other
// byte (UTF-8 included) as it is.
void ScrieCheieText(comenzi::Scriitor& scriitor, std::string_view cheie, std::string_view valoare);

// The host string in UTF-8, as ScrieCheieText.
void ScrieCheieUniString(comenzi::Scriitor& scriitor, std::string_view cheie, const GS::UniString& valoare);

// An array of the texts in order, each as ScrieCheieText writes it; [] for none.
void ScrieCheieListaDeTexte(comenzi::Scriitor& scriitor, std::string_view cheie, const std::vector<std::string>& texte);

// The key alone, for a value that follows it.
void ScrieCheia(Scriitor& scriitor, std::string_view cheie);

// The values of the writers above, for a member whose key is written or for an element of an array.
void ScrieValoareRotunjita(Scriitor& scriitor, double x, int n);
void ScrieValoareNumar(Scriitor& scriitor, double x);

// The longest text RapidJSON is given in one call. Its writer counts a string in 32 bits and reserves six
// output bytes per input byte in that count, which overflows past about 682 MiB; a longer text is escaped
// piece by piece.
inline constexpr std::size_t kBucataText = std::size_t{1} << 26;

// Writes `text` whole as one JSON string value, escaped in pieces of at most `bucata` bytes. The add-on's one
// JSON string escaper: every key and text value goes through RapidJSON's, and a long one through this.
void ScrieValoareText(Scriitor& scriitor, std::string_view text, std::size_t bucata = kBucataText);

}  // namespace comenzi
