// A new view in the View Map, cloned from a story of the sample house with a story "Pod" added above its roof:
// the roof of the story below shown on it in an undo step of its own, the view in a folder made for it; a name
// already there; the keys the engine would give to the roofs; the host's undo call refused; and a drawing of the
// new view placed later in the same request.
#include <gtest/gtest.h>

#include <string>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "Modifica.hpp"
#include "Simulata/CampuriTipizate.hpp"

namespace {

using teste::Cerere;

const std::string kAcoperisDeArat = "A7045EDD-2DF3-5048-9786-6DCE27036074";  // on story 1
const std::string kPlanAcoperis =
    R"({"tip":"vedere_noua","vedere":{"tip":"etaj","etaj":2},"nume":"Plan acoperiș","dosar":"01 Planuri/Acoperiș",)"
    R"("arata_acoperisurile":true})";

std::string CompactVedereNoua(const rapidjson::Value& v) {
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> scriitor(text);
    v.Accept(scriitor);
    return text.GetString();
}

std::string MembruVedereNoua(const rapidjson::Value& v, const char* cheie) { return v.HasMember(cheie) ? v[cheie].GetString() : ""; }

class VedereNoua : public ::testing::Test {
protected:
    void SetUp() override {
        simulata::Model model = casa_.gazda.Modelul();
        model.etaje.push_back({.index = 2, .nivel = 6.0, .nume = GS::UniString::DinUtf8("Pod")});
        casa_.gazda.DeschideModelul(std::move(model));
    }
    // How many stories above its own the roof's outline shows on.
    int EtajeleAcoperisului() {
        const rapidjson::Value guid(kAcoperisDeArat.c_str(), static_cast<rapidjson::SizeType>(kAcoperisDeArat.size()));
        return teste::Elementul(casa_, guid)->tipizate.Ale<simulata::CampuriAcoperis>().contur_sus_citit();
    }
    const simulata::ItemViewMap* Folderul(const std::vector<simulata::ItemViewMap>& items, const std::string& nume) {
        for (const auto& item : items)
            if (item.nume.InUtf8() == nume) return &item;
        return nullptr;
    }
    rapidjson::Document Ruleaza(const std::string& operatii) {
        casa_.Raspunde(true);
        return casa_.ModificaJson(Cerere(operatii));
    }

    teste::CasaDeModificat casa_;
};

TEST_F(VedereNoua, AcoperisulDeDedesubtSeVedeSiVedereaIntraInDosar) {
    const rapidjson::Document r = Ruleaza(kPlanAcoperis);
    ASSERT_EQ(r["erori"].Size(), 0u) << CompactVedereNoua(r);
    EXPECT_EQ(MembruVedereNoua(r["schimbari"][0], "descriere"),
              "Vedere nouă în View Map „Plan acoperiș” din „2 Pod”, la 1:100 (se șterge din View Map), "
              "în dosarul „01 Planuri / Acoperiș”; 1 acoperiș de dedesubt se văd și pe acest etaj (Show on Stories). "
              "Nu se anulează cu Undo.");
    EXPECT_EQ(MembruVedereNoua(r["schimbari"][0], "atentie"), "");
    EXPECT_EQ(EtajeleAcoperisului(), 1);
    const auto* planuri = Folderul(casa_.gazda.Modelul().documentatie.view_map, "01 Planuri");
    const auto* acoperis = Folderul(planuri->copii, "Acoperiș");
    ASSERT_NE(acoperis, nullptr);
    ASSERT_EQ(acoperis->copii.size(), 1u);
    EXPECT_EQ(acoperis->copii[0].nume.InUtf8(), "Plan acoperiș");
    EXPECT_EQ(acoperis->copii[0].etaj, 2);
    EXPECT_EQ(acoperis->copii[0].setari.scara, 100);
    EXPECT_EQ(casa_.gazda.NumelePasilor().back().InUtf8(), "KERVO: acoperișurile pe planul acoperișului");
    // Undo takes back the roof, not the view.
    ASSERT_TRUE(casa_.gazda.Anuleaza());
    EXPECT_EQ(EtajeleAcoperisului(), 0);
    EXPECT_EQ(Folderul(Folderul(casa_.gazda.Modelul().documentatie.view_map, "01 Planuri")->copii, "Acoperiș")->copii.size(), 1u);
    // The same name again: the roof is shown once more, no second view, the warning.
    const rapidjson::Document din_nou = Ruleaza(kPlanAcoperis);
    ASSERT_EQ(din_nou["erori"].Size(), 0u) << CompactVedereNoua(din_nou);
    EXPECT_EQ(MembruVedereNoua(din_nou["schimbari"][0], "atentie"), "vederea „Plan acoperiș” e deja în View Map: rămâne cum e");
    EXPECT_EQ(EtajeleAcoperisului(), 1);
    EXPECT_EQ(Folderul(Folderul(casa_.gazda.Modelul().documentatie.view_map, "01 Planuri")->copii, "Acoperiș")->copii.size(), 1u);
    EXPECT_EQ(casa_.gazda.BlocuriNeeliberate(), 0u);
}

TEST_F(VedereNoua, CheileGresiteSiPasulRefuzat) {
    const simulata::Model inainte = casa_.gazda.Modelul();
    const struct {
        std::string op, eroare;
    } cazuri[] = {
        {R"({"tip":"vedere_noua","vedere":{"tip":"etaj","etaj":2},"nume":"P","strat":"Acoperiș"})",
         "`strat` și `renovare` merg doar pe elementele noi (perete, pereti, usa, fereastra, incapere, placa...)"},
        {R"({"tip":"vedere_noua","vedere":{"tip":"etaj","etaj":2},"nume":""})",
         "dai `nume` (numele vederii noi din View Map, cel mult 120 de caractere)"},
        {R"({"tip":"vedere_noua","vedere":{"tip":"etaj","etaj":2},"nume":"P","scara":500.5})", "`scara` e N din 1:N (de pildă 500)"},
        {R"({"tip":"vedere_noua","vedere":{"tip":"etaj","etaj":2},"nume":"P","scara":10001})", "`scara` e N din 1:N (de pildă 500)"},
    };
    for (const auto& caz : cazuri) {
        casa_.Raspunde(true);
        EXPECT_EQ(casa_.Modifica(Cerere(caz.op)), "eroare: operatia 1: " + caz.eroare + "; nu s-a modificat nimic") << caz.op;
    }
    EXPECT_EQ(casa_.gazda.Modelul(), inainte);
    // The host refuses the roof step: the view is made, and the reply says the roofs stayed as they were, and that
    // the step the dialog counted is not in the Undo list.
    casa_.gazda.ImpuneCodul(api::IdOperatie::RuleazaPasAnulabil, 1, api::kRefuzat);
    const rapidjson::Document r = Ruleaza(kPlanAcoperis);
    ASSERT_EQ(r["erori"].Size(), 0u) << CompactVedereNoua(r);
    EXPECT_EQ(MembruVedereNoua(r["schimbari"][0], "atentie"),
              "acoperișurile de dedesubt n-au fost schimbate (Archicad n-a rulat pasul); în lista Undo au rămas 0 pași ai "
              "cererii");
    EXPECT_EQ(EtajeleAcoperisului(), 0);
}

// The step runs but the host will not change the roof (its layer locked, say): the reply does not pass it for done,
// and the step the dialog counted, gone with nothing in it, is told missing from the Undo list.
TEST_F(VedereNoua, AcoperisulRefuzatEstePovestit) {
    casa_.gazda.ImpuneCodul(api::IdOperatie::SchimbaElementul, 1, api::kRefuzat);
    const rapidjson::Document r = Ruleaza(kPlanAcoperis);
    ASSERT_EQ(r["erori"].Size(), 0u) << CompactVedereNoua(r);
    EXPECT_EQ(MembruVedereNoua(r["schimbari"][0], "atentie"),
              "1 din 1 acoperișuri de dedesubt n-au putut fi arătate (cod " +
                  std::to_string(static_cast<std::int32_t>(api::kRefuzat)) + "); în lista Undo au rămas 0 pași ai cererii");
    EXPECT_EQ(EtajeleAcoperisului(), 0);
}

// The roof's layer locked by the user's change before: no roof can be shown, so the roof step goes from the Undo
// list; the reply still tells it, and the user's next Undo takes back the lock.
TEST_F(VedereNoua, AcoperisulPeStratBlocatNuLasaPasGol) {
    const rapidjson::Document blocat = Ruleaza(R"({"tip":"strat","nume":"Acoperiș","blocat":true})");
    ASSERT_EQ(blocat["erori"].Size(), 0u) << CompactVedereNoua(blocat);
    const std::vector<GS::UniString> pasi = casa_.gazda.NumelePasilor();
    const rapidjson::Document r = Ruleaza(kPlanAcoperis);
    ASSERT_EQ(r["erori"].Size(), 0u) << CompactVedereNoua(r);
    EXPECT_EQ(MembruVedereNoua(r["schimbari"][0], "atentie").rfind("1 din 1 acoperișuri de dedesubt n-au putut fi arătate (cod ", 0), 0u);
    EXPECT_EQ(casa_.gazda.NumelePasilor(), pasi) << "no step that undoes nothing";
    ASSERT_TRUE(casa_.gazda.Anuleaza());
    for (const simulata::Atribut& a : casa_.gazda.Modelul().atribute) {
        if (a.tip == simulata::TipAtribut::Strat && a.nume.InUtf8() == "Acoperiș") {
            EXPECT_FALSE(a.flaguri.Are(simulata::FanionStrat::Blocat)) << "Undo took back the lock";
        }
    }
    EXPECT_EQ(EtajeleAcoperisului(), 0);
}

TEST_F(VedereNoua, DesenulVederiiFacuteInainteInAceeasiCerere) {
    const rapidjson::Document r = Ruleaza(
        R"({"tip":"vedere_noua","vedere":{"tip":"etaj","etaj":2},"nume":"Pod 1:50","scara":50,"combinatie_straturi":"PLAN DE ARHITECTURĂ"},)"
        R"({"tip":"desen","vedere":{"tip":"vedere","nume":"Pod 1:50"},"plansa":"A.01"})");
    ASSERT_EQ(r["erori"].Size(), 0u) << CompactVedereNoua(r);
    EXPECT_EQ(MembruVedereNoua(r["schimbari"][0], "descriere"),
              "Vedere nouă în View Map „Pod 1:50” din „2 Pod”, la 1:50 (se șterge din View Map); "
              "combinația de straturi „PLAN DE ARHITECTURĂ”. Nu se anulează cu Undo.");
    EXPECT_EQ(MembruVedereNoua(r["schimbari"][1], "descriere").rfind("Pe planșa „A.01”: „Pod 1:50 (din View Map, făcută înainte în listă)”", 0), 0u);
    const auto& harta = casa_.gazda.Modelul().documentatie.view_map;
    const auto& ultima = harta.back();
    EXPECT_EQ(ultima.nume.InUtf8(), "Pod 1:50");
    EXPECT_EQ(ultima.setari.scara, 50);
    EXPECT_EQ(ultima.setari.straturi, "Plan de arhitectură");
}

}  // namespace
