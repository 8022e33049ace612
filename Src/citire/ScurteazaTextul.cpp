/*
 * Cuts UTF-8 text to a byte limit.
 */
#include "citire/ScurteazaTextul.hpp"

namespace citire {

std::string ScurteazaTextul(std::string_view text, std::size_t n) {
    if (text.size() <= n) return std::string(text);
    std::size_t taietura = n;
    while (taietura > 0 && (static_cast<unsigned char>(text[taietura]) & 0xC0) == 0x80) --taietura;
    // The ellipsis is added beyond n, so the result can exceed it.
    return std::string(text.substr(0, taietura)) + "…";
}

}  // namespace citire
