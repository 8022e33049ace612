/*
 * Checks the shape of a pasted key locally, by length, prefix, separator and alphabet, without
 * asking whether the service accepts it.
 */
#include "AddOnMain/FormaCheii.hpp"

#include <algorithm>

#include "Resources/Identitate.hpp"

namespace {

constexpr std::size_t kLungimeMinima = 20;
constexpr std::size_t kPozitiaSeparatorului = 11;  // the twelfth character

bool CaracterPermis(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

bool VerificaFormaCheii(std::string_view cheie) {
    if (cheie.size() < kLungimeMinima || !cheie.starts_with(kPrefixulCheii)) return false;
    // The length test above guarantees that index 11 exists. The prefix "krv", 8 permitted
    // characters, a dot and 8 more make exactly 20 and pass.
    const char separator = cheie[kPozitiaSeparatorului];
    if (separator != '.' && separator != '_') return false;
    return std::all_of(cheie.begin(), cheie.end(), CaracterPermis);
}
