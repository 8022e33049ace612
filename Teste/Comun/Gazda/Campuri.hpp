#pragma once
// An element's or an attribute's fields as the project file writes them, for tests that set or check them as
// text.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "Simulata/FormatProiect/FormatProiect.hpp"

namespace teste {

// The element's fields made those of `campuri` (a "campuri" object of the project file, or "" for none) and no
// others.
inline void PuneCampurile(simulata::Element& element, std::string_view campuri) {
    element.tipizate = {};
    element.campuri.clear();
    if (campuri.empty()) return;
    std::string eroare;
    EXPECT_TRUE(simulata::CitesteCampurileElementului(campuri, element, eroare)) << eroare;
}

// The element's fields as the project file writes them ("" for none).
inline std::string Campurile(const simulata::Element& element) { return simulata::ScrieCampurileElementului(element); }

// The same for an attribute: its type's typed fields and its bag.
inline void PuneCampurile(simulata::Atribut& atribut, std::string_view campuri) {
    atribut.tipizate = {};
    atribut.campuri.clear();
    if (campuri.empty()) return;
    std::string eroare;
    EXPECT_TRUE(simulata::CitesteCampurileAtributului(campuri, atribut, eroare)) << eroare;
}
inline std::string Campurile(const simulata::Atribut& atribut) { return simulata::ScrieCampurileAtributului(atribut); }

}  // namespace teste
