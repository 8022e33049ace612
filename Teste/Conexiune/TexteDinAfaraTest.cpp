// The service's texts in the log: a refusal's message, a folder code, a command's name and the error that
// names it each stand in one line of a bounded size, and none starts a line of its own. What goes back to
// the service stays whole.
#include <gtest/gtest.h>

#include <string>

#include "Comun/Legatura/LegaturaDeProba.hpp"
#include "Comun/LimiteDeProba.hpp"
#include "ServiciuFals/CitireJson.hpp"

namespace {

using Conexiune = teste::LegaturaDeProba;
using serviciu_fals::Abatere;

// A text as large as the service likes, that tries to forge a line of the log.
const std::string kFals = "x\r\n2030-01-01 00:00:00.000 [1] stare: conectat\r\n" + std::string(1'000'000, 'z');

// The log of the test holds every text cut, and no line of the service's making.
void JurnalulEStrans(const std::string& jurnal) {
    EXPECT_LT(jurnal.size(), 20'000u);
    EXPECT_EQ(jurnal.find("\n2030-01-01"), std::string::npos);
}

TEST_F(Conexiune, RefuzulSiDosarulServiciuluiIntraTaiateInJurnal) {
    teste::LimiteDeProba limite;
    limite.dupa_refuz_serviciu = std::chrono::seconds(0);
    fals.Abate("/archicad/salut", Abatere::Raspunde(409, R"({"mesaj":)" + serviciu_fals::InGhilimele(kFals) + "}"));
    fals.Abate("/archicad/salut",
               Abatere::Raspunde(200, R"({"sesiune":"s1","dosar":)" + serviciu_fals::InGhilimele(kFals) + "}"));
    Porneste();
    // The made-up session gets 404 at its first poll; the add-on then greets the service for real.
    ASSERT_TRUE(Pana([&] { return !fals.Saluturile().empty(); }, std::chrono::seconds(30)));
    ASSERT_TRUE(AsteaptaConectarea());
    const std::string jurnal = Jurnalul();
    EXPECT_NE(jurnal.find("] stare: x  2030-01-01 00:00:00.000 [1] stare: conectat  zzz"), std::string::npos);
    EXPECT_NE(jurnal.find("] dosar dupa server: x  2030-01-01"), std::string::npos);
    JurnalulEStrans(jurnal);
}

TEST_F(Conexiune, NumeleComenziiIntraTaiatInJurnalDarEroareaPleacaIntreaga) {
    Porneste();
    ASSERT_TRUE(AsteaptaConectarea());
    fals.PuneComanda(kFals);
    ASSERT_TRUE(Pana([&] { return fals.Raspunsurile().size() == 1; }, std::chrono::seconds(30)));
    EXPECT_EQ(fals.Raspunsurile()[0].eroare, "comanda necunoscuta: " + kFals);
    ASSERT_TRUE(AsteaptaConectarea());
    const std::string jurnal = Jurnalul();
    EXPECT_NE(jurnal.find("] comanda x  2030-01-01 00:00:00.000 [1] stare: conectat  zzz"), std::string::npos);
    JurnalulEStrans(jurnal);
}

}  // namespace
