// New layouts and worksheets through the change command: a layout on the KERVO master with its own number in
// the host's code page, refused names before anything changes; a worksheet made outside the undo steps with its
// drawing in a step of its own, which Undo takes back alone; the host's refusals on the way, with no host block
// left behind (the fixture checks it as it goes).
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Modifica.hpp"
#include "modelare/ajutoare/gazda/PuneNumeleInCamp.hpp"

namespace {

using api::IdOperatie;
using simulata::BazaDocumentatie;
using teste::Cerere;

std::string Refuz(const std::string& eroare) { return "eroare: operatia 1: " + eroare + "; nu s-a modificat nimic"; }

const BazaDocumentatie* BazaNumita(const teste::CasaDeModificat& casa, API_WindowTypeID tip, const std::string& nume) {
    for (const BazaDocumentatie& baza : casa.gazda.Modelul().documentatie.baze)
        if (baza.tip == tip && baza.nume.InUtf8() == nume) return &baza;
    return nullptr;
}

constexpr const char* kMasterKervo = "637C77F0-987F-53FB-A75C-C5D9004E3629";  // „KERVO A3” in the house

TEST(Plansa, PeMasterulKervoCuNumarulEi) {
    teste::CasaDeModificat casa;
    casa.Raspunde(true);
    const rapidjson::Document r = casa.ModificaJson(Cerere(R"({"tip":"plansa","nume":"Fațade","numar":"A-05"})"));
    ASSERT_EQ(r["erori"].Size(), 0u);
    EXPECT_EQ(r["facute"].GetInt(), 1);
    EXPECT_STREQ(r["schimbari"][0]["descriere"].GetString(),
                 "Planșă nouă „Fațade” (nr. A-05) pe masterul KERVO cu cartușul RO (dacă e în proiect la aplicare), "
                 "altfel „KERVO A3”");
    EXPECT_FALSE(r["schimbari"][0].HasMember("noi"));
    const BazaDocumentatie* plansa = BazaNumita(casa, APIWind_LayoutID, "Fațade");
    ASSERT_NE(plansa, nullptr);
    EXPECT_EQ(plansa->master.InText(), kMasterKervo);
    EXPECT_EQ(plansa->latime_mm, 420.0);
    EXPECT_EQ(plansa->inaltime_mm, 297.0);
    EXPECT_TRUE(plansa->numar_propriu);
    EXPECT_EQ(plansa->ref.InUtf8(), "A-05");
    // Made in an undo step of its own: one Undo takes it back, and it is made again for what follows.
    EXPECT_EQ(casa.gazda.NumelePasilor().back().InUtf8(), "KERVO: planșă nouă");
    ASSERT_TRUE(casa.gazda.Anuleaza());
    ASSERT_EQ(BazaNumita(casa, APIWind_LayoutID, "Fațade"), nullptr);

    // A number without its own: the book numbers the sheet. A letter the host's page lacks comes as "?".
    casa.Raspunde(true);
    casa.Modifica(Cerere(R"({"tip":"plansa","nume":"Scări","master":"kervo*"})"));
    const BazaDocumentatie* fara_numar = BazaNumita(casa, APIWind_LayoutID, "Scări");
    ASSERT_NE(fara_numar, nullptr);
    EXPECT_FALSE(fara_numar->numar_propriu);
    EXPECT_EQ(fara_numar->master.InText(), kMasterKervo) << "a lower-case mask";
    casa.Raspunde(true);
    casa.Modifica(Cerere(R"({"tip":"plansa","nume":"Acoperiș","numar":"Ș-ă"})"));
    const BazaDocumentatie* cu_diacritice = BazaNumita(casa, APIWind_LayoutID, "Acoperiș");
    ASSERT_NE(cu_diacritice, nullptr);
    EXPECT_EQ(cu_diacritice->ref.InUtf8(), "?-ă");
}

// A title-block master made earlier in the same request is the one a sheet without `master` goes on, though an
// older KERVO master comes first in the host's order; the next request has no such master of its own.
TEST(Plansa, PeMasterulFacutInAceeasiCerere) {
    teste::CasaDeModificat casa;
    casa.Raspunde(true);
    const rapidjson::Document r = casa.ModificaJson(Cerere(R"({"tip":"cartus","format":"A4"},)"
                                                           R"({"tip":"plansa","nume":"Scări exterioare"})"));
    ASSERT_EQ(r["erori"].Size(), 0u);
    EXPECT_EQ(r["facute"].GetInt(), 2);
    const BazaDocumentatie* master = BazaNumita(casa, APIWind_MasterLayoutID, "KERVO A4 vertical");
    const BazaDocumentatie* plansa = BazaNumita(casa, APIWind_LayoutID, "Scări exterioare");
    ASSERT_NE(master, nullptr);
    ASSERT_NE(plansa, nullptr);
    EXPECT_EQ(plansa->master, master->guid);
    EXPECT_EQ(plansa->latime_mm, 210.0);

    casa.Raspunde(true);
    casa.Modifica(Cerere(R"({"tip":"plansa","nume":"Acoperiș"})"));
    const BazaDocumentatie* urmatoarea = BazaNumita(casa, APIWind_LayoutID, "Acoperiș");
    ASSERT_NE(urmatoarea, nullptr);
    EXPECT_EQ(urmatoarea->master.InText(), kMasterKervo);
}

TEST(Plansa, RefuzuriInainteDeOriceSchimbare) {
    teste::CasaDeModificat casa;
    const simulata::Model inainte = casa.gazda.Modelul();
    const std::string nume_120(120, 'n'), numar_30(30, '1');
    const std::pair<std::string, std::string> cazuri[] = {
        {R"({"tip":"plansa","nume":"Plan parter"})", "există deja planșa „Plan parter”"},
        {R"({"tip":"plansa","nume":"A.0?"})", "există deja planșa „A.0?”"},  // a mask matches a sheet's number
        {R"({"tip":"plansa"})", "dai `nume` (titlul planșei, cel mult 120 de caractere)"},
        {R"({"tip":"plansa","nume":")" + nume_120 + "n\"}", "dai `nume` (titlul planșei, cel mult 120 de caractere)"},
        {R"({"tip":"plansa","nume":"X","numar":")" + numar_30 + "1\"}", "`numar` are cel mult 30 de caractere"},
    };
    for (const auto& [operatie, eroare] : cazuri) EXPECT_EQ(casa.Modifica(Cerere(operatie)), Refuz(eroare)) << operatie;
    EXPECT_EQ(casa.gazda.Modelul(), inainte);

    // At the limits, and a master the project lacks: a warning first, then the run's refusal.
    casa.Raspunde(true);
    rapidjson::Document r = casa.ModificaJson(
        Cerere(R"({"tip":"plansa","nume":")" + nume_120 + R"(","numar":")" + numar_30 + R"("},)"
               R"({"tip":"plansa","nume":"Y","master":"Nu există"})"));
    EXPECT_EQ(r["facute"].GetInt(), 1);
    EXPECT_STREQ(r["schimbari"][1]["descriere"].GetString(), "Planșă nouă „Y” pe masterul „Nu există”");
    EXPECT_STREQ(r["schimbari"][1]["atentie"].GetString(),
                 "masterul „Nu există” nu e încă în proiect: trebuie făcut înainte (`cartus`)");
    ASSERT_EQ(r["erori"].Size(), 1u);
    EXPECT_STREQ(r["erori"][0].GetString(), "operatia 2: masterul „Nu există” nu e în proiect");

    // A mask of 10,000 characters from the service answers at once.
    std::string masca;
    for (int i = 0; i < 5000; ++i) masca += "*a";
    const auto start = std::chrono::steady_clock::now();
    casa.Raspunde(true);
    r = casa.ModificaJson(Cerere(R"({"tip":"plansa","nume":"Z","master":")" + masca + "\"}"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    ASSERT_EQ(r["erori"].Size(), 1u);
}

TEST(Plansa, RefuzurileGazdei) {
    struct Caz {
        const char* nume;
        IdOperatie operatie;
        int al_catelea;
        std::string eroare;
    };
    const Caz cazuri[] = {
        {"the master's settings", IdOperatie::SetarilePlansei, 1, "planșa nu s-a putut face (Archicad a refuzat (cod -2130313207))"},
        {"the new layout", IdOperatie::PlansaNoua, 1, "planșa nu s-a putut face (Archicad a refuzat (cod -2130313211))"},
        {"the list of masters at run", IdOperatie::ListaMasterelor, 2, "masterul „implicit” nu e în proiect"},
    };
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        teste::CasaDeModificat casa;
        casa.gazda.ImpuneCodul(caz.operatie, caz.al_catelea, api::kRefuzat);
        casa.Raspunde(true);
        const rapidjson::Document r = casa.ModificaJson(Cerere(R"({"tip":"plansa","nume":"Fațade"})"));
        ASSERT_EQ(r["erori"].Size(), 1u);
        EXPECT_EQ(std::string(r["erori"][0].GetString()), "operatia 1: " + caz.eroare);
        EXPECT_EQ(BazaNumita(casa, APIWind_LayoutID, "Fațade"), nullptr);
    }
}

TEST(Plansa, NumeleTaiatNuRupePerechi) {
    // 254 units, then a character of two: the field holds 255, so the pair stays out whole.
    const std::string nume = std::string(254, 'a') + "\xF0\x9F\x98\x80" + "b";
    char16_t camp[API_UniLongNameLen];
    modelare::PuneNumeleInCamp(camp, nume);
    EXPECT_EQ(std::u16string(camp), std::u16string(254, u'a'));
    modelare::PuneNumeleInCamp(camp, std::string(253, 'a') + "\xF0\x9F\x98\x80" + "b");
    EXPECT_EQ(std::u16string(camp), std::u16string(253, u'a') + u"\U0001F600");
}

const std::string kFoaie =
    R"({"tip":"foaie_lucru","nume":"Detalii fațadă","numar":"W.03",)"
    R"("linii":[{"puncte":[[0,0],[4,0],[4,3]],"inchis":true}],"texte":[{"punct":[[0,4]],"text":"Soclu"}],)"
    R"("axe":[{"x1":0,"y1":-1,"x2":4,"y2":-1,"eticheta":"A"}]})";

TEST(FoaieLucru, FoaiaNouaSiDesenulEiIntrUnPas) {
    teste::CasaDeModificat casa;
    const std::string inainte = teste::ModelulSalvat(casa.gazda.Modelul());
    casa.Raspunde(true);
    const rapidjson::Document r = casa.ModificaJson(Cerere(kFoaie));
    ASSERT_EQ(r["erori"].Size(), 0u);
    const auto& s = r["schimbari"][0];
    EXPECT_STREQ(s["descriere"].GetString(), "Foaie de lucru nouă „Detalii fațadă” (nr. W.03): un ax, o linie, un text (A)");
    EXPECT_FALSE(s.HasMember("atentie"));
    ASSERT_EQ(s["noi"].Size(), 5u);
    const BazaDocumentatie* foaia = BazaNumita(casa, APIWind_WorksheetID, "Detalii fațadă");
    ASSERT_NE(foaia, nullptr);
    EXPECT_EQ(foaia->ref.InUtf8(), "W.03");
    for (const auto& guid : s["noi"].GetArray()) {
        const simulata::Element* e = teste::Elementul(casa, guid);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(static_cast<int>(e->baza), foaia->numar) << "drawn in the worksheet";
    }
    // The bubble at the worksheet's scale (the plan's, 1:100): 0,4 m.
    const simulata::Element* bulina = teste::Elementul(casa, s["noi"][3]);
    EXPECT_DOUBLE_EQ(bulina->tipizate.Ale<simulata::CampuriCerc>().raza_citit(), 0.4);
    EXPECT_EQ(casa.gazda.NumelePasilor().back().InUtf8(), "KERVO: desen în foaia de lucru");
    EXPECT_EQ(casa.gazda.Vederea().BazaCurenta(), simulata::IdBaza::Plan) << "the plan current again";

    // One Undo takes the worksheet back with its drawing.
    ASSERT_TRUE(casa.gazda.Anuleaza());
    EXPECT_EQ(BazaNumita(casa, APIWind_WorksheetID, "Detalii fațadă"), nullptr);
    EXPECT_EQ(teste::ModelulSalvat(casa.gazda.Modelul()), inainte);
}

TEST(FoaieLucru, FoaiaExistentaSauDoarFoaia) {
    teste::CasaDeModificat casa;
    // By its reference ID: the house's „Fatada”; `numar` is not used, no warning.
    casa.Raspunde(true);
    rapidjson::Document r = casa.ModificaJson(
        Cerere(R"({"tip":"foaie_lucru","nume":"w.01","numar":"X","texte":[{"punct":[[1,1]],"text":"nota"}]})"));
    ASSERT_EQ(r["erori"].Size(), 0u);
    EXPECT_STREQ(r["schimbari"][0]["descriere"].GetString(), "În foaia de lucru existentă „w.01”: un text");
    EXPECT_FALSE(r["schimbari"][0].HasMember("atentie"));
    const simulata::Element* text = teste::Elementul(casa, r["schimbari"][0]["noi"][0]);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(static_cast<int>(text->baza), BazaNumita(casa, APIWind_WorksheetID, "Fatada")->numar);

    // Only a name: the worksheet, nothing drawn, in its own step.
    const std::size_t pasi = casa.gazda.NumelePasilor().size();
    casa.Raspunde(true);
    r = casa.ModificaJson(Cerere(R"({"tip":"foaie_lucru","nume":"Goală"})"));
    ASSERT_EQ(r["erori"].Size(), 0u);
    EXPECT_STREQ(r["schimbari"][0]["descriere"].GetString(), "Foaie de lucru nouă „Goală”");
    EXPECT_NE(BazaNumita(casa, APIWind_WorksheetID, "Goală"), nullptr);
    // The batch opens no step of its own: no Undo that would undo nothing.
    EXPECT_EQ(casa.gazda.NumelePasilor().size(), pasi + 1);
    ASSERT_TRUE(casa.gazda.Anuleaza());
    EXPECT_EQ(BazaNumita(casa, APIWind_WorksheetID, "Goală"), nullptr);

    // The name is checked first.
    EXPECT_EQ(casa.Modifica(Cerere(R"({"tip":"foaie_lucru","linii":[{"puncte":[[0,0],[1,1]]}]})")),
              Refuz("dai `nume` (numele foii de lucru, cel mult 120 de caractere)"));
    EXPECT_EQ(casa.Modifica(Cerere(R"({"tip":"foaie_lucru","nume":"A","numar":")" + std::string(31, '1') + "\"}")),
              Refuz("`numar` are cel mult 30 de caractere"));
}

// A host refusal on the way: the worksheet not made, not opened, or the drawing stopped inside its step, which
// the host takes back whole, the new worksheet with it: `noi` names no element the host no longer has.
TEST(FoaieLucru, RefuzurileGazdei) {
    struct Caz {
        const char* nume;
        std::vector<std::pair<IdOperatie, int>> refuzuri;
        std::string eroare;
        bool foaie;  // the worksheet is in the project afterwards
    };
    const Caz cazuri[] = {
        {"the new worksheet", {{IdOperatie::BazaNoua, 1}},
         "foaia de lucru nu s-a putut face (Archicad a refuzat (cod -2130313211))", false},
        {"the worksheet made current", {{IdOperatie::SchimbaBaza, 1}, {IdOperatie::SchimbaFereastra, 1}},
         "foaia de lucru nu s-a putut deschide pentru desen", false},
        {"the axis, after the line and the text", {{IdOperatie::CreeazaElementul, 3}},
         "axul nu s-a putut desena (Archicad a refuzat (cod -2130313211))", false},
        {"the axis label, last", {{IdOperatie::CreeazaElementul, 5}},
         "eticheta axului nu s-a putut scrie (Archicad a refuzat (cod -2130313211))", false},
    };
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        teste::CasaDeModificat casa;
        const std::size_t elemente = casa.gazda.Modelul().elemente.Numar();
        for (const auto& [operatie, al_catelea] : caz.refuzuri) casa.gazda.ImpuneCodul(operatie, al_catelea, api::kRefuzat);
        casa.Raspunde(true);
        const rapidjson::Document r = casa.ModificaJson(Cerere(kFoaie));
        ASSERT_EQ(r["erori"].Size(), 1u);
        EXPECT_EQ(std::string(r["erori"][0].GetString()), "operatia 1: " + caz.eroare);
        EXPECT_FALSE(r["schimbari"][0].HasMember("noi")) << "no element the host took back";
        EXPECT_EQ(casa.gazda.Modelul().elemente.Numar(), elemente);
        EXPECT_EQ(BazaNumita(casa, APIWind_WorksheetID, "Detalii fațadă") != nullptr, caz.foaie);
        EXPECT_EQ(casa.gazda.Vederea().BazaCurenta(), simulata::IdBaza::Plan);
    }
}

TEST(FoaieLucru, StratulPusInFoaie) {
    teste::CasaDeModificat casa;
    casa.Raspunde(true);
    const rapidjson::Document r = casa.ModificaJson(Cerere(
        R"({"tip":"foaie_lucru","nume":"Detalii","strat":"Desen foaie","renovare":"nou",)"
        R"("linii":[{"puncte":[[0,0],[2,0]]}],"texte":[{"punct":[[0,1]],"text":"t"}]})"));
    ASSERT_EQ(r["erori"].Size(), 0u);
    const auto& s = r["schimbari"][0];
    EXPECT_FALSE(s.HasMember("atentie")) << "no warning that the layer could not be given";
    ASSERT_EQ(s["noi"].Size(), 2u);
    for (const auto& guid : s["noi"].GetArray()) {
        const simulata::Element* e = teste::Elementul(casa, guid);
        ASSERT_NE(e, nullptr);
        EXPECT_NE(e->strat, api::kStratulGazdei);
        EXPECT_EQ(e->renovare, simulata::Renovare::Nou);
    }
    EXPECT_EQ(casa.gazda.Vederea().BazaCurenta(), simulata::IdBaza::Plan);
}

}  // namespace
