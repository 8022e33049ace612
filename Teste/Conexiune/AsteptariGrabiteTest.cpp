// A service that answers the long poll at once instead of holding it: the add-on spaces its polls out on
// its clock instead of asking thousands of times a second, while a service that holds the poll, or brings
// a command, gets the next poll at once as before.
#include <gtest/gtest.h>

#include "Comun/CeasFals.hpp"
#include "Comun/Legatura/LegaturaDeProba.hpp"
#include "serviciu/StareaLegaturii.hpp"
#include "legatura/Legatura.hpp"

namespace {

using serviciu_fals::Abatere;
using serviciu_fals::ServiciuFals;
using std::chrono::milliseconds;

class AsteptariGrabite : public teste::LegaturaDeProba {
protected:
    // Moves the clock while the connection thread waits on it, and gives it a moment to act on the move.
    void Avanseaza(milliseconds durata) {
        ASSERT_TRUE(ceas.AsteaptaAsteptari(1));
        ASSERT_TRUE(ceas.AvanseazaPentruAsteptari(durata));
    }

    // The add-on's clock, which moves only when the test moves it: every answer comes back at once on it.
    teste::CeasFals ceas;
};

// Polls answered at once without a command go out 250 ms apart, counted from the start of the one before.
TEST_F(AsteptariGrabite, RaspunsulImediatFaraComandaRaresteAsteptarile) {
    const struct {
        const char* nume;
        int status;
        const char* corp;
    } cazuri[] = {
        {"204", 204, ""},
        {"200 fara comanda", 200, "{}"},
        {"200 cu o comanda a add-on-ului", 200, R"({"comanda":{"id":"c9","fel":"_info"}})"},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        fals.ScoateAbaterile();
        fals.Abate("/archicad/asteapta", Abatere::Raspunde(caz.status, caz.corp), ServiciuFals::kMereu);
        const std::size_t inainte = NumarCereri("/archicad/asteapta");
        Porneste();
        ASSERT_TRUE(Pana([&] { return NumarCereri("/archicad/asteapta") == inainte + 1; }));
        Pompeaza(milliseconds(300));
        EXPECT_EQ(NumarCereri("/archicad/asteapta"), inainte + 1);

        Avanseaza(milliseconds(249));
        Pompeaza(milliseconds(50));
        EXPECT_EQ(NumarCereri("/archicad/asteapta"), inainte + 1);
        Avanseaza(milliseconds(1));
        ASSERT_TRUE(Pana([&] { return NumarCereri("/archicad/asteapta") == inainte + 2; }));
        Pompeaza(milliseconds(100));
        EXPECT_EQ(NumarCereri("/archicad/asteapta"), inainte + 2);
        EXPECT_EQ(legatura::CitesteStarea(), "conectat la " + fals.Adresa() + " (proba)");
        EXPECT_EQ(fals.Saluturile().size(), 1u);
        EXPECT_TRUE(fals.Raspunsurile().empty());
        fals.Reseteaza();
    }
}

// The first 404 at once greets again at once, as a restarted service needs; the next 404 at once, right
// after that greeting, is a failure: the add-on says so, drops the session and backs off.
TEST_F(AsteptariGrabite, Un404ImediatRepetatEsteUnEsec) {
    fals.Abate("/archicad/asteapta", Abatere::Raspunde(404), ServiciuFals::kMereu);
    Porneste();
    ASSERT_TRUE(Pana([&] { return fals.Saluturile().size() == 2; }));
    Pompeaza(milliseconds(200));
    EXPECT_EQ(NumarCereri("/archicad/asteapta"), 1u);
    EXPECT_EQ(fals.Saluturile().size(), 2u);
    EXPECT_EQ(legatura::CitesteStarea(), "conectat la " + fals.Adresa() + " (proba)");

    Avanseaza(milliseconds(250));
    ASSERT_TRUE(Pana([&] { return NumarCereri("/archicad/asteapta") == 2; }));
    ASSERT_TRUE(Pana([&] { return legatura::CitesteStarea() == "legatura intrerupta (HTTP 404); reincerc"; }));
    // The connection thread writes the status, then drops the session.
    EXPECT_TRUE(Pana([&] { return legatura::IaSesiunea().empty(); }));
    Pompeaza(milliseconds(200));
    EXPECT_EQ(fals.Saluturile().size(), 2u) << "the back-off is kept";

    Avanseaza(std::chrono::seconds(2));
    ASSERT_TRUE(Pana([&] { return fals.Saluturile().size() == 3; }));
}

// A poll the service held goes out again at once when it ends, and so does one that brought a command,
// however soon it came back.
TEST_F(AsteptariGrabite, AsteptareaTinutaSauCuComandaNuAsteapta) {
    fals.PuneComanda("zbor");
    Porneste();
    ASSERT_TRUE(Pana([&] { return NumarCereri("/archicad/raspuns") == 1; }));
    ASSERT_TRUE(AsteaptaConectarea());
    EXPECT_EQ(NumarCereri("/archicad/asteapta"), 2u);

    // Held on the add-on's clock as long as an answer that still counts as immediate would not be.
    ceas.Avanseaza(milliseconds(100));
    fals.PuneCorpBrut("{}");
    ASSERT_TRUE(Pana([&] { return NumarCereri("/archicad/asteapta") == 3; }));
}

// Stopping ends the wait between two polls at once.
TEST_F(AsteptariGrabite, OprireaIncheieAsteptareaDintreAsteptari) {
    fals.Abate("/archicad/asteapta", Abatere::Raspunde(204), ServiciuFals::kMereu);
    Porneste();
    ASSERT_TRUE(Pana([&] { return NumarCereri("/archicad/asteapta") == 1; }));
    ASSERT_TRUE(ceas.AsteaptaAsteptari(1));
    // The wait runs on the test's clock, which stands still: a stop that did not end it would never return.
    const auto inceput = std::chrono::steady_clock::now();
    gazda->DescarcaAddOnul();
    EXPECT_LT(std::chrono::steady_clock::now() - inceput, std::chrono::seconds(10));
    EXPECT_EQ(fals.Plecarile().size(), 1u);
    EXPECT_EQ(NumarCereri("/archicad/asteapta"), 1u);
}

}  // namespace
