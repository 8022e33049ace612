#include "baza/Utf8DinUniString.hpp"

std::string Utf8DinUniString(const GS::UniString& text) { return text.InUtf8(); }
