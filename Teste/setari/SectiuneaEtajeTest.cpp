// The section "etaje" through the change command and "setari", with the real add-on in the stand-in host and the
// sample house (Parter at 0,00 and Etaj 1 at 3,00 m, 34 elements on Etaj 1).
#include <gtest/gtest.h>

#include <string>

#include "FixturaSetari.hpp"
#include "modelare/Modifica.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "setari/EtajeleProiectului.hpp"

namespace {

using teste::Cerere;
using teste::Json;

std::string SetareEtaje(const std::string& chei) { return R"({"tip":"setare","sectiune":"etaje",)" + chei + "}"; }

class SectiuneaEtaje : public teste::FixturaSetari {
protected:
    std::string Descrierea(const rapidjson::Document& r, unsigned i = 0) {
        return r.HasMember("schimbari") ? r["schimbari"][i]["descriere"].GetString() : "";
    }
    const std::vector<simulata::Etaj>& Etajele() const { return casa_.gazda.Modelul().etaje; }
};

TEST_F(SectiuneaEtaje, SeCitesteDeJosInSus) {
    EXPECT_EQ(casa_.Ruleaza("setari", R"({"sectiune":"etaje"})"),
              R"({"etaje":{"activ":0,"lista":[{"index":0,"nume":"Parter","cota_m":0.0,"inaltime_m":3.0,)"
              R"("linia_in_sectiuni":false},{"index":1,"nume":"Etaj 1","cota_m":3.0,"inaltime_m":null,)"
              R"("linia_in_sectiuni":false}]},"preferintele_se_scriu":true})");
    // No story settings: an empty list.
    casa_.gazda.ImpuneCodul(api::IdOperatie::CitesteSetarileEtajelor, 1, api::kRefuzat);
    EXPECT_EQ(casa_.Ruleaza("setari", R"({"sectiune":"etaje"})"),
              R"({"etaje":{"activ":0,"lista":[]},"preferintele_se_scriu":true})");
}

// Several new stories without a reference in one request stack on one another in the request's order: each takes
// the highest story as it is when it runs, not as it was when the request was checked.
TEST_F(SectiuneaEtaje, EtajeNoiFaraReferintaSeStivuiesc) {
    const rapidjson::Document r = Ruleaza(SetareEtaje(R"("actiune":"nou","nume":"Etaj 2")") + "," +
                                          SetareEtaje(R"("actiune":"nou","nume":"Mansardă","inaltime":2.5)") + "," +
                                          SetareEtaje(R"("actiune":"nou","nume":"Subsol","sub":true)") + "," +
                                          SetareEtaje(R"("actiune":"nou","nume":"Fundații","sub":true)"));
    EXPECT_EQ(r["facute"].GetInt(), 4);
    std::vector<std::string> nume;
    for (const simulata::Etaj& etaj : Etajele()) nume.push_back(etaj.nume.InUtf8());
    EXPECT_EQ(nume, (std::vector<std::string>{"Fundații", "Subsol", "Parter", "Etaj 1", "Etaj 2", "Mansardă"}));
    EXPECT_DOUBLE_EQ(Etajele()[5].nivel, 9.0);
    EXPECT_EQ(Etajele()[0].index, -2);
}

TEST_F(SectiuneaEtaje, EtajNouDeasupraCeluiMaiDeSus) {
    const rapidjson::Document r = Ruleaza(SetareEtaje(R"("actiune":"nou","nume":"Mansardă")"));
    EXPECT_EQ(Descrierea(r), "Etaj nou „Mansardă”, deasupra etajului „Etaj 1”, înălțime 3,00 m");
    EXPECT_EQ(r["facute"].GetInt(), 1);
    ASSERT_EQ(Etajele().size(), 3u);
    EXPECT_EQ(Etajele()[2].nume.InUtf8(), "Mansardă");
    EXPECT_EQ(Etajele()[2].index, 2);
    EXPECT_DOUBLE_EQ(Etajele()[2].nivel, 6.0);
    UndoRefaceOctetii();
}

TEST_F(SectiuneaEtaje, ModificaInaltimeaMutaEtajeleDeDeasupra) {
    const rapidjson::Document r = Ruleaza(SetareEtaje(R"("actiune":"modifica","index":0,"inaltime":3.2)"));
    EXPECT_EQ(Descrierea(r), "Etajul „Parter”: înălțime 3,00 → 3,20 m (etajele de deasupra se mută)");
    EXPECT_EQ(r["facute"].GetInt(), 1);
    EXPECT_DOUBLE_EQ(Etajele()[1].nivel, 3.2);
    UndoRefaceOctetii();
}

// Every description of a valid change, as the consent dialog shows it.
TEST(SectiuneaEtajeDescrieri, CeSpunePropunerea) {
    teste::CasaDeModificat casa;
    // A basement named with a direction mark: each dialog writes the mark out.
    simulata::Model model = casa.gazda.Modelul();
    simulata::Etaj subsol = model.etaje.front();
    subsol.index = -1, subsol.nivel = -3.0, subsol.id = 0;
    subsol.nume = GS::UniString::DinUtf8("Subsol\u202E");
    model.etaje.insert(model.etaje.begin(), subsol);
    casa.gazda.DeschideModelul(model);
    const struct {
        std::string chei;
        std::string descriere;
    } cazuri[] = {
        {R"("actiune":"nou","nume":"Subsol 2","sub":true,"inaltime":2.5)",
         "Etaj nou „Subsol 2”, sub etajului „Subsol⟨U+202E⟩”, înălțime 2,50 m"},
        {R"("actiune":"nou","nume":"Între","fata_de":0,"inaltime":50)",
         "Etaj nou „Între”, deasupra etajului „Parter”, înălțime 50,00 m"},
        {R"("actiune":"modifica","index":1,"nume":"Etaj","inaltime":2.8,"cota":0.01,"linia_in_sectiuni":true)",
         "Etajul „Etaj 1”: nume → „Etaj”; înălțime ? → 2,80 m (etajele de deasupra se mută); cotă 3,00 → 0,01 m; "
         "linia în secțiuni: da"},
        {R"("actiune":"modifica","index":0,"cota":5000)", "Etajul „Parter”: cotă 0,00 → 5000,00 m"},
        {R"("actiune":"sterge","index":1)", "ȘTERGE etajul „Etaj 1” și cele 34 elemente de pe el"},
        {R"("actiune":"modifica","index":-1,"cota":-4)", "Etajul „Subsol⟨U+202E⟩”: cotă -3,00 → -4,00 m"},
        {R"("actiune":"sterge","index":-1)", "ȘTERGE etajul „Subsol⟨U+202E⟩” (e gol)"},
    };
    for (const auto& caz : cazuri) {
        casa.Raspunde(false);  // the consent dialog shows the description; refused, nothing runs
        casa.Modifica(Cerere(SetareEtaje(caz.chei)));
        EXPECT_NE(casa.UltimulDialog().find(caz.descriere), std::string::npos) << casa.UltimulDialog();
    }
}

TEST(SectiuneaEtajeDescrieri, IntrarileGresiteSuntRefuzate) {
    teste::CasaDeModificat casa;
    const simulata::Model inainte = casa.gazda.Modelul();
    const struct {
        std::string chei;
        std::string eroare;
    } cazuri[] = {
        {R"("actiune":"nou")", "etajul nou cere `nume`"},
        {R"("actiune":"nou","nume":"")", "etajul nou cere `nume`"},
        {R"("actiune":"nou","nume":"A","inaltime":0)", "`inaltime` e în metri, între 0,01 și 50"},
        // A story of no height would leave the one above it at its own level: the project would not save.
        {R"("actiune":"nou","nume":"A","inaltime":1e-16)", "`inaltime` e în metri, între 0,01 și 50"},
        {R"("actiune":"nou","nume":"A","inaltime":1e-300)", "`inaltime` e în metri, între 0,01 și 50"},
        {R"("actiune":"nou","nume":"A","inaltime":0.0099)", "`inaltime` e în metri, între 0,01 și 50"},
        {R"("actiune":"modifica","index":0,"inaltime":1e-16)", "`inaltime` e în metri, între 0,01 și 50"},
        {R"("actiune":"nou","nume":"A","inaltime":50.5)", "`inaltime` e în metri, între 0,01 și 50"},
        {R"("actiune":"nou","nume":"A","inaltime":"3")", "`inaltime` e în metri, între 0,01 și 50"},
        {R"("actiune":"nou","nume":"A","fata_de":2)", "`fata_de` e indexul unui etaj existent"},
        {R"("actiune":"nou","nume":"A","fata_de":65536)", "`fata_de` e indexul unui etaj existent"},
        {R"("actiune":"nou","nume":"A","fata_de":1.0)", "`fata_de` e indexul unui etaj existent"},
        {R"("actiune":"nou","nume":"A","index":7)", "etajul 7 nu există"},
        {R"("actiune":"modifica","index":65536,"nume":"A")", "etajul 65536 nu există"},
        {R"("actiune":"sterge","index":65537)", "etajul 65537 nu există"},
        {R"("actiune":"sterge","index":4294967296)", "etajul 4294967296 nu există"},
        {R"("actiune":"modifica","index":1.0,"nume":"A")", "la modificarea unui etaj dai `index` (din secțiunea etaje)"},
        {R"("actiune":"modifica","index":0,"nume":"")",
         "la modificarea etajului dai măcar unul din: nume, inaltime, cota, linia_in_sectiuni"},
        {R"("actiune":"modifica","index":0,"cota":-500.01)", "`cota` e în metri, față de ±0,00 al proiectului"},
        {R"("actiune":"modifica","index":0,"cota":5000.01)", "`cota` e în metri, față de ±0,00 al proiectului"},
        {R"("actiune":"modifica","index":0,"inaltime":-1)", "`inaltime` e în metri, între 0,01 și 50"},
        // A level that leaves the story below under a centimetre, or below it: the project would not save.
        {R"("actiune":"modifica","index":1,"cota":1e-16)", "`cota` ar lăsa etajul 0 „Parter” mai jos de 0,01 m"},
        {R"("actiune":"modifica","index":1,"cota":0.001)", "`cota` ar lăsa etajul 0 „Parter” mai jos de 0,01 m"},
        {R"("actiune":"modifica","index":1,"cota":0.0099)", "`cota` ar lăsa etajul 0 „Parter” mai jos de 0,01 m"},
        {R"("actiune":"modifica","index":1,"cota":-2)", "`cota` ar lăsa etajul 0 „Parter” mai jos de 0,01 m"},
        {R"("actiune":"sterge")", "la ștergerea unui etaj dai `index`"},
        {R"("actiune":"Sterge","index":1)", "la etaje, `actiune` e nou, modifica sau sterge"},
        {R"("index":1)", "la etaje, `actiune` e nou, modifica sau sterge"},
    };
    for (const auto& caz : cazuri)
        EXPECT_EQ(casa.Modifica(Cerere(SetareEtaje(caz.chei))), "eroare: operatia 1: " + caz.eroare + "; nu s-a modificat nimic")
            << caz.chei;
    casa.gazda.ImpuneCodul(api::IdOperatie::CitesteSetarileEtajelor, 2, api::kRefuzat);  // the first is the engine's
    EXPECT_EQ(casa.Modifica(Cerere(SetareEtaje(R"("actiune":"sterge","index":1)"))),
              "eroare: operatia 1: Archicad n-a dat etajele; nu s-a modificat nimic");
    EXPECT_EQ(casa.gazda.Modelul(), inainte);
    EXPECT_EQ(casa.gazda.NumarApeluri(api::IdOperatie::ComandaEtajului), 0);
}

// A one-story project has no story to spare.
TEST(SectiuneaEtajeDescrieri, UnSinguretajNuSeSterge) {
    teste::CasaDeModificat casa;
    simulata::Model model = casa.gazda.Modelul();
    model.etaje.resize(1);
    model.elemente.StergeDaca([](const simulata::Element& e) { return e.etaj != 0; });
    casa.gazda.DeschideModelul(std::move(model));
    EXPECT_EQ(casa.Modifica(Cerere(SetareEtaje(R"("actiune":"sterge","index":0)"))),
              "eroare: operatia 1: proiectul are un singur etaj: nu se poate șterge; nu s-a modificat nimic");
}

// The index of a deletion was resolved before the request ran: once an earlier operation of the same request
// inserted a story below it, that index holds another story, and nothing is deleted.
TEST_F(SectiuneaEtaje, IndexulSchimbatDeAltaOperatieNuStergeAltEtaj) {
    const rapidjson::Document r = Ruleaza(SetareEtaje(R"("actiune":"nou","nume":"Mezanin","fata_de":0)") + "," +
                                          SetareEtaje(R"("actiune":"sterge","index":1)"));
    EXPECT_EQ(r["facute"].GetInt(), 1);
    ASSERT_EQ(r["erori"].Size(), 1u);
    EXPECT_EQ(std::string(r["erori"][0].GetString()),
              "operatia 2: etajul 1 s-a schimbat între timp (altă operație din cerere): nu s-a șters nimic");
    ASSERT_EQ(Etajele().size(), 3u);
    EXPECT_EQ(Etajele()[1].nume.InUtf8(), "Mezanin");
    EXPECT_EQ(Etajele()[2].nume.InUtf8(), "Etaj 1");

    // The same for a change of a story after a new one went in beside the one it names.
    const rapidjson::Document m = Ruleaza(SetareEtaje(R"("actiune":"nou","nume":"Pod","fata_de":0)") + "," +
                                          SetareEtaje(R"("actiune":"modifica","index":1,"nume":"Etaj 2")"));
    ASSERT_EQ(m["erori"].Size(), 1u);
    EXPECT_EQ(std::string(m["erori"][0].GetString()),
              "operatia 2: etajul 1 s-a schimbat între timp (altă operație din cerere): nu s-a modificat nimic");
    EXPECT_EQ(Etajele()[3].nume.InUtf8(), "Etaj 1");
}

// Two changes to one story in one request: the second finds the story the first changed, by the host's id,
// whatever the first did to its level (the floor above moves with it) or its name.
// A centimetre above the story below stands, by the stories section and by the story operation alike, and the
// project saves; the stories above move with the story.
TEST_F(SectiuneaEtaje, CotaLaUnCentimetruDeEtajulDeDedesubt) {
    for (const std::string& operatie :
         {SetareEtaje(R"("actiune":"modifica","index":1,"cota":0.01)"), std::string(R"({"tip":"etaj","index":1,"cota":0.01})")}) {
        SCOPED_TRACE(operatie);
        const simulata::Model inainte = casa_.gazda.Modelul();
        const rapidjson::Document r = Ruleaza(operatie);
        ASSERT_TRUE(r.HasMember("modificat") && r["modificat"].GetBool()) << teste::TextJson(r);
        ASSERT_EQ(Etajele().size(), 2u);
        EXPECT_NEAR(Etajele()[1].nivel, 0.01, 1e-9);
        std::string salvat, eroare;
        EXPECT_TRUE(simulata::ScrieProiectul(casa_.gazda.Modelul(), salvat, eroare)) << eroare;
        casa_.gazda.DeschideModelul(inainte);
    }
}

TEST_F(SectiuneaEtaje, DouaSchimbariPeAcelasiEtaj) {
    const rapidjson::Document r = Ruleaza(SetareEtaje(R"("actiune":"modifica","index":0,"cota":0.5)") + "," +
                                          SetareEtaje(R"("actiune":"modifica","index":1,"nume":"Etaj 1a")") + "," +
                                          SetareEtaje(R"("actiune":"modifica","index":1,"linia_in_sectiuni":true)"));
    EXPECT_EQ(r["facute"].GetInt(), 3);
    EXPECT_FALSE(r.HasMember("erori") && r["erori"].Size() > 0);
    ASSERT_EQ(Etajele().size(), 2u);
    EXPECT_DOUBLE_EQ(Etajele()[0].nivel, 0.5);
    EXPECT_DOUBLE_EQ(Etajele()[1].nivel, 3.5);
    EXPECT_EQ(Etajele()[1].nume.InUtf8(), "Etaj 1a");
    EXPECT_TRUE(Etajele()[1].linia_in_sectiuni);
    // After a deletion earlier in the request the index names another story, as after an insertion.
    const rapidjson::Document s = Ruleaza(SetareEtaje(R"("actiune":"nou","nume":"Pod")") + "," +
                                          SetareEtaje(R"("actiune":"sterge","index":1)") + "," +
                                          SetareEtaje(R"("actiune":"sterge","index":1)"));
    ASSERT_EQ(s["erori"].Size(), 1u);
    EXPECT_EQ(std::string(s["erori"][0].GetString()),
              "operatia 3: etajul 1 s-a schimbat între timp (altă operație din cerere): nu s-a șters nimic");
    ASSERT_EQ(Etajele().size(), 2u);
    EXPECT_EQ(Etajele()[1].nume.InUtf8(), "Pod");
}

// A deletion runs after the batch's undo step, outside it, taking the story's elements with it: an Undo does not
// bring it back.
TEST_F(SectiuneaEtaje, StergereaDupaLotNuSeAnuleaza) {
    const std::size_t elemente = casa_.gazda.Modelul().elemente.Numar();
    const rapidjson::Document r = Ruleaza(SetareEtaje(R"("actiune":"sterge","index":1)"));
    EXPECT_EQ(Descrierea(r), "ȘTERGE etajul „Etaj 1” și cele 34 elemente de pe el. Nu se anulează cu Undo.");
    EXPECT_EQ(r["facute"].GetInt(), 1);
    ASSERT_EQ(Etajele().size(), 1u);
    EXPECT_EQ(casa_.gazda.Modelul().elemente.Numar(), elemente - 34);
    casa_.gazda.Anuleaza();
    ASSERT_EQ(Etajele().size(), 1u);
    EXPECT_EQ(Etajele()[0].nume.InUtf8(), "Parter");
}

// The line in sections: set, then read back.
TEST_F(SectiuneaEtaje, LiniaInSectiuni) {
    const rapidjson::Document r = Ruleaza(SetareEtaje(R"("actiune":"modifica","index":1,"linia_in_sectiuni":true)"));
    EXPECT_EQ(Descrierea(r), "Etajul „Etaj 1”: linia în secțiuni: da");
    EXPECT_EQ(r["facute"].GetInt(), 1);
    const rapidjson::Document citit = Json(casa_.Ruleaza("setari", R"({"sectiune":"etaje"})"));
    EXPECT_TRUE(citit["etaje"]["lista"][1]["linia_in_sectiuni"].IsTrue());
    EXPECT_TRUE(citit["etaje"]["lista"][0]["linia_in_sectiuni"].IsFalse());
}

}  // namespace
