// Names compared as a person sees them: what differs only in how it is written (composed or not, white space at
// the ends, letter case) is one name; what the user can see apart stays apart.
#include <gtest/gtest.h>

#include <string>

#include "model/CheiaNumelui.hpp"

namespace {

using setari::CheiaNumeluiUtf8;

TEST(CheiaNumelui, AcelasiNumeCumIlVedeOmul) {
    const struct {
        std::string a, b;
        bool acelasi;
    } cazuri[] = {
        {"Pereți - exterior", "Peret\u0326i - exterior", true},  // ț written as t and a comma below
        {"Pereți - exterior", "PEREȚI - EXTERIOR", true},
        {"Pereți - exterior", "PERET\u0326I - EXTERIOR ", true},
        {"Mobilier", "Mobilier ", true},
        {"Mobilier", " Mobilier", true},
        {"Mobilier", "Mobilier\u00A0", true},
        {"Mobilier", "\u3000Mobilier\u202F", true},
        {"Layer 1 ", "layer 1", true},
        {"Pereți - exterior", "Pereţi - exterior", true},  // ţ with a cedilla, as older keyboards write it
        {"Șarpe", "Şarpe", true},
        {"ȚARĂ", "ţară", true},
        {"Pereți - exterior", "Peret\u0327i - exterior", true},  // t and a separate cedilla
        {"Pereți - exterior", "Pereti - exterior", false},
        {"Pereți - exterior", "Pereți  - exterior", false},  // white space inside is the name's own
        {"Mobilier 1", "Mobilier1", false},
        {"Mobilier", "Mobilie", false},
    };
    for (const auto& caz : cazuri)
        EXPECT_EQ(CheiaNumeluiUtf8(caz.a) == CheiaNumeluiUtf8(caz.b), caz.acelasi) << caz.a << " / " << caz.b;
}

}  // namespace
