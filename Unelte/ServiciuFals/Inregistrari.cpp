/*
 * Finds a request header by a linear, case-insensitive scan in which the first match wins.
 */
#include "ServiciuFals/Inregistrari.hpp"

#include <strings.h>

namespace serviciu_fals {

std::string Cerere::Antet(const std::string& nume) const {
    for (const auto& [cheie, valoare] : antete) {
        if (::strcasecmp(cheie.c_str(), nume.c_str()) == 0) return valoare;
    }
    return {};
}

}  // namespace serviciu_fals
