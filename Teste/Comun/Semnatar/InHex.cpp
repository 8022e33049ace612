/*
 * Spells a signature's bytes as text, high four bits first, so the byte 0xA7 becomes "a7".
 */
#include "Comun/SemnatarDeProba.hpp"

namespace teste {

std::string InHex(const platforma::SemnaturaP256& octeti) {
    static constexpr char kCifre[] = "0123456789abcdef";
    std::string hex;
    for (const auto octet : octeti) {
        hex.push_back(kCifre[octet >> 4]);
        hex.push_back(kCifre[octet & 0x0F]);
    }
    return hex;
}

}  // namespace teste
