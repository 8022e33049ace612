// "etaj" with `tine_norul`: the point clouds (objects whose part lies in a library container) keep their height
// above the project zero when their story's level moves; clouds on a story that did not move, and ordinary
// objects, stay as they are.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "Modifica.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"

namespace {

using teste::Cerere;
using teste::Json;

const std::string kPat = "BEA5B585-630A-558C-9D37-053795F0FE18";  // an ordinary object on story 1

GS::Guid GuidNor(int numar) {
    std::array<std::uint8_t, 16> octeti{};
    octeti[0] = 0xC1;
    octeti[15] = static_cast<std::uint8_t>(numar);
    return GS::Guid(octeti);
}

// The house with a story 2 at 6 m and a cloud on each of stories 0, 1 and 2, 0.5 m above its story; the bed on
// story 1 on a layer that is shown, so that nothing but its kind keeps it from moving.
class Norii : public ::testing::Test {
protected:
    Norii() {
        simulata::Model model = casa_.gazda.Modelul();
        model.etaje.push_back({2, 6.0, GS::UniString(u"Pod")});
        for (short etaj = 0; etaj <= 2; ++etaj) {
            simulata::Element nor;
            nor.tip = simulata::TipElement::Obiect;
            nor.guid = GuidNor(etaj);
            nor.etaj = etaj;
            nor.strat = 2;
            nor.obiect = GS::UniString::DinUtf8("Nor de puncte casa");
            nor.cota = 0.5;
            model.elemente.Adauga(nor);
        }
        API_Guid pat;
        pat.DinText(kPat);
        simulata::Element* obiect = model.elemente.Gaseste(pat);
        obiect->strat = 2;
        casa_.gazda.DeschideModelul(model);
        inainte_ = teste::ModelulSalvat(casa_.gazda.Modelul());
    }
    double Cota(const GS::Guid& guid) const { return casa_.gazda.Modelul().elemente.Gaseste(guid)->cota; }
    double CotaPatului() const {
        API_Guid pat;
        pat.DinText(kPat);
        return Cota(pat);
    }

    teste::CasaDeModificat casa_;
    std::string inainte_;
};

// Story 0 grows by 1 m: stories 1 and 2 go up 1 m, their clouds come down 1 m within them; the cloud on story
// 0 and the bed stay. One Undo takes back the storey and the clouds together.
TEST_F(Norii, InaltimeaEtajului0PastreazaNoriiDeDeasupra) {
    casa_.Raspunde(true);
    const rapidjson::Document r =
        Json(casa_.Modifica(Cerere(R"({"tip":"etaj","index":0,"inaltime":4,"tine_norul":true})")));
    ASSERT_TRUE(r.IsObject());
    EXPECT_EQ(r["erori"].Size(), 0u);
    EXPECT_EQ(r["facute"].GetInt(), 1);
    EXPECT_STREQ(r["schimbari"][0]["descriere"].GetString(), "Etajul 0 („Parter”): înălțime 3.00 → 4.00 m");
    EXPECT_DOUBLE_EQ(casa_.gazda.Modelul().etaje[1].nivel, 4.0);
    EXPECT_DOUBLE_EQ(casa_.gazda.Modelul().etaje[2].nivel, 7.0);
    EXPECT_DOUBLE_EQ(Cota(GuidNor(0)), 0.5);
    EXPECT_DOUBLE_EQ(Cota(GuidNor(1)), -0.5);
    EXPECT_DOUBLE_EQ(Cota(GuidNor(2)), -0.5);
    EXPECT_DOUBLE_EQ(CotaPatului(), 0.0);
    EXPECT_EQ(casa_.gazda.NumarApeluri(api::IdOperatie::EditeazaElementele), 2);
    ASSERT_TRUE(casa_.gazda.Anuleaza());
    EXPECT_EQ(teste::ModelulSalvat(casa_.gazda.Modelul()), inainte_);
}

// Without `tine_norul` the clouds ride with their stories; a level change moves the story itself and its cloud
// is brought back too.
TEST_F(Norii, FaraTineNorulNoriiUrcaCuEtajul) {
    casa_.Raspunde(true);
    EXPECT_EQ(Json(casa_.Modifica(Cerere(R"({"tip":"etaj","index":0,"inaltime":4})")))["erori"].Size(), 0u);
    EXPECT_DOUBLE_EQ(Cota(GuidNor(1)), 0.5);
    EXPECT_EQ(casa_.gazda.NumarApeluri(api::IdOperatie::EditeazaElementele), 0);

    casa_.Raspunde(true);
    EXPECT_EQ(Json(casa_.Modifica(Cerere(R"({"tip":"etaj","index":1,"cota":5,"tine_norul":true})")))["erori"].Size(),
              0u);
    EXPECT_DOUBLE_EQ(Cota(GuidNor(0)), 0.5);
    EXPECT_DOUBLE_EQ(Cota(GuidNor(1)), -0.5);
    EXPECT_DOUBLE_EQ(Cota(GuidNor(2)), -0.5);
}

// The host refuses to move the second cloud: the first stays moved, the walk ends, the operation fails with
// the host's code; the story change itself stays done inside the batch's step, kept by a wall done beside it.
TEST_F(Norii, UnNorRefuzatOpresteMutarea) {
    casa_.gazda.ImpuneCodul(api::IdOperatie::EditeazaElementele, 2, api::kStratBlocat);
    casa_.Raspunde(true);
    const rapidjson::Document r = Json(
        casa_.Modifica(Cerere(R"({"tip":"etaj","index":0,"inaltime":4,"tine_norul":true},)" + teste::kPereteNou)));
    ASSERT_TRUE(r.IsObject());
    ASSERT_EQ(r["erori"].Size(), 1u);
    EXPECT_STREQ(r["erori"][0].GetString(),
                 "operatia 1: elementul e pe un strat BLOCAT: deblochează stratul (operația `strat`, `blocat`: false) "
                 "sau comută pe o combinație de straturi în care e deblocat");
    EXPECT_DOUBLE_EQ(casa_.gazda.Modelul().etaje[1].nivel, 4.0);
    EXPECT_DOUBLE_EQ(Cota(GuidNor(1)), -0.5);
    EXPECT_DOUBLE_EQ(Cota(GuidNor(2)), 0.5);
}

}  // namespace
