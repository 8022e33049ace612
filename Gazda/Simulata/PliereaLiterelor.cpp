/*
 * Folds a name to a form fit for comparing without regard to case, through LCMapStringEx on
 * Windows and ICU's u_strFoldCase elsewhere, chosen at compile time. The comparison folds both
 * names and tests the results for equality. A name too long for the library's signed length, or
 * one the library fails on, comes back as it was given, so that name is then compared with its
 * case kept.
 */
#include "Simulata/PliereaLiterelor.hpp"

#include <cstdint>
#include <limits>

#ifdef _WIN32
#include <windows.h>
#else
#include <unicode/uchar.h>  // U_FOLD_CASE_DEFAULT
#include <unicode/ustring.h>
#endif

namespace simulata {

#ifdef _WIN32

std::u16string PliazaLiterele(std::u16string_view nume) {
    // The invariant locale's linguistic casing: the Unicode rules, not the file system's table.
    constexpr DWORD kFel = LCMAP_LOWERCASE | LCMAP_LINGUISTIC_CASING;
    // LCMapStringEx takes no source length of zero, so an empty name never reaches it.
    if (nume.empty() || nume.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return std::u16string(nume);
    const auto* sursa = reinterpret_cast<const wchar_t*>(nume.data());
    const int lungime = static_cast<int>(nume.size());
    // With a destination size of 0 the call only counts the units needed; as the length is given
    // explicitly, no terminating zero is counted.
    const int necesar = LCMapStringEx(LOCALE_NAME_INVARIANT, kFel, sursa, lungime, nullptr, 0, nullptr, nullptr, 0);
    if (necesar <= 0) return std::u16string(nume);
    std::u16string pliat(static_cast<std::size_t>(necesar), u'\0');
    auto* tinta = reinterpret_cast<wchar_t*>(pliat.data());
    const int scris = LCMapStringEx(LOCALE_NAME_INVARIANT, kFel, sursa, lungime, tinta, necesar, nullptr, nullptr, 0);
    if (scris <= 0) return std::u16string(nume);
    pliat.resize(static_cast<std::size_t>(scris));
    return pliat;
}

#else

std::u16string PliazaLiterele(std::u16string_view nume) {
    // A code unit folds to at most three, so the first call fits; the length it gives is asked again only
    // should a later ICU fold further.
    if (nume.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() / 3))
        return std::u16string(nume);
    const auto lungime = static_cast<std::int32_t>(nume.size());
    std::u16string pliat(nume.size() * 3, u'\0');
    for (int incercare = 0; incercare < 2; ++incercare) {
        // Reset for each attempt: ICU does nothing when handed a status that already holds a
        // failure.
        UErrorCode stare = U_ZERO_ERROR;
        const std::int32_t scris = u_strFoldCase(pliat.data(), static_cast<std::int32_t>(pliat.size()), nume.data(),
                                                 lungime, U_FOLD_CASE_DEFAULT, &stare);
        if (stare == U_BUFFER_OVERFLOW_ERROR && scris > 0) {
            pliat.assign(static_cast<std::size_t>(scris), u'\0');
            continue;
        }
        // An exact fit leaves no room for a terminating zero, which ICU reports as a warning, not
        // a failure.
        if (U_FAILURE(stare)) break;
        pliat.resize(static_cast<std::size_t>(scris));
        return pliat;
    }
    return std::u16string(nume);
}

#endif

bool AcelasiNumeFaraMajuscule(std::u16string_view a, std::u16string_view b) {
    return PliazaLiterele(a) == PliazaLiterele(b);
}

}  // namespace simulata
