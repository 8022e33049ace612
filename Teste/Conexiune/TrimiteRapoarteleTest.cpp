// Error reports go to the service at the poll turns, each once, whatever the service answers.
#include <gtest/gtest.h>

#include "Comun/Legatura/LegaturaDeProba.hpp"
#include "jurnal/Rapoarte.hpp"

namespace {

using Conexiune = teste::LegaturaDeProba;

TEST_F(Conexiune, RapoarteleDinainteDeSalutPleacaLaPrimaAsteptareOSinguraData) {
    // Both reports are raised before the add-on starts, so they have to be kept until a session
    // exists; the two differ in every field, so their order can be checked below.
    legatura::RaporteazaEroare("proba.inainte", "std::runtime_error", "raportul refuzat", "");
    legatura::RaporteazaEroare("proba.apoi", "std::logic_error", "raportul primit", "detalii \"ș\"");
    // The 500 meets just the first request to this path, so the first report is refused and the
    // second gets 200.
    fals.Abate("/archicad/eroare", serviciu_fals::Abatere::Raspunde(500));
    Porneste();
    ASSERT_TRUE(AsteaptaConectarea());

    std::vector<std::string> cai;
    for (const auto& cerere : fals.Cererile()) cai.push_back(cerere.cale + " " + std::to_string(cerere.status));
    // Both reports go after the greeting and before the first poll, in the order raised, and the
    // refusal of one does not hold back the next. Status 0 is the poll still waiting for its
    // answer.
    EXPECT_EQ(cai, (std::vector<std::string>{"/archicad/salut 200", "/archicad/eroare 500", "/archicad/eroare 200",
                                             "/archicad/asteapta 0"}));
    const auto rapoarte = fals.Cererile("/archicad/eroare");
    ASSERT_EQ(rapoarte.size(), 2u);
    EXPECT_EQ(rapoarte[0].corp,
              R"({"program":"archicad","tip":"std::runtime_error","mesaj":"raportul refuzat","detalii":"",)"
              R"j("loc":"proba.inainte","versiune":"0.9.59","versiune_program":"28 (build 6100)"})j");
    // The quotes in the details arrive escaped, while ș stays as it is.
    EXPECT_EQ(rapoarte[1].corp,
              R"({"program":"archicad","tip":"std::logic_error","mesaj":"raportul primit","detalii":"detalii \"ș\"",)"
              R"j("loc":"proba.apoi","versiune":"0.9.59","versiune_program":"28 (build 6100)"})j");
    EXPECT_EQ(rapoarte[0].Antet("Authorization"), "Bearer " + fals.Cheia());

    const std::string jurnal = Jurnalul();
    EXPECT_NE(jurnal.find("] eroare netrimisa (500): proba.inainte\r\n"), std::string::npos) << jurnal;
    EXPECT_EQ(jurnal.find("eroare netrimisa (200)"), std::string::npos);

    // Neither is sent again at the following turns; a new report goes at the next one.
    InTimpulAsteptarii([] {});
    // Raised while a poll is under way, so it waits for the next turn, which the empty wait below
    // provides.
    InTimpulAsteptarii([] { legatura::RaporteazaEroare("proba.dupa", "std::out_of_range", "in timpul legaturii", ""); });
    InTimpulAsteptarii([] {});
    const auto toate = fals.Cererile("/archicad/eroare");
    // Two from the start plus the new one: a resend of the refused report would make it four.
    ASSERT_EQ(toate.size(), 3u);
    EXPECT_NE(toate[2].corp.find(R"("loc":"proba.dupa")"), std::string::npos) << toate[2].corp;
}

}  // namespace
