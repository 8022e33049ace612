/*
 * Checks what the add-on leaves registered in the host after it loads, in a normal start and in
 * one where the host refuses a handler. The fixture loads the add-on in its constructor, so a test
 * reads the results afterwards: the start-up record, the menu, the services, the event mask, the
 * log and the reports. A refused step has to end the start there, with one report.
 */
#include <gtest/gtest.h>

#include "AddOnKervo.hpp"
#include "Resources/Identitate.hpp"
#include "Resources/ResurseleAddOnului.hpp"
#include "serviciu/StareaLegaturii.hpp"
#include "legatura/Legatura.hpp"

namespace {

using Texte = std::vector<std::string>;

TEST(Pornire, IntrarileMeniulServiciileSiEvenimentele) {
    teste::AddOnKervo addon;
    auto& gazda = addon.gazda;
    ASSERT_TRUE(addon.pornire.Pornit()) << addon.pornire.eroare;
    EXPECT_EQ(static_cast<int>(addon.pornire.tip), 2);  // loaded when the host starts
    EXPECT_EQ(addon.pornire.nume.InUtf8(), "KERVO");
    // rfind with position 0 matches at the start alone, so this checks the beginning and leaves
    // the rest of the description free.
    EXPECT_EQ(addon.pornire.descriere.InUtf8().rfind("Leaga Archicad de Kervo-ai: ", 0), 0u);
    EXPECT_TRUE(teste::InOrdine(addon.Jurnalul(), {"CheckEnvironment, Archicad 28 build 6100",
                                                   "RegisterInterface: meniu, cod 0",
                                                   "RegisterInterface: serviciu, cod 0",
                                                   "Initialize, add-on 0.9.59, cod 0"}))
        << testing::PrintToString(addon.Jurnalul());
    EXPECT_EQ(legatura::CitesteStarea(), "neconectat: lipseste cheia (meniul KERVO > Conectare)");

    const simulata::MeniuInregistrat* meniu = gazda.Meniul(resurse::kMeniu);
    ASSERT_NE(meniu, nullptr);
    EXPECT_EQ(meniu->titlu.InUtf8(), "KERVO");
    EXPECT_EQ(meniu->pozitie, 5);
    EXPECT_EQ(meniu->resursa_indemn, 0);
    Texte randuri;
    // Afisat counts rows from 1, hence the loop up to and including size().
    for (short rand = 1; rand <= static_cast<short>(meniu->randuri.size()); ++rand) {
        randuri.push_back(meniu->Afisat(rand).InUtf8());
    }
    EXPECT_EQ(randuri, (Texte{"Conectare la Kervo-ai...", "Deconectare", "Dezactivează Kervo (pauză)",
                              "Starea legaturii", "Asistentul Kervo-ai", "Marcajele KERVO", "Sterge marcajele",
                              "Opreste planul AI-ului", "Bulina Kervo (arata / ascunde)",
                              "Asistentul Kervo-ai: scoate-l din bara (fereastra libera)"}));

    EXPECT_TRUE(gazda.ServiciulEsteInregistrat(kServiciulComanda, 1));
    EXPECT_TRUE(gazda.ServiciulEsteInregistrat(kServiciulUnealta, 1));
    // 0x77 is 1 + 2 + 4 + 16 + 32 + 64; it includes the new, reset, opened and closed events (1,
    // 2, 4 and 32) that EvenimenteTest raises.
    EXPECT_EQ(gazda.MascaEvenimentelor(), 0x77);
    EXPECT_EQ(gazda.CereriDePastrare(), 1);
    EXPECT_TRUE(addon.Rapoartele().empty());
}

TEST(Pornire, ServiciulUnelteiNeinstalatNuPornesteNimic) {
    // The second service handler ('KRVU') is refused: the event handler after it is never installed.
    teste::AddOnKervo addon([](simulata::Gazda& gazda) {
        // The 2 picks the second call of this operation. It has to be set before the load, because
        // Initialize has already run when the fixture's constructor returns.
        gazda.ImpuneCodul(api::IdOperatie::InstaleazaTratareaServiciului, 2, api::kRefuzat);
    });
    auto& gazda = addon.gazda;
    const std::string cod = std::to_string(api::kRefuzat);
    EXPECT_EQ(addon.pornire.initializare, api::kRefuzat);
    EXPECT_EQ(gazda.MascaEvenimentelor(), 0);
    EXPECT_EQ(addon.Numar("Initialize, add-on 0.9.59, cod " + cod), 1);

    const auto rapoarte = addon.Rapoartele();
    ASSERT_EQ(rapoarte.size(), 1u);
    EXPECT_EQ(rapoarte[0].loc, "Initialize");
    EXPECT_EQ(rapoarte[0].tip, "GSErrCode " + cod);
    EXPECT_EQ(rapoarte[0].mesaj, "add-on-ul nu s-a putut initializa");
    EXPECT_EQ(rapoarte[0].detalii, "");

    // Nothing after the failed installation: no keep-in-memory request, no pause row, no connection.
    Texte operatii;
    for (const auto& apel : gazda.Jurnalul()) operatii.emplace_back(apel.operatie);
    // The refused call is itself recorded, so it stands last: three registrations, the menu
    // handler, the first service handler, then the refused one.
    EXPECT_EQ(operatii, (Texte{"InregistreazaMeniul", "InregistreazaServiciul", "InregistreazaServiciul",
                               "InstaleazaTratareaMeniului", "InstaleazaTratareaServiciului",
                               "InstaleazaTratareaServiciului"}));
    // The text without diacritics is what the row has until the add-on sets it for the pause, a
    // step this start does not reach.
    EXPECT_EQ(teste::RandulMeniului(gazda, 3), "Dezactiveaza Kervo (pauza)");
    // The log line carries the same parts as the report: loc, then EROARE, tip and mesaj.
    EXPECT_EQ(addon.Jurnalul().back(), "Initialize EROARE: GSErrCode " + cod + ": add-on-ul nu s-a putut initializa");
}

}  // namespace
