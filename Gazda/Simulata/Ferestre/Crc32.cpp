/*
 * Computes the checksum bit by bit, with no table and no state between calls.
 */
#include "Simulata/Ferestre/Crc32.hpp"

namespace simulata {

std::uint32_t Crc32(std::string_view octeti) {
    std::uint32_t crc = 0xFFFFFFFFU;
    for (const char c : octeti) {
        crc ^= static_cast<unsigned char>(c);
        // 0U - 1U is all ones, so the polynomial enters only after a set low bit.
        for (int b = 0; b < 8; ++b) crc = (crc >> 1) ^ (0xEDB88320U & (0U - (crc & 1U)));
    }
    return ~crc;
}

}  // namespace simulata
