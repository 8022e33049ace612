// A number given as a story index, through each kind of change that takes one: a number no story of the
// project has is refused with the same sentence whatever its width or form, never read as the story it
// resembles once narrowed, nor as no number (the current story).
#include <gtest/gtest.h>

#include <string>

#include "Modifica.hpp"
#include "Planuri.hpp"

namespace {

using teste::Cerere;
using teste::Planuri;

// Numbers no story of the sample house has (it has 0 and 1), and how the refusal writes them back.
const struct {
    std::string json, scris;
} kNumereFaraEtaj[] = {
    {"65536", "65536"}, {"4294967296", "4294967296"}, {"9223372036854775808", "9223372036854775808"},
    {"1e19", "10000000000000000000.0"}, {"-1", "-1"}, {"2.5", "2.5"}, {"1.0", "1.0"},
};

TEST(NumarDeEtaj, SchimbarileIlRefuzaInainteDeOriceSchimbare) {
    teste::CasaDeModificat casa;
    const simulata::Model inainte = casa.gazda.Modelul();
    const std::string operatii[] = {
        R"({"tip":"pereti","puncte":[[0,0],[5,0]],"etaj":@})",                      // the story of a wall run
        R"({"tip":"perete","x1":0,"y1":0,"x2":5,"y2":0,"etaj":@})",                  // of a new element
        R"({"tip":"usa","punct":[[7.25,8.1]],"etaj":@})",                           // of the wall under a point
        R"({"tip":"etaj","index":@,"nume":"A"})",                                  // the story changed
        R"({"tip":"etaj_nou","nume":"Pod","inaltime":3,"fata_de":@})",             // the story next to a new one
    };
    for (const std::string& operatie : operatii) {
        for (const auto& numar : kNumereFaraEtaj) {
            std::string cu_numar = operatie;
            cu_numar.replace(cu_numar.find('@'), 1, numar.json);
            EXPECT_EQ(casa.Modifica(Cerere(cu_numar)),
                      "eroare: operatia 1: etajul " + numar.scris + " nu există în model; nu s-a modificat nimic")
                << cu_numar;
        }
    }
    EXPECT_EQ(casa.gazda.Modelul(), inainte);
    EXPECT_TRUE(casa.gazda.Alertele().empty()) << "refused before consent";
}

TEST_F(Planuri, NumarDeEtajFaraEtajRefuzaPlanul) {
    for (const auto& numar : kNumereFaraEtaj) {
        EXPECT_EQ(Ruleaza("plan", teste::PlanValid(R"("etaje":[0,)" + numar.json + "]")),
                  "eroare: etajul " + numar.scris + " nu exista in model")
            << numar.json;
    }
    EXPECT_TRUE(gazda.Alertele().empty());
}

}  // namespace
