/*
 * Grows the caller's text in place: "a" followed by "b" gives "a; b".
 */
#include "setari/AdaugaParteaDescrierii.hpp"

namespace setari {

void AdaugaParteaDescrierii(std::string& descriere, std::string_view parte, std::string_view separator) {
    if (!descriere.empty()) descriere += separator;
    descriere += parte;
}

}  // namespace setari
