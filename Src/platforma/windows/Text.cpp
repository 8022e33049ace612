// Text conversions and case mapping through the system's own functions: the UTF-8 conversions without
// flags (invalid input becomes U+FFFD) and the user-interface lower-casing.
#include <windows.h>

#include <algorithm>
#include <climits>

#include "platforma/Text.hpp"

namespace platforma {

std::string Utf8DinUtf16(std::u16string_view text) {
    if (text.empty() || text.size() > INT_MAX) return {};
    const auto* sursa = reinterpret_cast<const wchar_t*>(text.data());
    const int lungime = static_cast<int>(text.size());
    const int necesar = ::WideCharToMultiByte(CP_UTF8, 0, sursa, lungime, nullptr, 0, nullptr, nullptr);
    if (necesar <= 0) return {};
    std::string iesire(static_cast<std::size_t>(necesar), '\0');
    if (::WideCharToMultiByte(CP_UTF8, 0, sursa, lungime, iesire.data(), necesar, nullptr, nullptr) != necesar) {
        return {};
    }
    return iesire;
}

TextLat Utf16DinUtf8(std::string_view text) {
    if (text.empty() || text.size() > INT_MAX) return {};
    const int lungime = static_cast<int>(text.size());
    const int necesar = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), lungime, nullptr, 0);
    if (necesar <= 0) return {};
    TextLat iesire(static_cast<std::size_t>(necesar), u'\0');
    if (::MultiByteToWideChar(CP_UTF8, 0, text.data(), lungime, reinterpret_cast<wchar_t*>(iesire.data()),
                              necesar) != necesar) {
        return {};
    }
    return iesire;
}

TextLat TransformaInLitereMici(TextLat text) {
    // The buffer is lower-cased in pieces that a DWORD count holds; the call maps unit by unit.
    for (std::size_t inceput = 0; inceput < text.size();) {
        const std::size_t bucata = std::min<std::size_t>(text.size() - inceput, MAXDWORD);
        ::CharLowerBuffW(reinterpret_cast<wchar_t*>(text.data() + inceput), static_cast<DWORD>(bucata));
        inceput += bucata;
    }
    return text;
}

// The C runtime's case-insensitive comparison folds only A to Z in the default locale and stops at the
// first zero unit; the comparison here uses the same lower-casing as TransformaInLitereMici on every unit.
bool ComparaFaraMajuscule(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    return TransformaInLitereMici(TextLat(a)) == TransformaInLitereMici(TextLat(b));
}

}  // namespace platforma
