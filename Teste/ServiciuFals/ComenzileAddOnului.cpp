// The fake service's list of the add-on's commands, read from the add-on's table when the build is configured,
// and the names it offers for a name that is none of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServiciuFals/ComenzileAddOnului.hpp"
#include "comenzi/TabelComenzi.hpp"

namespace {

TEST(ServiciuFalsComenzi, ListaEsteTabelulAddOnului) {
    std::vector<std::string_view> din_tabel;
    for (const auto& rand : comenzi::TabelulComenzilor())
        if (!rand.nume.starts_with('_')) din_tabel.push_back(rand.nume);
    const auto lista = serviciu_fals::ComenzileAddOnului();
    EXPECT_EQ(std::vector<std::string_view>(lista.begin(), lista.end()), din_tabel);
}

TEST(ServiciuFalsComenzi, NumeleApropiate) {
    const struct {
        const char* nume;
        std::vector<std::string> apropiate;
    } cazuri[] = {
        {"plan_etj", {"plan_etaj"}},
        {"Elemente", {"elemente"}},
        {"etaj", {"plan_etaj"}},  // a part of a name
        {"plann", {"plan", "planse"}},
        {"elemente", {}},  // a command: no hint
        {"xyzzy", {}},
        {"_info", {}},  // the add-on's own commands are not offered
    };
    for (const auto& caz : cazuri) EXPECT_EQ(serviciu_fals::ComenzileApropiate(caz.nume), caz.apropiate) << caz.nume;
    EXPECT_EQ(serviciu_fals::IndiciuPentru("plan_etj"), "plan_etj nu e o comanda a add-on-ului; poate: plan_etaj");
    EXPECT_EQ(serviciu_fals::IndiciuPentru("xyzzy"), "xyzzy nu e o comanda a add-on-ului (ajutor: lista lor)");
}

}  // namespace
