// The story filter of the read commands: a number no story has matches nothing, whatever its width or form,
// never the story it resembles once narrowed, nor every story as if no number were given.
#include <gtest/gtest.h>

#include <string>

#include "Comun/Gazda/Casa.hpp"
#include "Comun/Json.hpp"

namespace {

TEST(NumarDeEtaj, CititoriiNuPotrivescNimic) {
    teste::Casa c;  // stories 0 and 1
    const struct {
        const char* comanda;
        std::string parametri;  // before the story
        const char* lista;
    } comenzi[] = {
        {"elemente", R"("doar_selectia":false,"tipuri":["pereti"],)", "elemente"},
        {"materiale", "", "elemente"},
        {"suprafete", "", "elemente"},
        {"contururi", "", "elemente"},
        {"cote", "", "cote"},
    };
    const char* const numere[] = {"65536", "4294967296", "9223372036854775808", "1e19", "-1", "2.5", "0.0"};
    for (const auto& comanda : comenzi) {
        const auto parter = teste::Json(c.Ruleaza(comanda.comanda, "{" + comanda.parametri + R"("etaj":0})"));
        ASSERT_TRUE(parter.IsObject()) << comanda.comanda;
        ASSERT_GT(parter[comanda.lista].Size(), 0u) << comanda.comanda << " lists story 0";
        for (const char* numar : numere) {
            const auto document =
                teste::Json(c.Ruleaza(comanda.comanda, "{" + comanda.parametri + R"("etaj":)" + numar + "}"));
            ASSERT_TRUE(document.IsObject()) << comanda.comanda << " " << numar;
            EXPECT_EQ(document[comanda.lista].Size(), 0u) << comanda.comanda << " " << numar;
        }
    }
}

}  // namespace
