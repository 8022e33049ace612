// Stopping the connection: on quitting, on unloading and on pause from the menu, the add-on says goodbye
// with its session at once, even in the middle of a long poll.
#include <gtest/gtest.h>

#include "AddOnMain/Dezactivare.hpp"
#include "Comun/Legatura/LegaturaDeProba.hpp"
#include "Resources/ResurseleAddOnului.hpp"
#include "serviciu/StareaLegaturii.hpp"
#include "legatura/Legatura.hpp"

namespace {

using Conexiune = teste::LegaturaDeProba;
using Ceas = std::chrono::steady_clock;

TEST_F(Conexiune, IesireaInTimpulAsteptariiSpuneLaRevedereFaraSaAstepte) {
    const std::pair<const char*, void (simulata::Gazda::*)()> feluri[] = {
        {"iesire", &simulata::Gazda::Iesire},
        {"descarcare", &simulata::Gazda::DescarcaAddOnul},
    };
    for (const auto& [nume, opreste] : feluri) {
        SCOPED_TRACE(nume);
        const std::size_t plecari = fals.Plecarile().size();
        Porneste();
        ASSERT_TRUE(AsteaptaConectarea());
        const std::string sesiune = legatura::IaSesiunea();

        // A wait the stop did not end would hold it for the whole long poll (40 s); a busy machine stays far under 10.
        const auto inceput = Ceas::now();
        ((*gazda).*opreste)();
        EXPECT_LT(Ceas::now() - inceput, std::chrono::seconds(10));

        const auto plecarile = fals.Plecarile(plecari);
        ASSERT_EQ(plecarile.size(), 1u);
        EXPECT_EQ(plecarile[0].corp, R"({"sesiune":")" + sesiune + R"("})");
        EXPECT_EQ(legatura::CitesteStarea(), "deconectat");
        EXPECT_EQ(legatura::IaSesiunea(), "");
        // The thread is gone: nothing more reaches the service.
        const std::size_t cereri = fals.Cererile().size();
        Pompeaza(std::chrono::milliseconds(200));
        EXPECT_EQ(fals.Cererile().size(), cereri);
        EXPECT_EQ(fals.Cererile().back().cale, "/archicad/la-revedere");
    }
}

TEST_F(Conexiune, PauzaDinMeniuSpuneDeCeSiReluareaSalutaDinNou) {
    Porneste();
    ASSERT_TRUE(AsteaptaConectarea());
    const auto primul = fals.Saluturile().at(0);

    ASSERT_EQ(gazda->AlegeDinMeniu(resurse::kMeniu, 3), NoError);
    const auto plecari = fals.Plecarile();
    ASSERT_EQ(plecari.size(), 1u);
    EXPECT_EQ(plecari[0].corp, R"({"sesiune":")" + primul.sesiune + R"(","motiv":"dezactivat"})");
    EXPECT_EQ(legatura::CitesteStarea(), "DEZACTIVAT din meniul KERVO: AI-ul nu vede si nu schimba acest Archicad");
    EXPECT_EQ(legatura::IaSesiunea(), "");
    EXPECT_TRUE(EsteDezactivat());
    Pompeaza(std::chrono::milliseconds(200));
    EXPECT_EQ(fals.Cererile().back().cale, "/archicad/la-revedere");

    ASSERT_EQ(gazda->AlegeDinMeniu(resurse::kMeniu, 3), NoError);
    ASSERT_TRUE(AsteaptaConectarea());
    const auto saluturi = fals.Saluturile();
    ASSERT_EQ(saluturi.size(), 2u);
    EXPECT_EQ(saluturi[1].instanta, primul.instanta);
    EXPECT_NE(legatura::IaSesiunea(), primul.sesiune);
}

}  // namespace
