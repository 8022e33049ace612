// The host's point and line input and its own dialogs, as the program shows them.
#include <cstdio>

#include "Afisare.hpp"
#include "text/Text.hpp"

namespace program {

namespace {

// Three decimals and a semicolon between them, so 1.5 and 2 give "(1.500; 2.000)". A number too
// long for the buffer is cut, and snprintf still ends the text.
std::string Punct(double x, double y) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.3f; %.3f)", x, y);
    return text;
}

}  // namespace

void AfiseazaClicul(std::ostream& iesire, const simulata::CerereDeClic& cerere) {
    // Only a line request has a start point worth printing; for a point request the second part is
    // empty.
    iesire << "[clic] " << (cerere.fel == simulata::FelIntrare::Punct ? "punct" : "directie de la ")
           << (cerere.fel == simulata::FelIntrare::Linie ? Punct(cerere.inceput.x, cerere.inceput.y) : "") << ": \""
           << cerere.prompt << "\"\n";
    iesire << "[clic] utilizatorul ";
    // No point means Esc, and din_script separates an Esc the scenario prepared from the one given
    // when nothing was prepared.
    if (cerere.clic) {
        iesire << "face clic in " << Punct(cerere.clic->x, cerere.clic->y) << "\n";
    } else {
        iesire << "apasa Esc" << (cerere.din_script ? "" : " (niciun clic pregatit)") << "\n";
    }
}

void AfiseazaDialogulGazdei(std::ostream& iesire, const simulata::DialogGazdeiAratat& dialog) {
    iesire << "[dialog] al gazdei \"" << platforma::Utf8DinUtf16(dialog.dialog.titlu) << "\": \""
           << platforma::Utf8DinUtf16(dialog.dialog.text) << "\" -> ";
    if (dialog.apasat) {
        iesire << "apasat \"" << platforma::Utf8DinUtf16(*dialog.apasat) << "\"\n";
    } else {
        iesire << "neraspuns la timp\n";
    }
}

}  // namespace program
