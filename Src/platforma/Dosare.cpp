/*
 * Passes folder walks to the file system in use and maps the callers' folder numbers to the
 * system's lookups.
 */
#include "platforma/Dosare.hpp"

#include "platforma/Sistem.hpp"
#include "platforma/SistemDeFisiere.hpp"

namespace platforma {

bool EnumeraDosarul(const TextLat& dosar, const VizitatorIntrare& vizitator) {
    return SistemulDeFisiereCurent().EnumeraDosarul(dosar, vizitator);
}

// Takes a plain int, so a number outside the enum is possible and ends in the default case as an
// empty text. For example, 2 gives the downloads folder and 9 gives "".
TextLat AflaDosarSpecial(int fel) {
    switch (fel) {
        case static_cast<int>(FelDosarSpecial::Birou): return AflaDosarCunoscut(DosarCunoscut::Birou);
        case static_cast<int>(FelDosarSpecial::Documente): return AflaDosarCunoscut(DosarCunoscut::Documente);
        case static_cast<int>(FelDosarSpecial::Descarcari): return AflaDosarCunoscut(DosarCunoscut::Descarcari);
        // Longer values are refused where the variable is read.
        case static_cast<int>(FelDosarSpecial::OneDrive): return Utf16DinUtf8(CitesteVariabilaDeMediu("OneDrive"));
        case static_cast<int>(FelDosarSpecial::DateLocale): return AflaDosarCunoscut(DosarCunoscut::DateLocale);
        case static_cast<int>(FelDosarSpecial::Temporar): return AflaDosarulTemporar();
        default: return {};
    }
}

}  // namespace platforma
