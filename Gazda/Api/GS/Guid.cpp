#include "Api/GS/Guid.hpp"

#include <cstring>

namespace GS {

namespace {

int ValoareHex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool EsteCratima(std::size_t poz) { return poz == 8 || poz == 13 || poz == 18 || poz == 23; }

}  // namespace

bool Guid::DinText(std::string_view text) {
    if (text.size() != 36) return false;
    std::array<std::uint8_t, 16> octeti{};
    std::size_t octet = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (EsteCratima(i)) {
            if (text[i] != '-') return false;
            ++i;
            continue;
        }
        const int sus = ValoareHex(text[i]);
        const int jos = ValoareHex(text[i + 1]);
        if (sus < 0 || jos < 0) return false;
        octeti[octet++] = static_cast<std::uint8_t>(sus * 16 + jos);
        i += 2;
    }
    octeti_ = octeti;
    return true;
}

std::string Guid::InText() const {
    static constexpr char kCifre[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < octeti_.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(kCifre[octeti_[i] >> 4]);
        text.push_back(kCifre[octeti_[i] & 0x0F]);
    }
    return text;
}

std::size_t GuidHash::operator()(const Guid& g) const noexcept {
    // The two halves mixed with multiplications that spread every bit over the whole word: GUIDs that differ
    // only in their last bytes (numbered ones) still land far apart, and the cost is two multiplications.
    std::uint64_t a = 0, b = 0;
    std::memcpy(&a, g.Octeti().data(), 8);
    std::memcpy(&b, g.Octeti().data() + 8, 8);
    std::uint64_t h = a ^ (b * 0x9E3779B97F4A7C15ULL);
    h ^= h >> 32;
    h *= 0xD6E8FEB86659FD93ULL;
    h ^= h >> 32;
    return static_cast<std::size_t>(h);
}

}  // namespace GS
