/*
 * Exercises the pause, row 3 of the KERVO menu, and the connection status alert, row 4. Choosing
 * row 3 writes a marker file, forgets the open proposals and changes the row's text; choosing it
 * again removes the marker and starts the connection. The marker carries the pause over a reload
 * of the add-on, so the first test unloads and loads it within one host.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "AddOnKervo.hpp"
#include "AddOnMain/Dezactivare.hpp"
#include "Resources/ResurseleAddOnului.hpp"
#include "jurnal/Jurnal.hpp"
#include "serviciu/StareaLegaturii.hpp"
#include "legatura/Legatura.hpp"
#include "serviciu/Propuneri.hpp"
#include "platforma/Cai.hpp"
#include "platforma/Fisiere.hpp"

namespace {

// Both texts carry diacritics, unlike the row's text before the add-on sets it, which PornireTest
// sees as "Dezactiveaza Kervo (pauza)".
constexpr char kActiv[] = "Dezactivează Kervo (pauză)";
constexpr char kInPauza[] = "Activează Kervo (acum e dezactivat)";

TEST(Pauza, MarcajulTineAddOnulOpritSiDupaRepornire) {
    teste::AddOnKervo addon;
    auto& gazda = addon.gazda;
    const platforma::TextLat marcaj = AflaCaleaMarcajuluiDezactivat();
    EXPECT_EQ(marcaj, platforma::UnesteCai(platforma::AflaDosarulParinte(legatura::AflaCaleaJurnalului()), u"dezactivat"));
    // The marker outlives an add-on, so one left by an earlier test would make row 3 activate
    // instead of pause.
    ASSERT_FALSE(platforma::Exista(marcaj));

    // Made before the pause, so that there is something to forget.
    const std::string propunere = legatura::CreeazaPropunere("modifica", "{}");
    ASSERT_EQ(gazda.AlegeDinMeniu(resurse::kMeniu, 3), NoError);
    std::string continut;
    EXPECT_FALSE(legatura::IaPropunerea(propunere, "modifica", continut)) << "pausing forgets the proposals";
    ASSERT_TRUE(platforma::CitesteFisier(marcaj, continut));
    EXPECT_EQ(continut, "Kervo dezactivat din meniul KERVO; se activeaza din acelasi rand.\n");
    EXPECT_EQ(addon.Numar("kervo: DEZACTIVAT din meniu"), 1);
    ASSERT_EQ(gazda.Alertele().size(), 1u);
    const auto& alerta = gazda.Alertele().back();
    EXPECT_EQ(alerta.titlu.InUtf8(), "KERVO");
    EXPECT_EQ(alerta.mare.InUtf8(), "Kervo e dezactivat");
    EXPECT_EQ(alerta.mic.InUtf8(),
              "AI-ul nu mai vede și nu mai poate schimba acest Archicad. Cheia rămâne pe calculator, iar Kervo "
              "rămâne oprit și după ce repornești Archicad.\n\nÎl pornești din KERVO > Activează Kervo.");
    EXPECT_EQ(alerta.butoane.size(), 1u);
    EXPECT_EQ(teste::RandulMeniului(gazda, 3), kInPauza);

    // A restart of the host: the marker keeps the connection from starting.
    gazda.DescarcaAddOnul();
    // Counted after the unload, which logs a line of its own, so the slice below holds the second
    // start alone.
    const auto randuri_inainte = addon.Jurnalul().size();
    ASSERT_TRUE(addon.Incarca().Pornit());
    const auto jurnal = addon.Jurnalul();
    const std::vector<std::string> pornire(jurnal.begin() + static_cast<long>(randuri_inainte), jurnal.end());
    EXPECT_TRUE(teste::InOrdine(pornire, {"Initialize, add-on 0.9.59, cod 0",
                                          "kervo dezactivat din meniu: legatura nu porneste"}))
        << testing::PrintToString(pornire);
    // Connection states are logged with this prefix; none may appear during a paused start.
    const auto stare = [](const std::string& rand) { return rand.starts_with("stare: "); };
    EXPECT_TRUE(std::none_of(pornire.begin(), pornire.end(), stare)) << "the connection does not even start";
    // The second load has to find the marker and show the pause text, not the one for an active
    // add-on.
    EXPECT_EQ(teste::RandulMeniului(gazda, 3), kInPauza);

    // Row 3 again: the marker goes, the connection starts (without a key it only says so).
    ASSERT_EQ(gazda.AlegeDinMeniu(resurse::kMeniu, 3), NoError);
    EXPECT_FALSE(platforma::Exista(marcaj));
    EXPECT_EQ(addon.Numar("kervo: activat din meniu"), 1);
    EXPECT_EQ(gazda.Alertele().back().mare.InUtf8(), "Kervo e activat");
    EXPECT_EQ(teste::RandulMeniului(gazda, 3), kActiv);
    EXPECT_EQ(legatura::CitesteStarea(), "neconectat: lipseste cheia (meniul KERVO > Conectare)");
}

TEST(Pauza, StareaLegaturiiSpuneUndeEJurnalul) {
    teste::AddOnKervo addon;
    auto& gazda = addon.gazda;
    const std::string jurnal = "\n\nJurnal: " + platforma::CaleDeAfisat(legatura::AflaCaleaJurnalului());
    const std::pair<bool, std::string> cazuri[] = {
        {false, "neconectat: lipseste cheia (meniul KERVO > Conectare)"},
        {true, "Kervo e DEZACTIVAT din meniul KERVO: AI-ul nu vede și nu schimbă acest Archicad. Îl pornești din "
               "KERVO > Activează Kervo."},
    };
    // The order matters: row 3 toggles and the pause lasts, so the active case comes first.
    for (const auto& [in_pauza, stare] : cazuri) {
        if (in_pauza) {
            ASSERT_EQ(gazda.AlegeDinMeniu(resurse::kMeniu, 3), NoError);
        }
        ASSERT_EQ(gazda.AlegeDinMeniu(resurse::kMeniu, 4), NoError);
        // In the paused case row 3 has raised an alert too; the last one comes from row 4.
        const auto& alerta = gazda.Alertele().back();
        EXPECT_EQ(alerta.mare.InUtf8(), "Starea legaturii");
        EXPECT_EQ(alerta.mic.InUtf8(), stare + jurnal);
    }
}

}  // namespace
