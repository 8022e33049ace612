#include "legatura/VersiuneMaiMica.hpp"

#include <cstdint>
#include <limits>

namespace legatura {

namespace {

// The value of the component that begins at `poz`, and `poz` moved past it and its '.'. A value too large
// for 64 bits stays at the largest one, so that a long run of digits still reads as a big number.
std::uint64_t Componenta(std::string_view text, std::size_t& poz) {
    constexpr std::uint64_t kMaxim = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t valoare = 0;
    while (poz < text.size() && text[poz] != '.') {
        const char c = text[poz++];
        const std::uint64_t cifra = c >= '0' && c <= '9' ? static_cast<std::uint64_t>(c - '0') : 0;
        valoare = valoare > (kMaxim - cifra) / 10 ? kMaxim : valoare * 10 + cifra;
    }
    if (poz < text.size()) ++poz;  // the '.'
    return valoare;
}

}  // namespace

bool VersiuneMaiMica(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() || j < b.size()) {
        const std::uint64_t x = i < a.size() ? Componenta(a, i) : 0;
        const std::uint64_t y = j < b.size() ? Componenta(b, j) : 0;
        if (x != y) return x < y;
    }
    return false;
}

}  // namespace legatura
