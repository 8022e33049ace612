/*
 * Each input byte indexes a 256-entry table, the 6-bit values gather in an accumulator, and an
 * output byte leaves as soon as eight bits are waiting.
 */
#include "surse/harta/Base64.hpp"

#include <array>
#include <cstdint>

namespace surse {

namespace {

// Each byte's 6-bit value, or -1 outside the alphabet; made on first use and kept (main thread only).
const std::array<std::int8_t, 256>& TabelaBase64() {
    static const std::array<std::int8_t, 256> tabela = [] {
        std::array<std::int8_t, 256> t{};
        t.fill(-1);
        const char alfabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(alfabet[i])] = static_cast<std::int8_t>(i);
        return t;
    }();
    return tabela;
}

}  // namespace

std::string DecodeazaBase64(const char* text, std::size_t lungime) {
    const auto& tabela = TabelaBase64();
    std::string octeti;
    // Only a capacity hint: six characters reserve 3 bytes but decode to 4, and the string simply
    // grows.
    octeti.reserve(lungime / 4 * 3);
    std::uint32_t acumulat = 0;
    int biti = 0;
    for (std::size_t i = 0; i < lungime; ++i) {
        const std::int8_t v = tabela[static_cast<unsigned char>(text[i])];
        if (v < 0) continue;
        acumulat = ((acumulat << 6) | static_cast<std::uint32_t>(v)) & 0xFFFFFFu;
        biti += 6;
        if (biti >= 8) {
            biti -= 8;
            // For "TW" the values 19 and 22 make 1238; of its 12 bits 4 stay behind, and 1238 >> 4
            // = 77, "M".
            octeti.push_back(static_cast<char>((acumulat >> biti) & 0xFFu));
        }
    }
    return octeti;
}

}  // namespace surse
