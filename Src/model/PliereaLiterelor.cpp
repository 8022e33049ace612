/*
 * Folds the letters of a UTF-16 text so that spellings differing only in case become equal. Each
 * code point is decoded, looked up first among those that fold to several characters, then among
 * the runs that shift by a fixed distance, and written back as UTF-16. One found in neither table
 * passes unchanged.
 */
#include "model/PliereaLiterelor.hpp"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace setari {

namespace {

// The code points first..last, every `pas`, that fold to the one `delta` away.
struct Runda {
    // With first 0x100, step 2 and delta 1, 0x100 folds to 0x101, while 0x101 falls between steps
    // and stays. The step must not be 0, as it divides.
    std::uint32_t primul, ultimul;
    std::uint8_t pas;
    std::int32_t delta;
};

// Must be sorted by `primul` without overlaps, since only one run is tried for a code point.
constexpr Runda kRunde[] = {
#include "model/PliereaLiterelorTabel.inc"
};

// A code point that folds to several ("ß" to "ss").
struct Multipla {
    std::uint32_t cod;
    const char16_t* pliat;
};

// Must be sorted by `cod` for the binary search.
constexpr Multipla kMultiple[] = {
#include "model/PliereaMultiplaTabel.inc"
};

void AdaugaCodul(platforma::TextLat& text, std::uint32_t c) {
    if (c < 0x10000) {
        text += static_cast<char16_t>(c);
        return;
    }
    // U+1F600 leaves 0xF600, which splits into 0xD83D and 0xDE00.
    c -= 0x10000;
    text += static_cast<char16_t>(0xD800 + (c >> 10));
    text += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
}

void AdaugaPliat(platforma::TextLat& text, std::uint32_t c) {
    const auto multipla = std::lower_bound(std::begin(kMultiple), std::end(kMultiple), c,
                                           [](const Multipla& m, std::uint32_t u) { return m.cod < u; });
    if (multipla != std::end(kMultiple) && multipla->cod == c) {
        text += multipla->pliat;
        return;
    }
    // The last run that starts at or before the code point.
    const auto dupa = std::upper_bound(std::begin(kRunde), std::end(kRunde), c,
                                       [](std::uint32_t u, const Runda& r) { return u < r.primul; });
    if (dupa != std::begin(kRunde)) {
        const Runda& runda = *(dupa - 1);
        if (c <= runda.ultimul && (c - runda.primul) % runda.pas == 0)
            c = static_cast<std::uint32_t>(static_cast<std::int32_t>(c) + runda.delta);
    }
    AdaugaCodul(text, c);
}

}  // namespace

platforma::TextLat PliazaLiterele(std::u16string_view text) {
    platforma::TextLat pliat;
    // Only a starting size; a multiple fold can make the result longer.
    pliat.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            AdaugaPliat(pliat, 0x10000 + ((static_cast<std::uint32_t>(u) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            // A surrogate without its pair is copied as it is.
            pliat += u;
        } else {
            AdaugaPliat(pliat, u);
        }
    }
    return pliat;
}

}  // namespace setari
