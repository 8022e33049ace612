#include "text/Text.hpp"

namespace platforma {

std::string TaieUtf8(std::string_view text, std::size_t max_octeti) {
    if (text.size() <= max_octeti) return std::string(text);
    std::size_t capat = max_octeti;
    // Step back over continuation bytes (10xxxxxx) to the start of the sequence that the cut falls into.
    while (capat > 0 && (static_cast<unsigned char>(text[capat]) & 0xC0) == 0x80) --capat;
    return std::string(text.substr(0, capat));
}

TextLat TaieUtf16(std::u16string_view text, std::size_t max_unitati) {
    if (text.size() <= max_unitati) return TextLat(text);
    std::size_t capat = max_unitati;
    // A low surrogate right after the cut means the cut falls inside a pair: leave the high half out too.
    if (capat > 0 && text[capat] >= 0xDC00 && text[capat] <= 0xDFFF && text[capat - 1] >= 0xD800 &&
        text[capat - 1] <= 0xDBFF)
        --capat;
    return TextLat(text.substr(0, capat));
}

}  // namespace platforma
