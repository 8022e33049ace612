/*
 * Brings UTF-16 text to Unicode normalization form C through the Windows normalization calls, and
 * gives the text back unchanged when it is already in that form, too long for an int count, or
 * refused by the system.
 */
#include "platforma/FormaCompusa.hpp"

#include <windows.h>

#include <climits>

namespace platforma {

TextLat FormaCompusa(std::u16string_view text) {
    if (text.empty() || text.size() > static_cast<std::size_t>(INT_MAX)) return TextLat(text);
    const auto* sursa = reinterpret_cast<const wchar_t*>(text.data());
    const int lungime = static_cast<int>(text.size());
    if (IsNormalizedString(NormalizationC, sursa, lungime)) return TextLat(text);
    // The first call gives an estimate; a too short buffer is told and the size asked again.
    int necesar = NormalizeString(NormalizationC, sursa, lungime, nullptr, 0);
    for (int incercare = 0; incercare < 3 && necesar > 0; ++incercare) {
        TextLat compus(static_cast<std::size_t>(necesar), u'\0');
        const int scris = NormalizeString(NormalizationC, sursa, lungime, reinterpret_cast<wchar_t*>(compus.data()), necesar);
        if (scris > 0) {
            compus.resize(static_cast<std::size_t>(scris));
            return compus;
        }
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER) break;
        // A failed call returns the needed size negated: -12 makes the next try allocate 12 units.
        necesar = -scris;
    }
    return TextLat(text);
}

}  // namespace platforma
