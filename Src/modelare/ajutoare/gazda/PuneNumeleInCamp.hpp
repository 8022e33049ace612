#pragma once
// A UTF-8 name into a fixed zero-terminated UTF-16 field of a host record: cut to the field less its terminator,
// never between the halves of a surrogate pair.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "json/Utf8DinUniString.hpp"
#include "text/Text.hpp"

namespace modelare {

template <std::size_t N>
void PuneNumeleInCamp(char16_t (&camp)[N], std::string_view nume) {
    const platforma::TextLat taiat = platforma::TaieUtf16(comenzi::UniStringDinUtf8(nume).Unitati(), N - 1);
    std::fill(std::begin(camp), std::end(camp), u'\0');
    std::copy(taiat.begin(), taiat.end(), camp);
}

}  // namespace modelare
