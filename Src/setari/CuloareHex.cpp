/*
 * Turns six hexadecimal digits into three channels from 0 to 1 and back. A colour that was read is
 * written again with the same digits, in upper case and with the "#".
 */
#include "setari/CuloareHex.hpp"

#include <cmath>
#include <cstdio>

namespace setari {

namespace {

int CifraHex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The channel as a number from 0 to 255.
int Canal(double c) {
    // Comparisons with a NaN are false, so the negation catches it here; as `c >= 1.0` the test
    // would let it fall to the next line and come out as 0.
    if (!(c < 1.0)) c = 1.0;  // a NaN too
    if (!(c > 0.0)) c = 0.0;
    return static_cast<int>(std::round(c * 255.0));
}

}  // namespace

bool CitesteCuloareaHex(std::string_view text, Culoare& culoare) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6) return false;
    int canale[3];
    for (int i = 0; i < 3; ++i) {
        const int mare = CifraHex(text[2 * i]);
        const int mica = CifraHex(text[2 * i + 1]);
        if (mare < 0 || mica < 0) return false;
        // "8F" gives 8 * 16 + 15 = 143.
        canale[i] = mare * 16 + mica;
    }
    culoare = {canale[0] / 255.0, canale[1] / 255.0, canale[2] / 255.0};
    return true;
}

std::string FormateazaCuloareaHex(const Culoare& culoare) {
    // Seven characters and the closing zero: Canal keeps each number within two digits.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", static_cast<unsigned>(Canal(culoare.rosu)),
                  static_cast<unsigned>(Canal(culoare.verde)), static_cast<unsigned>(Canal(culoare.albastru)));
    return text;
}

}  // namespace setari
