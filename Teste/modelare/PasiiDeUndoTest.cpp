// What Undo takes back of one request: the dialog's last line counts the undo steps the request opens, as each
// operation says of itself, and undoing that many gives the project back byte for byte; a change that Undo leaves
// is marked once and never gets the plain promise.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Modifica.hpp"
#include "model/Anulare.hpp"

namespace {

using teste::Cerere;

constexpr char kPlan[] = "Proiectul nu se salvează singur.";
constexpr char kSectiune[] =
    R"({"tip":"sectiune","puncte":[[0,4],[10,4]],"nume":"A-A","id":"S2","priveste":"dreapta"})";
constexpr char kVedereNoua[] = R"({"tip":"vedere_noua","vedere":{"tip":"etaj","etaj":1},"nume":"Etaj 1 la 1:50","scara":50})";
constexpr char kNimicDeAnulat[] = "Proiectul nu se schimbă, deci n-ai ce anula cu Undo.";
constexpr char kViewMap[] =
    R"({"tip":"setare","sectiune":"view_map","actiune":"dosar","dosar":"01 Planuri/DTAC"})";

TEST(PasiiDeUndo, UltimulRandNumaraPasiiSiUndoDaProiectulInapoi) {
    struct Caz {
        std::string operatii;
        std::string sfarsit;  // the dialog's last line, before the sentence on saving
        int pasi;             // the steps opened, and undone; -1: some change stays, the project is not checked
        bool modificat = true;  // the reply's: false when nothing was done at all
    };
    const Caz cazuri[] = {
        {teste::kPereteNou + "," + kSectiune, "Toate se anulează dintr-o dată cu Undo.", 1},
        {R"({"tip":"cartus"},{"tip":"fatade"})", "Se anulează cu Undo în 2 pași.", 2},
        {R"({"tip":"plansa","nume":"Fațade","numar":"A-05"},)" + std::string(kSectiune), "Se anulează cu Undo în 2 pași.", 2},
        {R"({"tip":"foaie_lucru","nume":"Detalii","texte":[{"punct":[[1,1]],"text":"nota"}]},)" + teste::kPereteNou,
         "Se anulează cu Undo în 2 pași.", 2},
        {R"({"tip":"cartus"})", "Toate se anulează dintr-o dată cu Undo.", 1},
        {kVedereNoua, "Nu se anulează cu Undo.", -1},
        {teste::kPereteNou + "," + kVedereNoua,
         "Toate se anulează dintr-o dată cu Undo, în afară de cele marcate „Nu se anulează cu Undo.”.", -1},
        {kViewMap, "Nu se anulează cu Undo.", -1},
        // Files written, a worksheet that is there already with nothing to draw: nothing to undo, none promised.
        {R"({"tip":"setare","sectiune":"transfer","actiune":"exporta","nume":"casa"})", kNimicDeAnulat, 0},
        {R"({"tip":"setare","sectiune":"export_ifc","actiune":"exporta"})", kNimicDeAnulat, 0},
        {R"({"tip":"foaie_lucru","nume":"Fatada"})", kNimicDeAnulat, 0, false},
    };
    std::filesystem::create_directories(std::filesystem::path(std::getenv("HOME")) / "Documents");
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.operatii);
        teste::CasaDeModificat casa;
        const std::string inainte = teste::ModelulSalvat(casa.gazda.Modelul());
        const std::size_t pasi_inainte = casa.gazda.NumelePasilor().size();
        casa.Raspunde(true);
        const rapidjson::Document raspuns = casa.ModificaJson(Cerere(caz.operatii));
        ASSERT_TRUE(raspuns.HasMember("erori")) << casa.Modifica(Cerere(caz.operatii));
        EXPECT_EQ(raspuns["erori"].Size(), 0u);
        EXPECT_EQ(raspuns["modificat"].GetBool(), caz.modificat);
        EXPECT_TRUE(casa.UltimulDialog().ends_with("\n\n" + caz.sfarsit + " " + kPlan)) << casa.UltimulDialog();
        if (caz.pasi < 0) continue;
        EXPECT_EQ(casa.gazda.NumelePasilor().size(), pasi_inainte + static_cast<std::size_t>(caz.pasi));
        for (int i = 0; i < caz.pasi; ++i) ASSERT_TRUE(casa.gazda.Anuleaza());
        EXPECT_EQ(teste::ModelulSalvat(casa.gazda.Modelul()), inainte);
    }
}

// Each description of a change that Undo leaves carries the marker once, whatever words it had of its own.
TEST(PasiiDeUndo, SchimbareaCareRamaneEMarcataOData) {
    teste::CasaDeModificat casa;
    const rapidjson::Document raspuns = casa.ModificaJson(Cerere(std::string(kVedereNoua) + "," + kViewMap, R"("acord":"chat")"));
    ASSERT_TRUE(raspuns.HasMember("schimbari"));
    for (const auto& schimbare : raspuns["schimbari"].GetArray()) {
        const std::string descriere = schimbare["descriere"].GetString();
        EXPECT_TRUE(descriere.ends_with(std::string(". ") + modelare::kNuSeAnuleaza)) << descriere;
        EXPECT_EQ(descriere.find("Undo"), descriere.rfind("Undo")) << descriere;
    }
}

// A batch in which the host refused everything leaves no step: an Undo in the list that undoes nothing would take
// the user's next Undo.
TEST(PasiiDeUndo, LotulFaraNimicFacutNuLasaPas) {
    teste::CasaDeModificat casa;
    const std::size_t pasi = casa.gazda.NumelePasilor().size();
    casa.gazda.ImpuneCodul(api::IdOperatie::CreeazaElementul, 1, api::kRefuzat);
    casa.Raspunde(true);
    const rapidjson::Document r = casa.ModificaJson(Cerere(teste::kPereteNou));
    EXPECT_FALSE(r["modificat"].GetBool());
    EXPECT_EQ(r["erori"].Size(), 1u);
    EXPECT_EQ(casa.gazda.NumelePasilor().size(), pasi);

    // An operation refused halfway, alone in its batch: what it did before the refusal goes back with the step.
    const std::string inainte = teste::ModelulSalvat(casa.gazda.Modelul());
    casa.gazda.ImpuneCodul(api::IdOperatie::ComandaEtajului, 2, api::kRefuzat);
    casa.Raspunde(true);
    const rapidjson::Document etaj =
        casa.ModificaJson(Cerere(R"({"tip":"etaj","index":0,"nume":"Demisol","inaltime":4,"cota":1})"));
    EXPECT_FALSE(etaj["modificat"].GetBool());
    EXPECT_EQ(teste::ModelulSalvat(casa.gazda.Modelul()), inainte);
    EXPECT_EQ(casa.gazda.NumelePasilor().size(), pasi);
}

// A dimensioning that finds nothing new is no change: its dialog promises no Undo, its reply says nothing changed,
// and the user's Undo still finds the earlier dimensioning.
TEST(PasiiDeUndo, CotareaFaraNimicNouNuPromiteUndo) {
    teste::CasaDeModificat casa;
    const std::string cotare = Cerere(R"({"tip":"cotare_plan","etaj":0})");
    casa.Raspunde(true);
    ASSERT_TRUE(casa.ModificaJson(cotare)["modificat"].GetBool());
    const std::size_t pasi = casa.gazda.NumelePasilor().size();
    casa.Raspunde(true);
    const rapidjson::Document din_nou = casa.ModificaJson(cotare);
    EXPECT_FALSE(din_nou["modificat"].GetBool());
    EXPECT_TRUE(casa.UltimulDialog().ends_with(std::string("\n\n") + kNimicDeAnulat + " " + kPlan)) << casa.UltimulDialog();
    EXPECT_EQ(casa.gazda.NumelePasilor().size(), pasi);
}

// When the steps a request leaves differ from the count its dialog gave, the reply says how many there are, on the
// first operation that ran in the request's step; a request that keeps its promise says nothing of it.
TEST(PasiiDeUndo, PasiiRamasiAltfelDecatPromisiSeSpun) {
    const std::string muta = teste::OperatiaPe("muta", teste::casa::kPolilinie, R"("dx":1,"dy":0)");
    const std::string plansa = R"({"tip":"plansa","nume":"Mixt"})";
    teste::CasaDeModificat casa;
    casa.Raspunde(true);
    ASSERT_TRUE(casa.ModificaJson(Cerere(teste::kPereteNou))["modificat"].GetBool());
    const std::size_t pasi = casa.gazda.NumelePasilor().size();
    casa.Raspunde(true);
    const rapidjson::Document r = casa.ModificaJson(Cerere(plansa + "," + muta + "," + muta));
    EXPECT_TRUE(casa.UltimulDialog().ends_with("Se anulează cu Undo în 2 pași. " + std::string(kPlan))) << casa.UltimulDialog();
    ASSERT_EQ(r["erori"].Size(), 2u);
    EXPECT_EQ(casa.gazda.NumelePasilor().size(), pasi + 1);
    const auto& schimbari = r["schimbari"];
    EXPECT_FALSE(schimbari[0].HasMember("atentie"));
    ASSERT_TRUE(schimbari[1].HasMember("atentie"));
    EXPECT_STREQ(schimbari[1]["atentie"].GetString(), "în lista Undo a rămas 1 pas al cererii");
    EXPECT_FALSE(schimbari[2].HasMember("atentie"));

    casa.Raspunde(true);
    const rapidjson::Document tinut = casa.ModificaJson(Cerere(R"({"tip":"plansa","nume":"Alta"},)" + teste::kPereteNou));
    ASSERT_EQ(tinut["erori"].Size(), 0u);
    for (const auto& schimbare : tinut["schimbari"].GetArray()) EXPECT_FALSE(schimbare.HasMember("atentie"));
}

TEST(PasiiDeUndo, RandulDinSemne) {
    using modelare::Anulare;
    const Anulare lot{}, doi = Anulare::InPasi(1, 2), ramane = Anulare::Niciuna();
    EXPECT_EQ(modelare::CeIaInapoiUndo({lot, lot}), "Toate se anulează dintr-o dată cu Undo.");
    EXPECT_EQ(modelare::CeIaInapoiUndo({lot, doi}), "Se anulează cu Undo în 2–3 pași.");
    EXPECT_EQ(modelare::CeIaInapoiUndo({Anulare::InPasi(0, 1)}), "Se anulează cu Undo în cel mult 1 pas.");
    EXPECT_EQ(modelare::CeIaInapoiUndo({Anulare::InPasi(0), Anulare::Nimic()}), kNimicDeAnulat);
    EXPECT_EQ(modelare::CeIaInapoiUndo({Anulare::Nimic(), lot}), "Toate se anulează dintr-o dată cu Undo.");
    EXPECT_EQ(modelare::CeIaInapoiUndo({ramane, doi}),
              "Se anulează cu Undo în 1–2 pași, în afară de cele marcate „Nu se anulează cu Undo.”.");
}

}  // namespace
