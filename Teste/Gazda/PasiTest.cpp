#include <gtest/gtest.h>

#include "Apel.hpp"
#include "Proba.hpp"
#include "Comun/Gazda/PasAnulabil.hpp"

namespace {

// The step named first, as the tests below read best.
GSErrCode Pas(const char* nume, std::function<GSErrCode()> corp) { return teste::PasAnulabil(std::move(corp), nume); }

GSErrCode Redenumeste(const char* nume) {
    return simulata::Gazda::Curenta()->SchimbaModelul(
        [&](simulata::Model& model) { model.etaje.front().nume = GS::UniString::DinUtf8(nume); });
}

std::string NumeleEtajului(const simulata::Gazda& gazda) { return gazda.Modelul().etaje.front().nume.InUtf8(); }

TEST(Pasi, PasulReusitSePoateAnula) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    gazda.ProiectNou();
    EXPECT_EQ(Redenumeste("Afara"), api::kInAfaraPasului);
    EXPECT_EQ(NumeleEtajului(gazda), "Parter");

    EXPECT_EQ(Pas("KERVO: redenumeste", [] { return Redenumeste("Etaj nou"); }), NoError);
    EXPECT_EQ(Pas("KERVO: inca o data", [] { return Redenumeste("Al treilea"); }), NoError);
    EXPECT_EQ(NumeleEtajului(gazda), "Al treilea");
    ASSERT_EQ(gazda.NumelePasilor().size(), 2u);
    EXPECT_EQ(gazda.NumelePasilor()[0].InUtf8(), "KERVO: redenumeste");

    EXPECT_TRUE(gazda.Anuleaza());
    EXPECT_EQ(NumeleEtajului(gazda), "Etaj nou");
    EXPECT_TRUE(gazda.Anuleaza());
    EXPECT_EQ(NumeleEtajului(gazda), "Parter");
    EXPECT_FALSE(gazda.Anuleaza());
    EXPECT_FALSE(gazda.InPas());
}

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
    EXPECT_EQ(Redenumeste("Dupa"), api::kInAfaraPasului);
}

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

}  // namespace
