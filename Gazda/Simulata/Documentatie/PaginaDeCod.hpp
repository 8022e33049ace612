#pragma once
// The host's 8-bit code page, Windows-1250 (Central European, with the Romanian letters of its time), in which
// it keeps the 8-bit texts of its records: a layout's own number.
#include <string>
#include <string_view>

#include "GS/UniString.hpp"

namespace simulata {

// Each character in the code page's byte; one it cannot hold (ș and ț with a comma below, a character outside
// the basic plane) becomes "?".
std::string InPaginaDeCod(const GS::UniString& text);
// The bytes up to the first zero, each as the code page reads it; a byte the page leaves undefined becomes "?".
GS::UniString DinPaginaDeCod(std::string_view octeti);

}  // namespace simulata
