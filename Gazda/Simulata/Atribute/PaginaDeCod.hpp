#pragma once
// The host's default 8-bit code page (Windows-1250, Central European), as the host's string library converts to
// and from it: the texts some records keep in fixed 8-bit fields, such as a pen's description.
#include <string>
#include <string_view>

namespace simulata {

// UTF-8 to the code page: a letter the page lacks goes to its nearest (the comma-below Ș, ș, Ț, ț to the cedilla
// letters the page has), else to "?"; an invalid UTF-8 sequence to "?".
std::string InPaginaDeCod(std::string_view utf8);

// The code page to UTF-8: the five bytes the page leaves undefined become U+FFFD.
std::string DinPaginaDeCod(std::string_view octeti);

}  // namespace simulata
