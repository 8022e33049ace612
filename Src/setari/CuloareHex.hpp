#pragma once
// Colours as they travel in requests and replies: "#RRGGBB", each channel two hexadecimal digits.
#include <string>
#include <string_view>

namespace setari {

// Red, green and blue, each meant from 0 to 1.
struct Culoare {
    double rosu = 0.0;
    double verde = 0.0;
    double albastru = 0.0;
};

// True when `text` is exactly six hexadecimal digits (either case), after one optional "#": the colour is then
// written into `culoare`, each pair divided by 255. Nothing else passes: no blank, sign or "0x" among the digits.
bool CitesteCuloareaHex(std::string_view text, Culoare& culoare);

// "#RRGGBB" in upper case: each channel held to 0..1 (a NaN as 1), times 255, rounded half away from zero.
std::string FormateazaCuloareaHex(const Culoare& culoare);

}  // namespace setari
