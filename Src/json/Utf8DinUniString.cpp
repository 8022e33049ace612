/*
 * Converts text between host strings and UTF-8; without a zero byte, find gives npos and substr
 * keeps everything.
 */
#include "json/Utf8DinUniString.hpp"

namespace comenzi {

std::string Utf8DinUniString(const GS::UniString& text) { return text.InUtf8(); }

GS::UniString UniStringDinUtf8(std::string_view text) {
    return GS::UniString::DinUtf8(text.substr(0, text.find('\0')));
}

}  // namespace comenzi
