/*
 * Writes a SHA-256 digest as text, two hexadecimal digits for each byte, the high half first: 0x3A
 * gives 3a.
 */
#include "platforma/Amprenta.hpp"

namespace platforma {

std::string CalculeazaAmprentaHex(std::string_view octeti) {
    Sha256 rezumat{};
    if (!CalculeazaSha256(octeti, rezumat)) return {};
    static constexpr char kCifre[] = "0123456789abcdef";
    std::string text;
    text.reserve(rezumat.size() * 2);
    for (const auto octet : rezumat) {
        text.push_back(kCifre[octet >> 4]);
        text.push_back(kCifre[octet & 0x0F]);
    }
    return text;
}

}  // namespace platforma
