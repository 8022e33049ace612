/*
 * Turns bytes into Base64 text and back, with one alphabet serving both directions. Encoding pads
 * the last group with '='; decoding does not require padding and skips characters outside the
 * alphabet.
 */
#include "Simulata/Base64.hpp"

#include <array>
#include <cstdint>

namespace simulata {

namespace {

constexpr char kAlfabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string InBase64(std::span<const unsigned char> octeti) {
    std::string text;
    // Every started group of 3 bytes takes 4 characters: 4 bytes give 8.
    text.reserve((octeti.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < octeti.size(); i += 3) {
        const std::size_t rest = octeti.size() - i;
        // Missing bytes count as 0, and the padding below marks them: the single byte 0x4D gives
        // "TQ==".
        const std::uint32_t v = (std::uint32_t{octeti[i]} << 16) | (rest > 1 ? std::uint32_t{octeti[i + 1]} << 8 : 0u) |
                                (rest > 2 ? std::uint32_t{octeti[i + 2]} : 0u);
        text += kAlfabet[(v >> 18) & 63];
        text += kAlfabet[(v >> 12) & 63];
        text += rest > 1 ? kAlfabet[(v >> 6) & 63] : '=';
        text += rest > 2 ? kAlfabet[v & 63] : '=';
    }
    return text;
}

std::vector<unsigned char> DinBase64(const std::string& text) {
    std::array<int, 256> valori{};
    valori.fill(-1);
    for (int i = 0; i < 64; ++i) valori[static_cast<unsigned char>(kAlfabet[i])] = i;
    std::vector<unsigned char> octeti;
    std::uint32_t acumulat = 0;
    int biti = 0;
    for (const char c : text) {
        const int v = valori[static_cast<unsigned char>(c)];
        if (v < 0) continue;
        acumulat = (acumulat << 6) | static_cast<std::uint32_t>(v);
        biti += 6;
        // A byte is taken as soon as 8 bits are waiting. For "TQ==", 12 bits give 0x4D and the 4
        // left over are dropped. Older bits shift out of the unsigned accumulator harmlessly.
        if (biti >= 8) {
            biti -= 8;
            octeti.push_back(static_cast<unsigned char>((acumulat >> biti) & 0xFF));
        }
    }
    return octeti;
}

}  // namespace simulata
