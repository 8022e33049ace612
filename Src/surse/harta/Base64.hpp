#pragma once
// Standard Base64 (RFC 4648's alphabet) decoded leniently: every byte outside the alphabet is skipped, padding,
// line breaks and spaces included, and bits left at the end are dropped.
#include <cstddef>
#include <string>

namespace surse {

std::string DecodeazaBase64(const char* text, std::size_t lungime);

}  // namespace surse
