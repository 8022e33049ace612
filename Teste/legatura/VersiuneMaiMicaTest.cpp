/*
 * Runs one table of version pairs through VersiuneMaiMica and checks whether the first counts as
 * strictly older than the second.
 */
#include <gtest/gtest.h>

#include "legatura/VersiuneMaiMica.hpp"

namespace {

TEST(VersiuneMaiMica, TabelulVersiunilor) {
    const struct {
        const char* a;
        const char* b;
        bool mai_mica;
    } cazuri[] = {
        {"0.9.59", "0.9.60", true},   {"0.9.59", "0.10", true},      {"0.9.59", "1", true},
        {"0.9.59", "0.9.59", false},  {"0.9.59", "0.9.58", false},   {"0.9.59", "0.9.59.0", false},
        {"0.9.59.0", "0.9.59", false}, {"0.9.59", "0.9.59.1", true}, {"0.9", "0.9a", true},  // 9a is worth 90
        {"0.9.59", "", false},        {"", "0.0.1", true},           {"0.9.59", "0.9.5x", false},
        {"1.2", "1.10", true},        {"1..2", "1.0.2", false},      {"0.9.59", "99999999999999999999999", true},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(std::string(caz.a) + " < " + caz.b);
        EXPECT_EQ(legatura::VersiuneMaiMica(caz.a, caz.b), caz.mai_mica);
    }
}

}  // namespace
