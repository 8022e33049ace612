/*
 * Brings a text to Unicode NFC through ICU, and hands it back unchanged whenever that cannot be
 * done.
 */
#include "platforma/FormaCompusa.hpp"

#include <cstdint>
#include <limits>

#include <unicode/unorm2.h>

namespace platforma {

TextLat FormaCompusa(std::u16string_view text) {
    // ICU counts in 32-bit signed lengths. At most 715827882 units pass, and three times that,
    // 2147483646, still fits the buffer size below.
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() / 3)) return TextLat(text);
    UErrorCode stare = U_ZERO_ERROR;
    const UNormalizer2* nfc = unorm2_getNFCInstance(&stare);
    if (U_FAILURE(stare)) return TextLat(text);
    const auto lungime = static_cast<std::int32_t>(text.size());
    // Already composed, as names nearly always are: nothing to copy.
    if (unorm2_isNormalized(nfc, text.data(), lungime, &stare) && U_SUCCESS(stare)) return TextLat(text);
    // ICU functions do nothing when entered with a failed status, so an error from the check must
    // be cleared.
    stare = U_ZERO_ERROR;
    // Composition grows a text at most threefold.
    TextLat compus(text.size() * 3, u'\0');
    const std::int32_t scris =
        unorm2_normalize(nfc, text.data(), lungime, compus.data(), static_cast<std::int32_t>(compus.size()), &stare);
    if (U_FAILURE(stare)) return TextLat(text);
    compus.resize(static_cast<std::size_t>(scris));
    return compus;
}

}  // namespace platforma
