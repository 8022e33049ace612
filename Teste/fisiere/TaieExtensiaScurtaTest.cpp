// A file name without its short extension: the bytes after the last dot are counted, not the characters.
#include <gtest/gtest.h>

#include <string>

#include "fisiere/TaieExtensiaScurta.hpp"

namespace {

TEST(TaieExtensiaScurta, PanaLaTreiOctetiDupaUltimulPunct) {
    const struct {
        std::string text, asteptat;
    } cazuri[] = {
        {"casa.pln", "casa"},
        {"casa", "casa"},
        {"", ""},
        {"a.", "a"},
        {".", ""},
        {".ab", ""},
        {"..", "."},
        {"v1.12345", "v1.12345"},
        {"v1.1234", "v1.1234"},
        {"arhiva.tar.gz", "arhiva.tar"},
        {"x.ăb", "x"},         // "ăb" is three bytes
        {"x.ăbc", "x.ăbc"},    // four
        {"dosar.vechi/casa", "dosar.vechi/casa"},
        {"Plan parter.PDF", "Plan parter"},
    };
    for (const auto& caz : cazuri) EXPECT_EQ(fisiere::TaieExtensiaScurta(caz.text), caz.asteptat) << caz.text;
}

}  // namespace
