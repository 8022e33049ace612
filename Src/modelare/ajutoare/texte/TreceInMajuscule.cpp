/*
 * Works on a copy, shifting each byte from a to z by a fixed distance.
 */
#include "modelare/ajutoare/texte/TreceInMajuscule.hpp"

namespace modelare {

std::string TreceInMajuscule(std::string_view text) {
    std::string mari(text);
    for (char& c : mari)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return mari;
}

}  // namespace modelare
