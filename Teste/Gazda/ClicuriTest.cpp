// The point and line input: the scripted user's clicks and Esc, taken in order, each input recorded with its
// prompt and where it was asked.
#include <gtest/gtest.h>

#include <cstring>

#include "Api/ApelClicuri.hpp"
#include "Api/ApelFerestre.hpp"
#include "Proba.hpp"

namespace {

TEST(Clicuri, PunctulSiLiniaPrimescClicurileInOrdineApoiEsc) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    simulata::Model model = simulata::ProiectNou();
    model.etaje.push_back({1, 3.0, GS::UniString(u"Etaj 1")});
    model.etaj_curent = 1;
    gazda.DeschideModelul(model);
    API_WindowInfo trei_d{};
    trei_d.typeID = APIWind_3DModelID;
    // Each input is recorded with the window and story current when it was asked, so both are set
    // to recognisable values before the first one.
    ASSERT_EQ(api::SchimbaFereastra(&trei_d), NoError);

    gazda.AdaugaClic(2.5, -1.0);
    gazda.AdaugaClic(3.5, -1.0);
    gazda.AdaugaEsc();
    API_GetPointType punct{};
    std::strcpy(punct.prompt, "unde?");
    ASSERT_EQ(api::CerePunctul(&punct), NoError);
    EXPECT_DOUBLE_EQ(punct.pos.x, 2.5);
    EXPECT_DOUBLE_EQ(punct.pos.y, -1.0);
    API_GetLineType linie{};
    std::strcpy(linie.prompt, "incotro?");
    linie.startCoord = punct.pos;
    ASSERT_EQ(api::CereLinia(&linie), NoError);
    EXPECT_DOUBLE_EQ(linie.pos.x, 3.5);
    // The third input takes the queued Esc, which uses up the script.
    EXPECT_EQ(api::CerePunctul(&punct), api::kAnulat) << "Esc";
    EXPECT_EQ(api::CereLinia(&linie), api::kAnulat) << "nothing queued: the user presses Esc";
    EXPECT_EQ(gazda.ClicuriRamase(), 0u);

    const auto& cereri = gazda.CererileDeClic();
    // Every answered input is recorded, the two cancelled ones included: point, line, point, line.
    ASSERT_EQ(cereri.size(), 4u);
    EXPECT_EQ(cereri[0].fel, simulata::FelIntrare::Punct);
    EXPECT_EQ(cereri[0].prompt, "unde?");
    EXPECT_EQ(cereri[0].fereastra, APIWind_3DModelID);
    EXPECT_EQ(cereri[0].etaj, 1);
    EXPECT_EQ(cereri[1].fel, simulata::FelIntrare::Linie);
    EXPECT_DOUBLE_EQ(cereri[1].inceput.x, 2.5);
    // Both cancelled inputs return the same code; din_script tells the Esc taken from the queue
    // from the one given because the queue was empty.
    EXPECT_TRUE(cereri[2].din_script);
    EXPECT_FALSE(cereri[2].clic.has_value());
    EXPECT_FALSE(cereri[3].din_script);
    // The four inputs are the journal's last entries, so size - 3 is the second of them, the first
    // line input.
    EXPECT_EQ(gazda.Jurnalul()[gazda.Jurnalul().size() - 3].argumente, "{\"incotro?\", de la (2.500; -1.000)}");
}

TEST(Clicuri, PromptNeterminatSauFaraProiectRefuzate) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    // Queued before any refusal, so the count at the end shows whether a refused input used it up.
    gazda.AdaugaClic(1.0, 1.0);
    API_GetPointType punct{};
    EXPECT_EQ(api::CerePunctul(&punct), api::kRefuzat) << "no project is open";
    gazda.DeschideModelul(simulata::ProiectNou());
    // Fills the whole buffer, leaving no terminating zero within it.
    std::memset(punct.prompt, 'a', sizeof punct.prompt);
    EXPECT_EQ(api::CerePunctul(&punct), api::kParametriGresiti) << "a prompt that does not end in its buffer";
    EXPECT_EQ(api::CerePunctul(nullptr), api::kParametriGresiti);
    EXPECT_EQ(gazda.ClicuriRamase(), 1u) << "a refused input takes no click";
    EXPECT_TRUE(gazda.CererileDeClic().empty());
}

}  // namespace
