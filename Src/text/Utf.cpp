// UTF-8 and UTF-16 conversions in plain code. They follow the rules of the Windows UTF-8 conversion
// without flags (every maximal invalid subpart becomes one U+FFFD), so both systems turn the same input into
// the same text.
#include "text/Text.hpp"

namespace platforma {

namespace {

constexpr char16_t kInlocuitor = 0xFFFD;

bool EsteSurogatInalt(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool EsteSurogatJos(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

void ScrieUtf8(std::string& iesire, char32_t cod) {
    if (cod < 0x80) {
        iesire.push_back(static_cast<char>(cod));
    } else if (cod < 0x800) {
        iesire.push_back(static_cast<char>(0xC0 | (cod >> 6)));
        iesire.push_back(static_cast<char>(0x80 | (cod & 0x3F)));
    } else if (cod < 0x10000) {
        iesire.push_back(static_cast<char>(0xE0 | (cod >> 12)));
        iesire.push_back(static_cast<char>(0x80 | ((cod >> 6) & 0x3F)));
        iesire.push_back(static_cast<char>(0x80 | (cod & 0x3F)));
    } else {
        iesire.push_back(static_cast<char>(0xF0 | (cod >> 18)));
        iesire.push_back(static_cast<char>(0x80 | ((cod >> 12) & 0x3F)));
        iesire.push_back(static_cast<char>(0x80 | ((cod >> 6) & 0x3F)));
        iesire.push_back(static_cast<char>(0x80 | (cod & 0x3F)));
    }
}

void ScrieUtf16(TextLat& iesire, char32_t cod) {
    if (cod < 0x10000) {
        iesire.push_back(static_cast<char16_t>(cod));
    } else {
        cod -= 0x10000;
        iesire.push_back(static_cast<char16_t>(0xD800 | (cod >> 10)));
        iesire.push_back(static_cast<char16_t>(0xDC00 | (cod & 0x3FF)));
    }
}

// The well-formed UTF-8 sequences: for a lead byte, how many bytes follow and the range the first of
// them must fall in (the later ones are always 80..BF). Overlong forms, surrogates and code points
// above U+10FFFF are excluded by these ranges.
struct FormaSecventei {
    int urmatori;
    unsigned char minim, maxim;
};

FormaSecventei FormaPentru(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return {1, 0x80, 0xBF};
    if (lead == 0xE0) return {2, 0xA0, 0xBF};
    if (lead == 0xED) return {2, 0x80, 0x9F};
    if (lead >= 0xE1 && lead <= 0xEF) return {2, 0x80, 0xBF};
    if (lead == 0xF0) return {3, 0x90, 0xBF};
    if (lead >= 0xF1 && lead <= 0xF3) return {3, 0x80, 0xBF};
    if (lead == 0xF4) return {3, 0x80, 0x8F};
    return {-1, 0, 0};
}

// The length of the well-formed sequence that begins at `i`, 0 when none does.
std::size_t SecventaValida(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) return 1;
    const FormaSecventei forma = FormaPentru(lead);
    if (forma.urmatori < 0 || text.size() - i <= static_cast<std::size_t>(forma.urmatori)) return 0;
    for (int k = 1; k <= forma.urmatori; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if (b < (k == 1 ? forma.minim : 0x80) || b > (k == 1 ? forma.maxim : 0xBF)) return 0;
    }
    return 1 + static_cast<std::size_t>(forma.urmatori);
}

}  // namespace

bool EsteUtf8Valid(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t lungime = SecventaValida(text, i);
        if (lungime == 0) return false;
        i += lungime;
    }
    return true;
}

std::string Utf8DinUtf16(std::u16string_view text) {
    std::string iesire;
    iesire.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        if (EsteSurogatInalt(u) && i + 1 < text.size() && EsteSurogatJos(text[i + 1])) {
            ScrieUtf8(iesire, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (EsteSurogatInalt(u) || EsteSurogatJos(u)) {
            ScrieUtf8(iesire, kInlocuitor);
        } else {
            ScrieUtf8(iesire, u);
        }
    }
    return iesire;
}

TextLat Utf16DinUtf8(std::string_view text) {
    TextLat iesire;
    iesire.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            iesire.push_back(lead);
            ++i;
            continue;
        }
        const FormaSecventei forma = FormaPentru(lead);
        if (forma.urmatori < 0) {
            iesire.push_back(kInlocuitor);
            ++i;
            continue;
        }
        char32_t cod = lead & (0x3F >> forma.urmatori);
        std::size_t j = i + 1;
        bool intreaga = true;
        for (int k = 0; k < forma.urmatori; ++k, ++j) {
            if (j >= text.size()) {
                intreaga = false;
                break;
            }
            const auto b = static_cast<unsigned char>(text[j]);
            const unsigned char minim = k == 0 ? forma.minim : 0x80;
            const unsigned char maxim = k == 0 ? forma.maxim : 0xBF;
            if (b < minim || b > maxim) {
                intreaga = false;
                break;
            }
            cod = (cod << 6) | (b & 0x3F);
        }
        if (intreaga) {
            ScrieUtf16(iesire, cod);
        } else {
            iesire.push_back(kInlocuitor);  // one replacement for the valid start of a broken sequence
        }
        i = j;
    }
    return iesire;
}

}  // namespace platforma
