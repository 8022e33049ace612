/*
 * Turns a stored attribute name into text to show: the single control character is replaced first,
 * then, for dialogs, hidden characters are written out.
 */
#include "setari/atribute/NumeDeAfisat.hpp"

#include "json/NumeVazut.hpp"
#include "json/Utf8DinUniString.hpp"

namespace setari {

bool EsteNumeleStratuluiGazdei(const GS::UniString& nume) {
    // The length is tested first, so an empty name never reaches `[0]`.
    return nume.GetLength() == 1 && nume.Unitati()[0] < u' ';
}

std::string NumeDeAfisat(const GS::UniString& nume) {
    return comenzi::Utf8DinUniString(EsteNumeleStratuluiGazdei(nume) ? GS::UniString(kNumeleStratuluiGazdei) : nume);
}

std::string NumeInDialog(const GS::UniString& nume) { return comenzi::ArataCaractereleAscunse(NumeDeAfisat(nume)); }

}  // namespace setari
