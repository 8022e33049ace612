#pragma once
// The pen of the project's pen set nearest to a colour and a line width, chosen once per batch and pair.
// Main thread.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace surse {

// Red, green and blue as fractions of 1.
struct CuloarePdf {
    double r = 0.0, g = 0.0, b = 0.0;
};

struct CreionPdf {
    short index = 0;
    CuloarePdf culoare;
    double latime_mm = 0.0;
};

// The pens of the set in effect on the model, read on first use, and the choices made: made new for every batch.
struct PaletaPdf {
    std::vector<CreionPdf> creioane;
    std::map<std::string, short> alese;  // "colour|width in hundredths of a mm" to pen
};

// "#RRGGBB" as fractions of 1; any other text is black.
CuloarePdf CitesteCuloareaPdf(std::string_view culoare);

// The pen nearest in colour; with a width above 0, among the pens within 0.004 of that distance, the one whose
// width is nearest. Pen 1 while the project gives no pens.
short AlegeCreionul(PaletaPdf& paleta, const std::string& culoare, double latime_mm);

// The cache key of a colour and a width: the colour text, "|", the width in hundredths of a millimetre rounded
// half up.
std::string CheiaCreionului(const std::string& culoare, double latime_mm);

}  // namespace surse
