// Windows-1250 by its own table: the letters of bytes 0x80 to 0xFF; below them the page is ASCII.
#include "Simulata/Atribute/PaginaDeCod.hpp"

#include <array>
#include <cstdint>
#include <map>

#include "text/Text.hpp"

namespace simulata {

namespace {

// The code point of each byte from 0x80; 0 where the page defines none.
constexpr std::array<char32_t, 128> kCp1250 = {
    0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021, 0,      0x2030, 0x0160, 0x2039, 0x015A, 0x0164,
    0x017D, 0x0179, 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0,      0x2122, 0x0161, 0x203A,
    0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9,
    0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139,
    0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1,
    0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD,
    0x0163, 0x02D9,
};

// The reverse of kCp1250, built on the first call and shared by the later ones. A byte is its
// place in the table plus 0x80: U+0160 stands at place 10, so it maps to 0x8A. Places holding 0
// are skipped, since they name no letter.
const std::map<char32_t, char>& OctetulLiterei() {
    static const std::map<char32_t, char> octeti = [] {
        std::map<char32_t, char> m;
        for (std::size_t i = 0; i < kCp1250.size(); ++i)
            if (kCp1250[i] != 0) m.emplace(kCp1250[i], static_cast<char>(0x80 + i));
        // The nearest the page has: Romanian's comma-below letters as the cedilla ones.
        m.emplace(U'\u0218', static_cast<char>(0xAA));
        // These four go one way only: U+0219 is written as 0xBA, but the table reads 0xBA back as
        // U+015F, so a text with comma-below letters does not return unchanged.
        m.emplace(U'\u0219', static_cast<char>(0xBA));
        m.emplace(U'\u021A', static_cast<char>(0xDE));
        m.emplace(U'\u021B', static_cast<char>(0xFE));
        return m;
    }();
    return octeti;
}

}  // namespace

std::string InPaginaDeCod(std::string_view utf8) {
    const std::u16string text = platforma::Utf16DinUtf8(utf8);
    std::string rezultat;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t litera = text[i];
        // A surrogate pair is joined into one code point, so that a letter outside the 16-bit
        // range gives a single "?" and not two. D83D DE00 becomes 0x10000 + 0xF400 + 0x200 =
        // 0x1F600. A half without its partner stays as it is and is not found in the map.
        if (litera >= 0xD800 && litera <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            litera = 0x10000 + ((litera - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        // ASCII has to be copied here: the map holds no letter below 0x80, so these would
        // otherwise come out as "?".
        if (litera < 0x80) {
            rezultat += static_cast<char>(litera);
            continue;
        }
        const auto gasit = OctetulLiterei().find(litera);
        rezultat += gasit != OctetulLiterei().end() ? gasit->second : '?';
    }
    return rezultat;
}

// Each byte gives exactly one UTF-16 unit, as the table's code points all fit in 16 bits and need
// no surrogates.
std::string DinPaginaDeCod(std::string_view octeti) {
    std::u16string text;
    for (const char c : octeti) {
        // Where char is signed, a byte such as 0x8A is negative; without the cast it would pass
        // the ASCII test and never reach the table.
        const auto octet = static_cast<unsigned char>(c);
        if (octet < 0x80) text += static_cast<char16_t>(octet);
        else text += kCp1250[octet - 0x80] != 0 ? static_cast<char16_t>(kCp1250[octet - 0x80]) : u'\uFFFD';
    }
    return platforma::Utf8DinUtf16(text);
}

}  // namespace simulata
