/*
 * Converts length units between number and name by a linear search of UnitatiLungime, so both
 * directions follow the same rows.
 */
#include "citire/UnitatiLungime.hpp"

namespace citire {

std::string NumesteUnitatea(std::int32_t n) {
    for (const auto& rand : UnitatiLungime)
        if (rand.numar == n) return std::string(rand.nume);
    // For example, 3 gives "mm" but 5 gives "imperial (5)", which RecunoasteUnitatea does not
    // accept back.
    return "imperial (" + std::to_string(n) + ")";
}

bool RecunoasteUnitatea(std::string_view nume, std::int32_t& n) {
    for (const auto& rand : UnitatiLungime) {
        if (rand.nume != nume) continue;
        n = rand.numar;
        return true;
    }
    return false;
}

}  // namespace citire
