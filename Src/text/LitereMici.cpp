// Lower-casing from a table of Unicode's simple case mapping, so the add-on folds case alike on every system,
// without a locale or a system call.
#include <algorithm>
#include <array>
#include <cstdint>

#include "text/Text.hpp"

namespace platforma {

namespace {

// The letters first..last, every `pas` units, whose lower case lies `delta` units away.
struct Runda {
    char16_t primul, ultimul;
    std::uint8_t pas;
    std::int32_t delta;
};

constexpr Runda kRunde[] = {
#include "text/LitereMiciTabel.inc"
};

char16_t LiteraMica(char16_t unitate) {
    if (unitate < u'A') return unitate;
    if (unitate <= u'Z') return static_cast<char16_t>(unitate + 32);
    if (unitate < 0xC0) return unitate;
    // The last run that starts at or before the unit.
    const auto dupa = std::upper_bound(std::begin(kRunde), std::end(kRunde), unitate,
                                       [](char16_t u, const Runda& r) { return u < r.primul; });
    if (dupa == std::begin(kRunde)) return unitate;
    const Runda& runda = *(dupa - 1);
    if (unitate > runda.ultimul || (unitate - runda.primul) % runda.pas != 0) return unitate;
    return static_cast<char16_t>(unitate + runda.delta);
}

}  // namespace

TextLat TransformaInLitereMici(TextLat text) {
    for (auto& unitate : text) unitate = LiteraMica(unitate);
    return text;
}

bool ComparaFaraMajuscule(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LiteraMica(a[i]) != LiteraMica(b[i])) return false;
    }
    return true;
}

}  // namespace platforma
