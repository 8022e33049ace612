/*
 * Checks how changes to the project are grouped into undo steps and what Undo then gives back. The
 * tests act through a small set of helpers: one runs a body as a named step, the others change or
 * read the current host's model. Each test opens its project first, runs its steps, then compares
 * the model and the list of step names with what Undo should leave. The later tests use three
 * stories with one wall each, so that a deleted story both takes a wall away and renumbers
 * another.
 */
#include <gtest/gtest.h>

#include "Api/Apel.hpp"
#include "Proba.hpp"
#include "Comun/Gazda/PasAnulabil.hpp"

namespace {

// The step named first, as the tests below read best.
GSErrCode Pas(const char* nume, std::function<GSErrCode()> corp) { return teste::PasAnulabil(std::move(corp), nume); }

// Gives back the host's own code, so a test can see a change refused outside a step. The model
// must have at least one story, since only the first is renamed.
GSErrCode Redenumeste(const char* nume) {
    return simulata::Gazda::Curenta()->SchimbaModelul(
        [&](simulata::Model& model) { model.etaje.front().nume = GS::UniString::DinUtf8(nume); });
}

std::string NumeleEtajului(const simulata::Gazda& gazda) { return gazda.Modelul().etaje.front().nume.InUtf8(); }

TEST(Pasi, PasulReusitSePoateAnula) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    gazda.ProiectNou();
    // Outside a step the change is refused and the model keeps its name, so the two steps below
    // start from "Parter".
    EXPECT_EQ(Redenumeste("Afara"), api::kInAfaraPasului);
    EXPECT_EQ(NumeleEtajului(gazda), "Parter");

    EXPECT_EQ(Pas("KERVO: redenumeste", [] { return Redenumeste("Etaj nou"); }), NoError);
    EXPECT_EQ(Pas("KERVO: inca o data", [] { return Redenumeste("Al treilea"); }), NoError);
    EXPECT_EQ(NumeleEtajului(gazda), "Al treilea");
    ASSERT_EQ(gazda.NumelePasilor().size(), 2u);
    EXPECT_EQ(gazda.NumelePasilor()[0].InUtf8(), "KERVO: redenumeste");

    // Undo goes from the newest step back: "Al treilea", then "Etaj nou", then "Parter". A third
    // call has no step left and answers false.
    EXPECT_TRUE(gazda.Anuleaza());
    EXPECT_EQ(NumeleEtajului(gazda), "Etaj nou");
    EXPECT_TRUE(gazda.Anuleaza());
    EXPECT_EQ(NumeleEtajului(gazda), "Parter");
    EXPECT_FALSE(gazda.Anuleaza());
    EXPECT_FALSE(gazda.InPas());
}

// The rename inside the step succeeds, so the name is already changed when the body returns 42.
// That code comes back to the caller unchanged, the name is "Parter" again, and no step enters the
// history.
TEST(Pasi, CorpulCuEroareEsteDatInapoi) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    gazda.ProiectNou();
    EXPECT_EQ(Pas("KERVO: esueaza",
                  [] {
                      EXPECT_EQ(Redenumeste("Schimbat"), NoError);
                      return GSErrCode{42};
                  }),
              42);
    EXPECT_EQ(NumeleEtajului(gazda), "Parter");
    EXPECT_TRUE(gazda.NumelePasilor().empty());
    EXPECT_FALSE(gazda.InPas());
    // The failed step must also be closed: if it were still open, this rename would be accepted.
    EXPECT_EQ(Redenumeste("Dupa"), api::kInAfaraPasului);
}

// The inner step gets its own error code while the outer one stays open, so the rename after it
// still succeeds. The history then holds one step, the outer one.
TEST(Pasi, PasulImbricatEsteRefuzat) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    gazda.ProiectNou();
    GSErrCode interior = NoError;
    EXPECT_EQ(Pas("KERVO: exterior",
                  [&] {
                      interior = Pas("KERVO: interior", [] { return Redenumeste("Interior"); });
                      return Redenumeste("Exterior");
                  }),
              NoError);
    EXPECT_EQ(interior, api::kPasImbricat);
    EXPECT_EQ(NumeleEtajului(gazda), "Exterior");
    EXPECT_EQ(gazda.NumelePasilor().size(), 1u);
}

// No project is opened here on purpose. The flag shows that the body never ran, which the refusal
// code alone would not prove.
TEST(Pasi, FaraProiectDeschisNuRuleaza) {
    teste::Proba proba;
    bool rulat = false;
    EXPECT_EQ(Pas("KERVO: fara proiect",
                  [&] {
                      rulat = true;
                      return NoError;
                  }),
              api::kRefuzat);
    EXPECT_FALSE(rulat);
}

// Only the end point's x carries the length, so the tests read and change a wall's length through
// capat.x.
simulata::Element PereteDeLungime(const char* guid, short etaj, double lungime) {
    simulata::Element perete;
    perete.guid.DinText(guid);
    perete.etaj = etaj;
    perete.capat = {lungime, 0.0};
    return perete;
}

GS::Guid GuidPas(const char* text) {
    GS::Guid guid;
    guid.DinText(text);
    return guid;
}

constexpr const char* kPereteA = "00000000-0000-0000-0000-00000000000a";
constexpr const char* kPereteB = "00000000-0000-0000-0000-00000000000b";
constexpr const char* kPereteC = "00000000-0000-0000-0000-00000000000c";

// Stories 0..2 and a wall on each: A on 0, B on 1, C on 2.
simulata::Model TreiEtajeCuPereti() {
    // The stories are replaced, but the new project's attributes stay; a test below renames the
    // first of them.
    simulata::Model model = simulata::ProiectNou();
    model.etaje = {{0, 0.0, GS::UniString(u"Parter")}, {1, 3.0, GS::UniString(u"Etaj 1")}, {2, 6.0, GS::UniString(u"Etaj 2")}};
    model.elemente.Adauga(PereteDeLungime(kPereteA, 0, 1.0));
    model.elemente.Adauga(PereteDeLungime(kPereteB, 1, 1.0));
    model.elemente.Adauga(PereteDeLungime(kPereteC, 2, 1.0));
    return model;
}

// Sets the length, it does not add to it. The wall must be in the model, because the pointer found
// is used at once and an unknown GUID gives null.
GSErrCode LungestePeretele(const char* guid, double lungime) {
    return simulata::Gazda::Curenta()->SchimbaModelul(
        [&](simulata::Model& model) { model.elemente.Gaseste(GuidPas(guid))->capat.x = lungime; });
}

// Opens no step itself; called outside one, the deletion goes through and Undo does not bring the
// story back.
GSErrCode StergeEtajulFaraPas(short index) {
    API_StoryCmdType comanda;
    comanda.action = APIStory_Delete;
    comanda.index = index;
    return api::ComandaEtajului(&comanda);
}

// Undo works wall by wall here, not by putting back a whole earlier model. A and C return to
// length 1.0, but C stays on story 1, where the deletion moved it from 2. B was changed in the
// step too, yet it went with its story and must not reappear.
TEST(Pasi, AnulareaLasaCeS_aSchimbatInAfaraPasilorDupa) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    gazda.DeschideModelul(TreiEtajeCuPereti());
    ASSERT_EQ(Pas("KERVO: lungeste", [] {
                  EXPECT_EQ(LungestePeretele(kPereteC, 5.0), NoError);
                  EXPECT_EQ(LungestePeretele(kPereteB, 7.0), NoError);
                  return LungestePeretele(kPereteA, 4.0);
              }),
              NoError);
    // After the step, outside any: story 1 goes with B, and C's story is 1 now.
    ASSERT_EQ(StergeEtajulFaraPas(1), NoError);
    ASSERT_TRUE(gazda.Anuleaza());
    const auto& model = gazda.Modelul();
    EXPECT_EQ(model.etaje.size(), 2u);
    EXPECT_EQ(model.elemente.Gaseste(GuidPas(kPereteB)), nullptr);
    ASSERT_NE(model.elemente.Gaseste(GuidPas(kPereteC)), nullptr);
    EXPECT_DOUBLE_EQ(model.elemente.Gaseste(GuidPas(kPereteC))->capat.x, 1.0);
    EXPECT_EQ(model.elemente.Gaseste(GuidPas(kPereteC))->etaj, 1);
    EXPECT_DOUBLE_EQ(model.elemente.Gaseste(GuidPas(kPereteA))->capat.x, 1.0);
    EXPECT_EQ(model.elemente.Numar(), 2u);
}

// The second step renamed a story, so after the deletion it can no longer be undone, nor can the
// step before it. One Undo takes A from 3.0 to 2.0; the 2.0 of the first step and the name "Jos"
// then stay for good.
TEST(Pasi, PasulCareASchimbatEtajeleIeseDinIstorieLaOStergereDupaEl) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    gazda.DeschideModelul(TreiEtajeCuPereti());
    ASSERT_EQ(Pas("KERVO: intai", [] { return LungestePeretele(kPereteA, 2.0); }), NoError);
    ASSERT_EQ(Pas("KERVO: etajul", [] { return Redenumeste("Jos"); }), NoError);
    ASSERT_EQ(Pas("KERVO: apoi", [] { return LungestePeretele(kPereteA, 3.0); }), NoError);
    ASSERT_EQ(StergeEtajulFaraPas(2), NoError);
    // Only the step after the one that changed the stories is left.
    ASSERT_EQ(gazda.NumelePasilor().size(), 1u);
    EXPECT_EQ(gazda.NumelePasilor()[0].InUtf8(), "KERVO: apoi");
    EXPECT_TRUE(gazda.Anuleaza());
    EXPECT_DOUBLE_EQ(gazda.Modelul().elemente.Gaseste(GuidPas(kPereteA))->capat.x, 2.0);
    EXPECT_EQ(NumeleEtajului(gazda), "Jos");
    EXPECT_FALSE(gazda.Anuleaza());
}

TEST(Pasi, MaiMultiPasiSeAnuleazaInOrdineIntocmai) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    gazda.DeschideModelul(TreiEtajeCuPereti());
    const simulata::Model inceput = gazda.Modelul();  // as the host opened it
    // Each step adds, deletes and changes elements and an attribute; the order of the elements is the model's too.
    ASSERT_EQ(Pas("KERVO: unu",
                  [] {
                      return simulata::Gazda::Curenta()->SchimbaModelul([](simulata::Model& model) {
                          model.elemente.Sterge(GuidPas(kPereteB));
                          model.elemente.Adauga(PereteDeLungime("00000000-0000-0000-0000-0000000000d1", 0, 2.0));
                          model.atribute.front().nume = GS::UniString(u"Strat");
                      });
                  }),
              NoError);
    const simulata::Model dupa_unu = gazda.Modelul();
    ASSERT_EQ(Pas("KERVO: doi",
                  [] {
                      return simulata::Gazda::Curenta()->SchimbaModelul([](simulata::Model& model) {
                          // Takes out A and the wall added by the first step, both on story 0, so
                          // C alone is left. Undo must put the two back in their old places for
                          // the comparison with the copy to hold.
                          model.elemente.StergeDaca([](const simulata::Element& e) { return e.etaj == 0; });
                          model.elemente.Gaseste(GuidPas(kPereteC))->etaj = 1;
                          model.atribute.push_back({simulata::TipAtribut::Strat, 2, GS::UniString(u"Nou"), {}, {}, {}, {}});
                      });
                  }),
              NoError);
    ASSERT_EQ(gazda.Modelul().elemente.Numar(), 1u);
    EXPECT_TRUE(gazda.Anuleaza());
    EXPECT_TRUE(gazda.Modelul() == dupa_unu);
    EXPECT_TRUE(gazda.Anuleaza());
    EXPECT_TRUE(gazda.Modelul() == inceput);
}

// The failed step changes B, deletes A, clears the attributes and adds a wall before returning 42.
// The model must equal the copy taken after the good step, with A still 9.0 long. The Undo that
// follows must then reach the good step, which shows that the failure left its record usable.
TEST(Pasi, PasulEsuatIsiIaInapoiElementeleSiAtributele) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    gazda.DeschideModelul(TreiEtajeCuPereti());
    const simulata::Model inceput = gazda.Modelul();  // as the host opened it
    ASSERT_EQ(Pas("KERVO: bun", [] { return LungestePeretele(kPereteA, 9.0); }), NoError);
    const simulata::Model dupa_pas = gazda.Modelul();
    EXPECT_EQ(Pas("KERVO: esueaza",
                  [] {
                      EXPECT_EQ(LungestePeretele(kPereteB, 8.0), NoError);
                      EXPECT_EQ(simulata::Gazda::Curenta()->SchimbaModelul([](simulata::Model& model) {
                          model.elemente.Sterge(GuidPas(kPereteA));
                          model.atribute.clear();
                          model.elemente.Adauga(PereteDeLungime("00000000-0000-0000-0000-0000000000d2", 0, 2.0));
                      }),
                                NoError);
                      return GSErrCode{42};
                  }),
              42);
    EXPECT_TRUE(gazda.Modelul() == dupa_pas);
    EXPECT_TRUE(gazda.Anuleaza());
    EXPECT_TRUE(gazda.Modelul() == inceput);
}

}  // namespace

namespace {

// Adding a story inside a step leaves the earlier steps in the history, unlike a story deleted
// outside one. The first Undo removes the new story, the second gives A its length back, and the
// whole model is compared.
TEST(Pasi, UnEtajNouInPasulUrmatorLasaPasulDinainteAnulabil) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    gazda.DeschideModelul(TreiEtajeCuPereti());
    const simulata::Model inceput = gazda.Modelul();  // as the host opened it
    ASSERT_EQ(Pas("KERVO: lungeste", [] { return LungestePeretele(kPereteA, 4.0); }), NoError);
    ASSERT_EQ(Pas("KERVO: etaj nou",
                  [] {
                      API_StoryCmdType comanda;
                      comanda.action = APIStory_InsAbove;
                      comanda.index = 0;
                      comanda.height = 3.0;
                      return api::ComandaEtajului(&comanda);
                  }),
              NoError);
    ASSERT_EQ(gazda.NumelePasilor().size(), 2u);
    EXPECT_TRUE(gazda.Anuleaza());
    EXPECT_TRUE(gazda.Anuleaza());
    EXPECT_TRUE(gazda.Modelul() == inceput);
}

}  // namespace
