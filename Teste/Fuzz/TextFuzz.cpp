// The text forms on any bytes, read once as UTF-8 and once as UTF-16 (two bytes a unit). Every conversion
// gives valid text and brings valid text back as it was; a cut keeps within its length, never splits a
// character, and leaves out no more than the one character it would have split; lower-casing keeps the length
// and the surrogates, and is done once for all.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Verifica.hpp"
#include "text/Text.hpp"

namespace {

bool EsteSurogat(char16_t u) { return u >= 0xD800 && u <= 0xDFFF; }
bool EsteSurogatInalt(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool EsteSurogatJos(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }
bool EsteContinuare(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Well-formed UTF-8, decoded character by character: no overlong form, no surrogate, nothing past U+10FFFF.
bool EsteUtf8Valid(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t lungime = 0;
        char32_t cod = 0;
        char32_t minim = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            lungime = 2, cod = lead & 0x1F, minim = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            lungime = 3, cod = lead & 0x0F, minim = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            lungime = 4, cod = lead & 0x07, minim = 0x10000;
        } else {
            return false;
        }
        if (i + lungime > text.size()) return false;
        for (std::size_t k = 1; k < lungime; ++k) {
            if (!EsteContinuare(text[i + k])) return false;
            cod = (cod << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        if (cod < minim || cod > 0x10FFFF || (cod >= 0xD800 && cod <= 0xDFFF)) return false;
        i += lungime;
    }
    return true;
}

// Well-formed UTF-16: every surrogate in a pair, high then low.
bool EsteUtf16Valid(std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (EsteSurogatInalt(text[i]) && i + 1 < text.size() && EsteSurogatJos(text[i + 1])) {
            ++i;
        } else if (EsteSurogat(text[i])) {
            return false;
        }
    }
    return true;
}

// The cut lengths tried: every one for a short text; for a long one the edges and one the input picks.
std::vector<std::size_t> Lungimi(std::size_t marime, const std::uint8_t* date) {
    std::vector<std::size_t> lungimi;
    if (marime <= 64) {
        for (std::size_t n = 0; n <= marime + 1; ++n) lungimi.push_back(n);
        return lungimi;
    }
    lungimi = {0, 1, 2, 3, 4, marime / 2, marime - 1, marime, marime + 1};
    lungimi.push_back((date[0] | (date[1] << 8)) % (marime + 2));
    return lungimi;
}

void VerificaUtf8(std::string_view text, const std::uint8_t* date) {
    const bool valid = EsteUtf8Valid(text);
    const platforma::TextLat lat = platforma::Utf16DinUtf8(text);
    VERIFICA(EsteUtf16Valid(lat));
    VERIFICA(lat.size() <= text.size());
    // Bad bytes leave a mark: the replacement character.
    if (!valid) VERIFICA(lat.find(u'\uFFFD') != std::u16string::npos);
    const std::string inapoi = platforma::Utf8DinUtf16(lat);
    VERIFICA(EsteUtf8Valid(inapoi));
    if (valid) VERIFICA(inapoi == text);
    VERIFICA(platforma::Utf16DinUtf8(inapoi) == lat);

    for (const std::size_t n : Lungimi(text.size(), date)) {
        const std::string taiat = platforma::TaieUtf8(text, n);
        if (text.size() <= n) {
            VERIFICA(taiat == text);
            continue;
        }
        VERIFICA(taiat.size() <= n);
        VERIFICA(text.substr(0, taiat.size()) == taiat);
        // The cut falls before a character's first byte (stray continuation bytes at the start aside).
        VERIFICA(taiat.empty() || !EsteContinuare(text[taiat.size()]));
        if (valid) {
            VERIFICA(EsteUtf8Valid(taiat));
            VERIFICA(n - taiat.size() <= 3);  // no more than the character the cut fell into
        }
    }
}

void VerificaUtf16(std::u16string_view text, const std::uint8_t* date) {
    const bool valid = EsteUtf16Valid(text);
    const std::string ingust = platforma::Utf8DinUtf16(text);
    VERIFICA(EsteUtf8Valid(ingust));
    const platforma::TextLat inapoi = platforma::Utf16DinUtf8(ingust);
    // A pair comes back as a pair, a lone surrogate as one replacement character.
    VERIFICA(inapoi.size() == text.size());
    if (valid) VERIFICA(inapoi == text);

    for (const std::size_t n : Lungimi(text.size(), date)) {
        const platforma::TextLat taiat = platforma::TaieUtf16(text, n);
        if (text.size() <= n) {
            VERIFICA(taiat == text);
            continue;
        }
        VERIFICA(taiat.size() <= n && n - taiat.size() <= 1);
        VERIFICA(text.substr(0, taiat.size()) == taiat);
        VERIFICA(taiat.empty() || !(EsteSurogatInalt(taiat.back()) && EsteSurogatJos(text[taiat.size()])));
        if (valid) VERIFICA(EsteUtf16Valid(taiat));
    }

    const platforma::TextLat mici = platforma::TransformaInLitereMici(platforma::TextLat(text));
    VERIFICA(mici.size() == text.size());
    for (std::size_t i = 0; i < text.size(); ++i) VERIFICA(EsteSurogat(mici[i]) == EsteSurogat(text[i]));
    VERIFICA(platforma::TransformaInLitereMici(mici) == mici);
    VERIFICA(platforma::ComparaFaraMajuscule(text, mici));
    VERIFICA(platforma::ComparaFaraMajuscule(mici, text));
    if (!text.empty()) VERIFICA(!platforma::ComparaFaraMajuscule(text, text.substr(1)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* date, std::size_t marime) {
    VerificaUtf8({reinterpret_cast<const char*>(date), marime}, date);
    std::u16string unitati(marime / 2, u'\0');
    for (std::size_t i = 0; i < unitati.size(); ++i)
        unitati[i] = static_cast<char16_t>(date[2 * i] | (date[2 * i + 1] << 8));
    VerificaUtf16(unitati, date);
    return 0;
}
