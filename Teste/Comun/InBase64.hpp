#pragma once
// Bytes as standard Base64 with padding, as the service sends pictures: the tests' own encoder, so that what
// the add-on decodes is checked against a second implementation.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace teste {

inline std::string InBase64(const std::string& octeti) {
    const char alfabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < octeti.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, octeti.size() - i);
        std::uint32_t bloc = 0;
        for (std::size_t k = 0; k < 3; ++k) bloc = bloc << 8 | (k < n ? static_cast<unsigned char>(octeti[i + k]) : 0u);
        for (std::size_t k = 0; k < 4; ++k) text += k <= n ? alfabet[(bloc >> (18 - 6 * k)) & 63] : '=';
    }
    return text;
}

}  // namespace teste
