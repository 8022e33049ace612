#pragma once
// Upper case byte by byte, as the C library's single-byte conversion does in the default locale: only the ASCII
// letters change, every byte of a multi-byte UTF-8 character stays as it is. For host keys and format names,
// which are ASCII, compared whole.
#include <string>
#include <string_view>

namespace modelare {

std::string TreceInMajuscule(std::string_view text);

}  // namespace modelare
