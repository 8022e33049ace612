#pragma once
// The one place where a UTF-16 text of the platform layer meets the wide strings of the Windows API: on
// Windows wchar_t is a 16-bit unit, so the same units are only seen through another type.
#include <cwchar>
#include <string>

#include "text/Text.hpp"

namespace platforma::windows {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "wchar_t is UTF-16 on Windows");

inline const wchar_t* Lat(const TextLat& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }
inline TextLat DinLat(const wchar_t* text, std::size_t lungime) {
    return TextLat(reinterpret_cast<const char16_t*>(text), lungime);
}
inline TextLat DinLat(const wchar_t* text) { return text == nullptr ? TextLat() : DinLat(text, std::wcslen(text)); }

}  // namespace platforma::windows
