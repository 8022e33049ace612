// Project-level changes through the change command: stories, layers, the layer combination, the working units,
// the Fill tool's default fill and the geo-reference. Each changes the saved project as it says, and one Undo
// gives back the very bytes the project saved before.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Comun/NumePliateLaFel.hpp"
#include "Modifica.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "Simulata/Elemente/Implicite.hpp"
#include "Comun/Gazda/Campuri.hpp"

namespace {

using teste::Cerere;
using teste::Json;
namespace casa = teste::casa;

// The house as it saves, then one operation consented: its reply's only change, which must be done.
class SchimbareDeProiect : public ::testing::Test {
protected:
    rapidjson::Document Ruleaza(const std::string& operatie) {
        inainte_ = teste::ModelulSalvat(casa_.gazda.Modelul());
        casa_.Raspunde(true);
        rapidjson::Document r = Json(casa_.Modifica(Cerere(operatie)));
        EXPECT_TRUE(r.IsObject());
        return r;
    }
    // The change's description, after checking that it was done without errors.
    std::string Facuta(const std::string& operatie) {
        const rapidjson::Document r = Ruleaza(operatie);
        if (!r.IsObject()) return {};
        EXPECT_EQ(r["facute"].GetInt(), 1);
        EXPECT_EQ(r["erori"].Size(), 0u) << (r["erori"].Size() ? r["erori"][0].GetString() : "");
        return r["schimbari"][0]["descriere"].GetString();
    }
    // One Undo takes the batch back: the project saves as it did.
    void UndoRefaceOctetii() {
        ASSERT_TRUE(casa_.gazda.Anuleaza());
        EXPECT_EQ(teste::ModelulSalvat(casa_.gazda.Modelul()), inainte_);
    }
    const simulata::Model& Model() const { return casa_.gazda.Modelul(); }
    const simulata::Atribut& Atributul(simulata::TipAtribut tip, const std::string& nume) const {
        for (const auto& atribut : Model().atribute)
            if (atribut.tip == tip && atribut.nume.InUtf8() == nume) return atribut;
        ADD_FAILURE() << nume;
        return Model().atribute.front();
    }

    teste::CasaDeModificat casa_;
    std::string inainte_;
};

// --- preparation: every bad entry refused before anything changes ---------------------------------------------

struct OperatieRefuzata {
    std::string operatie;
    std::string eroare;
};

TEST(SchimbariProiect, IntrarileGresiteSuntRefuzateInainteDeOriceSchimbare) {
    teste::CasaDeModificat casa;
    const simulata::Model inainte = casa.gazda.Modelul();
    const std::string nume201(201, 'a');
    const OperatieRefuzata cazuri[] = {
        // "etaj"
        {R"({"tip":"etaj","index":1.0,"nume":"A"})", "etajul 1.0 nu există în model"},  // a number, but no index
        {R"({"tip":"etaj","index":"1","nume":"A"})", "la etaj dai `index` (din kervo_archicad_rezumat)"},
        {R"({"tip":"etaj","nume":"A"})", "la etaj dai `index` (din kervo_archicad_rezumat)"},
        {R"({"tip":"etaj","index":2,"nume":"A"})", "etajul 2 nu există în model"},
        {R"({"tip":"etaj","index":-1,"nume":"A"})", "etajul -1 nu există în model"},
        // Checked at full width: neither is story 0 or 1 once cut to 16 bits.
        {R"({"tip":"etaj","index":65536,"nume":"A"})", "etajul 65536 nu există în model"},
        {R"({"tip":"etaj","index":4294967297,"nume":"A"})", "etajul 4294967297 nu există în model"},
        {R"({"tip":"etaj","index":0,"tine_norul":true})", "la etaj dai `nume`, `inaltime` și/sau `cota`"},
        {R"({"tip":"etaj","index":0,"nume":"","inaltime":"3"})", "la etaj dai `nume`, `inaltime` și/sau `cota`"},
        {R"({"tip":"etaj","index":0,"inaltime":0.5})", "înălțimea etajului nu arată a metri (între 1 și 30)"},
        {R"({"tip":"etaj","index":0,"inaltime":30.01})", "înălțimea etajului nu arată a metri (între 1 și 30)"},
        {R"({"tip":"etaj","index":0,"nume":"A","inaltime":-3})", "înălțimea etajului nu arată a metri (între 1 și 30)"},
        {R"({"tip":"etaj","index":0,"cota":-1000.5})", "cota etajului nu arată a metri"},
        {R"({"tip":"etaj","index":0,"cota":1000.5,"inaltime":0.5})", "cota etajului nu arată a metri"},
        {R"({"tip":"etaj","index":0,"nume":" Parter"})", "`nume` începe sau se termină cu spațiu"},
        {R"({"tip":"etaj","index":0,"nume":"Parter\u180B"})", "`nume` are caractere de control sau de direcție"},
        // "etaj_nou"
        {R"({"tip":"etaj_nou","inaltime":3})", "la etaj_nou dai `nume`"},
        {R"({"tip":"etaj_nou","nume":")" + nume201 + R"(","inaltime":3})", "la etaj_nou dai `nume`"},
        {R"({"tip":"etaj_nou","nume":"Pod","inaltime":0.99})", "la etaj_nou dai `inaltime` în metri (între 1 și 30)"},
        {R"({"tip":"etaj_nou","nume":"Parter ","inaltime":3})", "`nume` începe sau se termină cu spațiu"},
        {R"({"tip":"etaj_nou","nume":"Parter\u00A0","inaltime":3})", "`nume` începe sau se termină cu spațiu"},
        {R"({"tip":"etaj_nou","nume":"Pod","inaltime":30.01})", "la etaj_nou dai `inaltime` în metri (între 1 și 30)"},
        {R"({"tip":"etaj_nou","nume":"Pod","inaltime":"3"})", "la etaj_nou dai `inaltime` în metri (între 1 și 30)"},
        {R"({"tip":"etaj_nou","nume":"Pod","inaltime":3,"fata_de":2})", "etajul 2 nu există în model"},
        {R"({"tip":"etaj_nou","nume":"Pod","inaltime":3,"fata_de":65536})", "etajul 65536 nu există în model"},
        // "strat"
        {R"({"tip":"strat","ascuns":true})", "la strat dai `nume`"},
        {R"({"tip":"strat","nume":")" + nume201 + R"(","ascuns":true,"creeaza":true})", "la strat dai `nume`"},
        {R"({"tip":"strat","nume":"mobilier","creeaza":true})",
         "la strat dai `ascuns` și/sau `blocat` (sau `creeaza` pentru unul nou)"},
        {R"({"tip":"strat","nume":"mobilier","ascuns":"true"})",
         "la strat dai `ascuns` și/sau `blocat` (sau `creeaza` pentru unul nou)"},
        {R"({"tip":"strat","nume":"Nou","ascuns":true})",
         "stratul „Nou” nu există; dă `creeaza`: true ca să-l fac (numele exacte: kervo_archicad_atribute)"},
        {R"({"tip":"strat","nume":"Nou","ascuns":true,"creeaza":"true"})",
         "stratul „Nou” nu există; dă `creeaza`: true ca să-l fac (numele exacte: kervo_archicad_atribute)"},
        // "combinatie_straturi", "hasura_implicita"
        {R"({"tip":"combinatie_straturi"})", "dă `nume`: numele exact din proiect"},
        {R"({"tip":"combinatie_straturi","nume":"Structură"})",
         "combinația de straturi „Structură” nu există în proiect (numele exacte: kervo_archicad_atribute cu tipuri "
         "[\"combinatii_straturi\"])"},
        {R"({"tip":"hasura_implicita","hasura":"Piatră"})",
         "hașura „Piatră” nu există în proiect (numele exacte: kervo_archicad_atribute cu tipuri [\"hasuri\"])"},
        // "unitati"
        {R"({"tip":"unitati","lungime":"in"})", "la unitati, `lungime` e m, dm, cm sau mm"},
        {R"({"tip":"unitati","lungime":"CM"})", "la unitati, `lungime` e m, dm, cm sau mm"},
        {R"({"tip":"unitati"})", "la unitati dai `lungime` și/sau `zecimale`"},
        {R"({"tip":"unitati","zecimale":-1})", "la unitati dai `lungime` și/sau `zecimale`"},
        {R"({"tip":"unitati","zecimale":2.0})", "la unitati dai `lungime` și/sau `zecimale`"},
        {R"({"tip":"unitati","zecimale":5})", "zecimalele merg de la 0 la 4"},
        // Checked at full width: 65536 would be 0 in 16 bits, -65535 would be 1.
        {R"({"tip":"unitati","zecimale":65536})", "zecimalele merg de la 0 la 4"},
        {R"({"tip":"unitati","zecimale":-65535})", "la unitati dai `lungime` și/sau `zecimale`"},
        // "georeferentiere"
        {R"({"tip":"georeferentiere","x":0,"y":0,"est":500000})",
         "la georeferentiere dai x, y (punctul din model, în metri) și est, nord (coordonatele lui Stereo '70)"},
        {R"({"tip":"georeferentiere","x":"0","y":0,"est":500000,"nord":500000})",
         "la georeferentiere dai x, y (punctul din model, în metri) și est, nord (coordonatele lui Stereo '70)"},
        {R"({"tip":"georeferentiere","x":0,"y":0,"est":950000,"nord":500000})",
         "Est/Nord nu cad în România în Stereo '70 (Est 100.000–900.000, Nord 200.000–800.000); verifică ordinea: în "
         "inventarul topografic X e NORDUL, Y e ESTUL"},
        {R"({"tip":"georeferentiere","x":0,"y":0,"est":500000,"nord":150000})",
         "Est/Nord nu cad în România în Stereo '70 (Est 100.000–900.000, Nord 200.000–800.000); verifică ordinea: în "
         "inventarul topografic X e NORDUL, Y e ESTUL"},
    };
    for (const OperatieRefuzata& caz : cazuri) {
        SCOPED_TRACE(caz.operatie);
        EXPECT_EQ(casa.Modifica(Cerere(caz.operatie)), "eroare: operatia 1: " + caz.eroare + "; nu s-a modificat nimic");
    }
    EXPECT_EQ(casa.gazda.Modelul(), inainte);
    EXPECT_EQ(casa.gazda.NumarApeluri(api::IdOperatie::ComandaEtajului), 0);
}

// --- "etaj" --------------------------------------------------------------------------------------------------

// Renamed first, then its height, then its level: the stories above move with it, the elements keep their stories.
TEST_F(SchimbareDeProiect, EtajulSchimbaNumeleInaltimeaSiCota) {
    const std::size_t elemente = Model().elemente.Numar();
    casa_.gazda.GolesteJurnalul();
    EXPECT_EQ(Facuta(R"({"tip":"etaj","index":0,"nume":"Demisol","inaltime":30,"cota":-0.5})"),
              "Etajul 0 („Parter”): nume → „Demisol”, înălțime 3.00 → 30.00 m, cota → -0.50 m");
    std::vector<std::string> comenzi;
    for (const auto& apel : casa_.gazda.Jurnalul())
        if (apel.operatie == "ComandaEtajului") comenzi.push_back(apel.argumente.substr(0, 2));
    EXPECT_EQ(comenzi, (std::vector<std::string>{"{5", "{4", "{6"}));
    ASSERT_EQ(Model().etaje.size(), 2u);
    EXPECT_EQ(Model().etaje[0].nume.InUtf8(), "Demisol");
    EXPECT_DOUBLE_EQ(Model().etaje[0].nivel, -0.5);
    EXPECT_DOUBLE_EQ(Model().etaje[1].nivel, 29.5);
    EXPECT_EQ(Model().etaje[1].nume.InUtf8(), "Etaj 1");
    EXPECT_EQ(Model().elemente.Numar(), elemente);
    UndoRefaceOctetii();
}

// A name the host keeps in its 255 units is described as it will be stored, cut on a whole character: a story's and a
// zone category's code alike, whatever length they came with.
TEST_F(SchimbareDeProiect, NumeleLungiSeDescriuCumSePastreaza) {
    const std::string lung = std::string(254, 'a') + "😀" + std::string(100000, 'b');
    const std::string pastrat(254, 'a');  // the pair of units that would pass 255 goes whole
    EXPECT_EQ(Facuta(R"({"tip":"etaj","index":0,"nume":")" + lung + R"("})"),
              "Etajul 0 („Parter”): nume → „" + pastrat + "”");
    EXPECT_EQ(casa_.UltimulDialog().find("b"), std::string::npos);
    EXPECT_EQ(Model().etaje[0].nume.InUtf8(), pastrat);
    const std::string categorie =
        Facuta(R"({"tip":"setare","sectiune":"categorii_zone","actiune":"creeaza","nume":"Lung","cod":")" + lung + R"("})");
    EXPECT_NE(categorie.find(", cod " + pastrat), std::string::npos) << categorie.size();
    EXPECT_EQ(categorie.find("😀"), std::string::npos);
}

// The top story has no next level: its height shows as "?", and the one given is kept with it.
TEST_F(SchimbareDeProiect, EtajulDeSusIsiPastreazaInaltimeaProprie) {
    EXPECT_EQ(Facuta(R"({"tip":"etaj","index":1,"inaltime":4})"), "Etajul 1 („Etaj 1”): înălțime ? → 4.00 m");
    EXPECT_DOUBLE_EQ(Model().etaje[1].inaltime, 4.0);
    EXPECT_NE(teste::ModelulSalvat(Model()).find(R"({"index":1,"id":2,"nume":"Etaj 1","nivel_m":3.0,"inaltime_m":4.0})"), std::string::npos);
    UndoRefaceOctetii();
}

TEST_F(SchimbareDeProiect, EtajulCuCotaLaLimita) {
    EXPECT_EQ(Facuta(R"({"tip":"etaj","index":0,"cota":-1000})"), "Etajul 0 („Parter”): cota → -1000.00 m");
    EXPECT_DOUBLE_EQ(Model().etaje[0].nivel, -1000.0);
    EXPECT_DOUBLE_EQ(Model().etaje[1].nivel, -997.0);
    UndoRefaceOctetii();
}

// A command the host refuses ends the operation; those before it stay done inside the batch's step (kept by a wall
// done beside it: a step in which nothing was done is taken back whole).
TEST_F(SchimbareDeProiect, EtajulSeOpresteLaComandaRefuzata) {
    casa_.gazda.ImpuneCodul(api::IdOperatie::ComandaEtajului, 2, api::kRefuzat);
    const rapidjson::Document r =
        Ruleaza(R"({"tip":"etaj","index":0,"nume":"Demisol","inaltime":4,"cota":1},)" + teste::kPereteNou);
    ASSERT_TRUE(r.IsObject());
    ASSERT_EQ(r["erori"].Size(), 1u);
    EXPECT_STREQ(r["erori"][0].GetString(), "operatia 1: cod -2130313211");
    EXPECT_EQ(Model().etaje[0].nume.InUtf8(), "Demisol");
    EXPECT_DOUBLE_EQ(Model().etaje[0].nivel, 0.0);
    EXPECT_DOUBLE_EQ(Model().etaje[1].nivel, 3.0);
    EXPECT_EQ(casa_.gazda.NumarApeluri(api::IdOperatie::ComandaEtajului), 2);
}

// --- "etaj_nou" ----------------------------------------------------------------------------------------------

// Below the lowest story: a new story -1 under story 0, which stays where and what it was.
TEST_F(SchimbareDeProiect, EtajNouSubCelMaiDeJos) {
    EXPECT_EQ(Facuta(R"({"tip":"etaj_nou","nume":"Subsol","inaltime":2.5,"sub":true})"),
              "Etaj nou „Subsol”, sub etajului 0 („Parter”), înălțime 2.50 m");
    ASSERT_EQ(Model().etaje.size(), 3u);
    EXPECT_EQ(Model().etaje[0].index, -1);
    EXPECT_EQ(Model().etaje[0].nume.InUtf8(), "Subsol");
    EXPECT_DOUBLE_EQ(Model().etaje[0].nivel, -2.5);
    EXPECT_EQ(Model().etaje[1].index, 0);
    EXPECT_DOUBLE_EQ(Model().etaje[1].nivel, 0.0);
    const simulata::Element* perete = teste::Elementul(casa_, Json("\"" + casa::kPereteEtajV + "\""));
    ASSERT_NE(perete, nullptr);
    EXPECT_EQ(perete->etaj, 1);
    UndoRefaceOctetii();
}

// Above story 0: the new story takes index 1 at story 0's top; the old story 1, its elements, its view and
// the current story go up one index and by the new height.
TEST_F(SchimbareDeProiect, EtajNouDeasupraRenumeroteazaCeEDeasupra) {
    simulata::Model model = Model();
    model.etaj_curent = 1;
    casa_.gazda.DeschideModelul(model);
    EXPECT_EQ(Facuta(R"({"tip":"etaj_nou","nume":"Mansardă","inaltime":2.7,"fata_de":0})"),
              "Etaj nou „Mansardă”, deasupra etajului 0 („Parter”), înălțime 2.70 m");
    ASSERT_EQ(Model().etaje.size(), 3u);
    EXPECT_EQ(Model().etaje[1].nume.InUtf8(), "Mansardă");
    EXPECT_DOUBLE_EQ(Model().etaje[1].nivel, 3.0);
    EXPECT_EQ(Model().etaje[2].nume.InUtf8(), "Etaj 1");
    EXPECT_DOUBLE_EQ(Model().etaje[2].nivel, 5.7);
    EXPECT_EQ(Model().etaj_curent, 2);
    EXPECT_EQ(teste::Elementul(casa_, Json("\"" + casa::kPereteEtajV + "\""))->etaj, 2);
    EXPECT_EQ(teste::Elementul(casa_, Json("\"" + casa::kPereteParterV + "\""))->etaj, 0);
    EXPECT_NE(teste::ModelulSalvat(Model()).find(R"("nume":"Etaj 1","id":"2","etaj":2)"), std::string::npos);
    UndoRefaceOctetii();
}

// Without `fata_de`, above the highest story, which keeps its height as the gap. A `fata_de` written as a double
// is a number no story has: refused, never taken for the default.
TEST_F(SchimbareDeProiect, EtajNouFaraFataDeIaEtajulImplicit) {
    EXPECT_EQ(casa_.Modifica(Cerere(R"({"tip":"etaj_nou","nume":"Pod","inaltime":1,"fata_de":2.0})")),
              "eroare: operatia 1: etajul 2.0 nu există în model; nu s-a modificat nimic");
    ASSERT_EQ(Model().etaje.size(), 2u);
    EXPECT_EQ(Facuta(R"({"tip":"etaj_nou","nume":"Pod","inaltime":1})"),
              "Etaj nou „Pod”, deasupra etajului 1 („Etaj 1”), înălțime 1.00 m");
    ASSERT_EQ(Model().etaje.size(), 3u);
    EXPECT_EQ(Model().etaje[2].index, 2);
    EXPECT_DOUBLE_EQ(Model().etaje[2].nivel, 6.0);
    EXPECT_DOUBLE_EQ(Model().etaje[2].inaltime, 1.0);
    UndoRefaceOctetii();
}

TEST_F(SchimbareDeProiect, EtajNouCuInaltimeaMaxima) {
    EXPECT_EQ(Facuta(R"({"tip":"etaj_nou","nume":"Sală","inaltime":30,"fata_de":0,"sub":true})"),
              "Etaj nou „Sală”, sub etajului 0 („Parter”), înălțime 30.00 m");
    EXPECT_DOUBLE_EQ(Model().etaje[0].nivel, -30.0);
    UndoRefaceOctetii();
}

// --- "strat" -------------------------------------------------------------------------------------------------

// Found ignoring case: shown and locked, the dialog naming it as the project spells it; its name and other bits stay.
TEST_F(SchimbareDeProiect, StratulExistentArataSiBlocheaza) {
    EXPECT_EQ(Facuta(R"({"tip":"strat","nume":"mobilier","ascuns":false,"blocat":true})"),
              "Stratul „Mobilier”: ascuns → vizibil, deblocat → blocat");
    EXPECT_EQ(Atributul(simulata::TipAtribut::Strat, "Mobilier").flaguri.biti, 2u);
    UndoRefaceOctetii();
}

TEST_F(SchimbareDeProiect, StratulExistentDoarDeblocat) {
    EXPECT_EQ(Facuta(R"({"tip":"strat","nume":"Limită proprietate","blocat":false})"),
              "Stratul „Limită proprietate”: blocat → deblocat");
    EXPECT_EQ(Atributul(simulata::TipAtribut::Strat, "Limită proprietate").flaguri.biti, 0u);
    UndoRefaceOctetii();
}

TEST_F(SchimbareDeProiect, StratNouAscunsSiBlocat) {
    EXPECT_EQ(Facuta(R"({"tip":"strat","nume":"Instalații","ascuns":true,"blocat":true,"creeaza":true})"),
              "Strat nou „Instalații”, ascuns, blocat");
    EXPECT_EQ(Atributul(simulata::TipAtribut::Strat, "Instalații").flaguri.biti, 3u);
    UndoRefaceOctetii();
}

// Made between preparation and the run by an earlier operation of the same batch: the host's taken name.
TEST_F(SchimbareDeProiect, StratNouCuNumeleLuatIntreTimp) {
    const rapidjson::Document r = Ruleaza(R"({"tip":"strat","nume":"Instalații","creeaza":true},)"
                                          R"({"tip":"strat","nume":"INSTALAȚII","creeaza":true,"ascuns":true})");
    ASSERT_TRUE(r.IsObject());
    ASSERT_EQ(r["erori"].Size(), 1u);
    EXPECT_STREQ(r["erori"][0].GetString(), "operatia 2: există deja un atribut cu numele ăsta");
    EXPECT_EQ(Atributul(simulata::TipAtribut::Strat, "Instalații").flaguri.biti, 0u);
}

// A name that a lower-casing of one unit at a time keeps apart from a layer's but that case folding takes for it
// (teste::kNumePliateLaFel): the add-on's key folds fully, so the operation acts on that layer, under its own name,
// with `creeaza` or without, and no layer is asked of the host.
TEST_F(SchimbareDeProiect, StratulCuNumelePliatLaFelEsteAlProiectului) {
    const simulata::Model casa = Model();
    for (const auto& caz : teste::kNumePliateLaFel)
        for (const std::string creeaza : {"", R"(,"creeaza":true)"}) {
            SCOPED_TRACE(caz.cerut + creeaza);
            simulata::Model model = casa;
            simulata::Atribut strat;
            strat.nume = GS::UniString::DinUtf8(caz.are);
            strat.index = 11;
            const auto dupa_straturi = std::find_if(model.atribute.begin(), model.atribute.end(), [](const auto& a) {
                return a.tip != simulata::TipAtribut::Strat;
            });
            model.atribute.insert(dupa_straturi, strat);
            casa_.gazda.DeschideModelul(model);
            const int create = casa_.gazda.NumarApeluri(api::IdOperatie::CreeazaAtributul);

            const rapidjson::Document r =
                Ruleaza(std::string(R"({"tip":"strat","nume":")") + caz.cerut + R"(","ascuns":true)" + creeaza + "}");
            ASSERT_TRUE(r.IsObject());
            EXPECT_EQ(r["facute"].GetInt(), 1);
            EXPECT_EQ(std::string(r["schimbari"][0]["descriere"].GetString()),
                      std::string("Stratul „") + caz.are + "”: vizibil → ascuns");
            EXPECT_TRUE(Atributul(simulata::TipAtribut::Strat, caz.are).flaguri.Are(simulata::FanionStrat::Ascuns));
            EXPECT_EQ(Model().atribute.size(), model.atribute.size());
            EXPECT_EQ(casa_.gazda.NumarApeluri(api::IdOperatie::CreeazaAtributul), create);
        }
}

// --- "combinatie_straturi" -----------------------------------------------------------------------------------

// The combination hides "Mobilier" and locks nothing: every other layer is shown and unlocked.
TEST_F(SchimbareDeProiect, CombinatiaDeStraturiPuneStareaStraturilor) {
    simulata::Model model = Model();
    for (auto& atribut : model.atribute)
        if (atribut.tip == simulata::TipAtribut::Strat && atribut.nume.InUtf8() == "Mobilier") atribut.flaguri.biti = 0;
    casa_.gazda.DeschideModelul(model);
    EXPECT_EQ(Facuta(R"({"tip":"combinatie_straturi","nume":"plan de arhitectură"})"),
              "Combinația de straturi activă → „Plan de arhitectură”");
    EXPECT_EQ(Atributul(simulata::TipAtribut::Strat, "Mobilier").flaguri.biti, 1u);
    EXPECT_EQ(Atributul(simulata::TipAtribut::Strat, "Limită proprietate").flaguri.biti, 0u);
    EXPECT_EQ(Atributul(simulata::TipAtribut::Strat, "Zone").flaguri.biti, 0u);
    UndoRefaceOctetii();
}

// --- "unitati" -----------------------------------------------------------------------------------------------

TEST_F(SchimbareDeProiect, UnitatileLungimeSiZecimale) {
    EXPECT_EQ(Facuta(R"({"tip":"unitati","lungime":"mm","zecimale":4})"),
              "Unitățile de lucru: lungime cm → mm, zecimale 1 → 4");
    EXPECT_EQ(Model().preferinte.unitate_lungime, 3);
    EXPECT_EQ(Model().preferinte.zecimale_lungime, 4);
    EXPECT_EQ(Model().preferinte.zecimale_arie, 2);
    UndoRefaceOctetii();
}

TEST_F(SchimbareDeProiect, UnitatileDoarZecimale) {
    EXPECT_EQ(Facuta(R"({"tip":"unitati","zecimale":0,"lungime":""})"), "Unitățile de lucru: zecimale 1 → 0");
    EXPECT_EQ(Model().preferinte.unitate_lungime, 2);
    EXPECT_EQ(Model().preferinte.zecimale_lungime, 0);
    UndoRefaceOctetii();
}

// The preferences read again at run time and refused: the operation fails with the host's code, nothing written.
TEST_F(SchimbareDeProiect, UnitatileCuCitireaRefuzataLaRulare) {
    casa_.gazda.ImpuneCodul(api::IdOperatie::CitestePreferintele, 2, api::kRefuzat);
    const rapidjson::Document r = Ruleaza(R"({"tip":"unitati","lungime":"m"})");
    ASSERT_TRUE(r.IsObject());
    ASSERT_EQ(r["erori"].Size(), 1u);
    EXPECT_STREQ(r["erori"][0].GetString(), "operatia 1: cod -2130313211");
    EXPECT_EQ(casa_.gazda.NumarApeluri(api::IdOperatie::ScriePreferintele), 0);
    EXPECT_EQ(Model().preferinte.unitate_lungime, 2);
}

TEST(SchimbariProiect, UnitatileFaraPreferinteLaPregatire) {
    teste::CasaDeModificat casa;
    casa.gazda.ImpuneCodul(api::IdOperatie::CitestePreferintele, 1, api::kRefuzat);
    EXPECT_EQ(casa.Modifica(Cerere(R"({"tip":"unitati","lungime":"m"})")),
              "eroare: operatia 1: Archicad n-a dat unitățile de lucru; nu s-a modificat nimic");
}

// --- "hasura_implicita" --------------------------------------------------------------------------------------

// The Fill tool's default gets the fill and becomes the project's own; the tool is made active.
TEST_F(SchimbareDeProiect, HasuraImplicitaSchimbaUneltaFill) {
    EXPECT_EQ(Facuta(R"({"tip":"hasura_implicita","hasura":"beton"})"),
              "Unealta Fill: hașura implicită → „Beton” (unealta devine activă)");
    const simulata::Element* fill = simulata::ImplicitulUneltei(Model(), simulata::TipElement::Hasura);
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(teste::Campurile(*fill), R"({"hasura":2})");
    EXPECT_EQ(Model().implicite.back().tip, simulata::TipElement::Hasura);
    EXPECT_EQ(casa_.gazda.Vederea().unealta, API_HatchID);
    UndoRefaceOctetii();
}

// The tool not made active does not fail the operation; the default not read does.
TEST_F(SchimbareDeProiect, HasuraImplicitaFaraUnealtaActiva) {
    casa_.gazda.ImpuneCodul(api::IdOperatie::ActiveazaUnealta, 1, api::kRefuzat);
    EXPECT_EQ(Facuta(R"({"tip":"hasura_implicita","hasura":"Lemn"})"),
              "Unealta Fill: hașura implicită → „Lemn” (unealta devine activă)");
    EXPECT_EQ(teste::Campurile(*simulata::ImplicitulUneltei(Model(), simulata::TipElement::Hasura)), R"({"hasura":5})");
}

TEST_F(SchimbareDeProiect, HasuraImplicitaCuImplicitulRefuzat) {
    casa_.gazda.ImpuneCodul(api::IdOperatie::ElementImplicit, 1, api::kRefuzat);
    const rapidjson::Document r = Ruleaza(R"({"tip":"hasura_implicita","hasura":"Lemn"})");
    ASSERT_TRUE(r.IsObject());
    ASSERT_EQ(r["erori"].Size(), 1u);
    EXPECT_STREQ(r["erori"][0].GetString(), "operatia 1: cod -2130313211");
    EXPECT_EQ(casa_.gazda.NumarApeluri(api::IdOperatie::SchimbaImplicitulUneltei), 0);
    EXPECT_EQ(casa_.gazda.NumarApeluri(api::IdOperatie::ActiveazaUnealta), 0);
}

// --- "georeferentiere" ---------------------------------------------------------------------------------------

// The house already has coordinates: the description says what it replaces. The system's texts are Stereo '70's,
// the zone stays, the axis turns, the survey point's model height stays.
TEST_F(SchimbareDeProiect, GeoreferentiereaInlocuiesteCoordonatele) {
    EXPECT_EQ(Facuta(R"({"tip":"georeferentiere","x":1.5,"y":-2,"est":600000,"nord":400000,"cota":420.5,)"
                     R"("rotatie_grade":90})"),
              "Georeferențiere: punctul (1.50; -2.00) din model = Est 600000.00, Nord 400000.00, cotă 420.50 "
              "(Stereo '70, EPSG:3844), axa X rotită 90.00°; ÎNLOCUIEȘTE Est 429500.00, Nord 479800.00");
    const simulata::Georeferinta& geo = Model().proiect.georeferinta;
    EXPECT_EQ(geo.sistem.InUtf8(), "EPSG:3844");
    EXPECT_EQ(geo.descriere.InUtf8(), "Pulkovo 1942(58) / Stereo70");
    EXPECT_EQ(geo.datum.InUtf8(), "Pulkovo 1942(58)");
    EXPECT_EQ(geo.datum_vertical.InUtf8(), "Marea Neagra 1975");
    EXPECT_EQ(geo.proiectie.InUtf8(), "Stereo70");
    EXPECT_EQ(geo.zona.InUtf8(), "");
    EXPECT_DOUBLE_EQ(geo.x, 1.5);
    EXPECT_DOUBLE_EQ(geo.y, -2.0);
    EXPECT_DOUBLE_EQ(geo.z, 0.0);
    EXPECT_DOUBLE_EQ(geo.est, 600000.0);
    EXPECT_DOUBLE_EQ(geo.nord, 400000.0);
    EXPECT_DOUBLE_EQ(geo.cota, 420.5);
    EXPECT_NEAR(geo.abscisa_axei_x, 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(geo.ordonata_axei_x, 1.0);
    EXPECT_DOUBLE_EQ(geo.scara, 1.0);
    UndoRefaceOctetii();
}

// A project without coordinates: nothing to replace, the height kept, a scale of 0 made 1. Values between 200
// and 800 km pass in either order.
TEST_F(SchimbareDeProiect, GeoreferentiereaUnuiProiectFaraCoordonate) {
    simulata::Model model = Model();
    model.proiect.georeferinta.est = model.proiect.georeferinta.nord = 0.0;
    model.proiect.georeferinta.cota = 7.0;
    model.proiect.georeferinta.scara = 0.0;
    casa_.gazda.DeschideModelul(model);
    EXPECT_EQ(Facuta(R"({"tip":"georeferentiere","x":0,"y":0,"est":300000,"nord":700000})"),
              "Georeferențiere: punctul (0.00; 0.00) din model = Est 300000.00, Nord 700000.00 (Stereo '70, "
              "EPSG:3844), axa X rotită 0.00°");
    EXPECT_DOUBLE_EQ(Model().proiect.georeferinta.cota, 7.0);
    EXPECT_DOUBLE_EQ(Model().proiect.georeferinta.scara, 1.0);
    EXPECT_DOUBLE_EQ(Model().proiect.georeferinta.abscisa_axei_x, 1.0);
    UndoRefaceOctetii();
}

}  // namespace
