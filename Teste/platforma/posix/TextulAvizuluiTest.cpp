// The Linux bubble's notice cut after a whole word, with a measure that takes texts up to a number of bytes.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platforma/posix/TextulAvizului.hpp"

namespace {

TEST(TextulAvizului, TaiatDupaUltimulCuvantCareIncape) {
    std::string lung, paisprezece;
    for (int i = 0; i < 60; ++i) lung += "cuvant ";
    for (int i = 0; i < 14; ++i) paisprezece += i ? " cuvant" : "cuvant";
    const struct {
        std::string text;
        std::size_t incap;  // bytes the box takes
        std::optional<std::string> asteptat;
    } cazuri[] = {
        {"unu doi trei", 12, "unu doi trei"},                  // fits whole: no ellipsis
        {"unu doi trei patru", 15, "unu doi trei…"},          // "…" is three bytes
        {"unu doi trei patru", 14, "unu doi…"},               // never "unu doi tr…"
        {"unu  doi\n\ntrei patru", 13, "unu  doi…"},          // the white space after the word left out
        {"ușă ușă ușă", 14, "ușă ușă…"},
        {"unu doi ", 7, "unu…"},
        {"cuvantlung doi", 5, std::nullopt},                  // not even the first word
        {lung, 100, paisprezece + "…"},                        // 14 words and "…" take the 100 bytes
    };
    for (const auto& caz : cazuri) {
        const auto incape = [&](const std::string& t) { return t.size() <= caz.incap; };
        EXPECT_EQ(platforma::TaiatLaCuvant(caz.text, incape), caz.asteptat) << caz.text << " in " << caz.incap;
    }
}

}  // namespace
