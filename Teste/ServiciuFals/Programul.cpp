// The program kervo-serviciu-fals run as a person runs it: its help, and a wrong option named.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "CapLaCap/Program.hpp"

using testing::HasSubstr;
using testing::StartsWith;

namespace {

TEST(ServiciuFalsProgram, AjutorulListeazaOptiunile) {
    const auto rulare = teste::RuleazaProgramul({KERVO_SERVICIU_FALS, "--ajutor"});
    EXPECT_EQ(rulare.cod, 0);
    EXPECT_THAT(rulare.iesire, StartsWith("kervo-serviciu-fals: serviciul fals al add-on-ului KERVO"));
    for (const char* optiune : {"--port N", "--https", "--ca-iesire F", "--cheie K", "--comenzi F", "--ramai",
                                "--ajutor", "asteapta <secunde>"}) {
        EXPECT_THAT(rulare.iesire, HasSubstr(std::string("\n  ") + optiune)) << optiune;
    }
}

TEST(ServiciuFalsProgram, OptiuneaGresitaEsteNumitaInainteaFolosirii) {
    const auto rulare = teste::RuleazaProgramul({KERVO_SERVICIU_FALS, "--ramai", "--portt", "9"});
    EXPECT_EQ(rulare.cod, 2);
    EXPECT_THAT(rulare.iesire, StartsWith("kervo-serviciu-fals: optiune necunoscuta: --portt\n"
                                          "folosire: kervo-serviciu-fals [--port N]"));
}

}  // namespace
