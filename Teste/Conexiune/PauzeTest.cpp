// What the connection does when the service fails or refuses: the status it shows and how long it waits
// before it tries again, read from the waits it begins on the tests' clock.
#include <gtest/gtest.h>

#include "Comun/Legatura/LegaturaDeProba.hpp"
#include "Conexiune/CeasCuAsteptari.hpp"
#include "serviciu/StareaLegaturii.hpp"
#include "legatura/Legatura.hpp"

namespace {

using serviciu_fals::Abatere;
using std::chrono::seconds;

class Pauze : public teste::LegaturaDeProba {
protected:
    // The length of the connection's next wait, once it has begun.
    seconds UrmatoareaAsteptare() {
        EXPECT_TRUE(Pana([&] { return ceas.Asteptarile().size() > vazute_; })) << "no wait after " << vazute_;
        const auto asteptari = ceas.Asteptarile();
        return vazute_ < asteptari.size() ? asteptari[vazute_++] : seconds(-1);
    }

    teste::CeasCuAsteptari ceas;

private:
    std::size_t vazute_ = 0;
};

// Failed greetings double the wait; a greeting that succeeds starts it again from 2 s, so the failed poll
// right after it waits 2 s, with no session meanwhile, and then greets again.
TEST_F(Pauze, EsecurileDubleazaAsteptareaPanaLaUnSalutReusit) {
    fals.Abate("/archicad/salut", Abatere::Raspunde(500), 2);
    fals.Abate("/archicad/asteapta", Abatere::Raspunde(500));
    Porneste();

    EXPECT_EQ(UrmatoareaAsteptare(), seconds(2));
    EXPECT_EQ(legatura::CitesteStarea(), "fara legatura cu kervo.ai (HTTP 500); reincerc");
    Pompeaza(std::chrono::milliseconds(200));
    EXPECT_EQ(NumarCereri("/archicad/salut"), 1u) << "the wait is kept";
    ceas.Avanseaza(seconds(2));
    EXPECT_EQ(UrmatoareaAsteptare(), seconds(4));
    ceas.Avanseaza(seconds(4));

    EXPECT_EQ(UrmatoareaAsteptare(), seconds(2));
    EXPECT_EQ(legatura::CitesteStarea(), "legatura intrerupta (HTTP 500); reincerc");
    EXPECT_EQ(legatura::IaSesiunea(), "");
    EXPECT_EQ(NumarCereri("/archicad/salut"), 3u);
    ceas.Avanseaza(seconds(2));
    ASSERT_TRUE(AsteaptaConectarea());
    EXPECT_EQ(legatura::CitesteStarea(), "conectat la " + fals.Adresa() + " (proba)");

    std::vector<std::string> cai;
    for (const auto& cerere : fals.Cererile()) cai.push_back(cerere.cale + " " + std::to_string(cerere.status));
    EXPECT_EQ(cai, (std::vector<std::string>{"/archicad/salut 500", "/archicad/salut 500", "/archicad/salut 200",
                                             "/archicad/asteapta 500", "/archicad/salut 200", "/archicad/asteapta 0"}));
}

// Nothing listens at the address: the greetings are retried at 2, 4, 8, 16, 32, then every 60 seconds.
TEST_F(Pauze, FaraServiciuReincearcaLaIntervaleCareSeDubleaza) {
    std::string adresa;
    {
        serviciu_fals::ServiciuFals oprit;
        adresa = oprit.Adresa();
    }
    Porneste(adresa, fals.Cheia());
    for (const int asteptare : {2, 4, 8, 16, 32, 60, 60}) {
        ASSERT_EQ(UrmatoareaAsteptare(), seconds(asteptare));
        EXPECT_EQ(legatura::CitesteStarea(), "fara legatura cu kervo.ai (retea, cod 12029); reincerc");
        ceas.Avanseaza(seconds(asteptare));
    }
}

// A refused key waits 5 minutes, a refusal with a message 1 minute; neither grows the back-off.
TEST_F(Pauze, RefuzurileArataMesajulSiAsteaptaCatCereFiecare) {
    fals.Abate("/archicad/salut", Abatere::Raspunde(401, R"({"mesaj":"cheia a fost revocata"})"));
    fals.Abate("/archicad/salut", Abatere::Raspunde(409));
    fals.Abate("/archicad/asteapta", Abatere::Raspunde(403));
    Porneste();

    EXPECT_EQ(UrmatoareaAsteptare(), seconds(300));
    EXPECT_EQ(legatura::CitesteStarea(), "cheia a fost refuzata: cheia a fost revocata");
    ceas.Avanseaza(seconds(300));
    EXPECT_EQ(UrmatoareaAsteptare(), seconds(60));
    EXPECT_EQ(legatura::CitesteStarea(), serviciu_fals::kMesajRefuz409);
    ceas.Avanseaza(seconds(60));
    EXPECT_EQ(UrmatoareaAsteptare(), seconds(300));
    EXPECT_EQ(legatura::CitesteStarea(), "cheia a fost refuzata: HTTP 403");
    EXPECT_EQ(legatura::IaSesiunea(), "");
    ceas.Avanseaza(seconds(300));
    ASSERT_TRUE(AsteaptaConectarea());
    EXPECT_EQ(fals.Saluturile().size(), 2u);
}

// The service's own refusal of a key it does not know.
TEST_F(Pauze, CheiaNecunoscutaEsteRefuzataCuMesajulServiciului) {
    Porneste(fals.Adresa(), "krvaltacheie.necunoscuta");
    EXPECT_EQ(UrmatoareaAsteptare(), seconds(300));
    EXPECT_EQ(legatura::CitesteStarea(), "cheia a fost refuzata: cheia de acces nu e valida");
}

}  // namespace
