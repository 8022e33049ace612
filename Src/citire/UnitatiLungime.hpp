#pragma once
// The host's working length units by name: the four metric units; every other unit number is imperial.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace citire {

struct UnitateLungime {
    std::string_view nume;
    std::int32_t numar;  // the host's length unit number
};

inline constexpr std::array<UnitateLungime, 4> UnitatiLungime{{{"m", 0}, {"dm", 1}, {"cm", 2}, {"mm", 3}}};

// The unit's name; "imperial (" + n + ")" for a number that is not one of the four.
std::string NumesteUnitatea(std::int32_t n);

// The number of the unit named exactly (bytes, case-sensitive); false, with `n` untouched, for any other text.
bool RecunoasteUnitatea(std::string_view nume, std::int32_t& n);

}  // namespace citire
