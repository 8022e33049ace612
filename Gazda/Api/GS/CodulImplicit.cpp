// The host string library's conversions to and from its default 8-bit code page, Windows-1250.
#include <cstdint>

#include "Api/GS/UniString.hpp"

namespace GS {

namespace {

// Bytes 0x80 to 0xFF of the page as UTF-16 units; 0 for the five it leaves undefined.
constexpr std::uint16_t kPagina1250[128] = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021, 0x0000, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

char OctetulUnitatii(char16_t unitate) {
    if (unitate < 0x80) return static_cast<char>(unitate);
    switch (unitate) {  // best fit: the page has the cedilla forms only
        case u'\u0218': unitate = u'\u015E'; break;
        case u'\u0219': unitate = u'\u015F'; break;
        case u'\u021A': unitate = u'\u0162'; break;
        case u'\u021B': unitate = u'\u0163'; break;
        default: break;
    }
    for (int i = 0; i < 128; ++i)
        if (kPagina1250[i] == unitate) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

std::string UniString::ToCodulImplicit() const {
    std::string octeti;
    octeti.reserve(unitati_.size());
    for (std::size_t i = 0; i < unitati_.size(); ++i) {
        const char16_t unitate = unitati_[i];
        // A surrogate pair is one character the page lacks: one "?".
        if (unitate >= 0xD800 && unitate <= 0xDBFF && i + 1 < unitati_.size() && unitati_[i + 1] >= 0xDC00 &&
            unitati_[i + 1] <= 0xDFFF)
            ++i;
        octeti += OctetulUnitatii(unitate);
    }
    return octeti;
}

UniString UniString::DinCodulImplicit(std::string_view octeti) {
    std::u16string unitati;
    unitati.reserve(octeti.size());
    for (const char c : octeti) {
        const auto octet = static_cast<unsigned char>(c);
        const char16_t unitate = octet < 0x80 ? char16_t(octet) : char16_t(kPagina1250[octet - 0x80]);
        unitati += (octet >= 0x80 && unitate == 0) ? u'\uFFFD' : unitate;
    }
    return UniString(std::move(unitati));
}

}  // namespace GS
