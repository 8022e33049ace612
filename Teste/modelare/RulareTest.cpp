// Running a consented batch: one undo step, failures as lines of the reply, the rest done.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <exception>
#include <stdexcept>

#include "Modifica.hpp"
#include "json/Eroare.hpp"
#include "jurnal/Rapoarte.hpp"
#include "modelare/motor/AplicaStratSiRenovare.hpp"
#include "modelare/motor/Operatie.hpp"
#include "citire/Marcaje.hpp"
#include "modelare/motor/PazaEtajelor.hpp"
#include "modelare/motor/Paznici.hpp"
#include "modelare/motor/PregatesteOperatia.hpp"
#include "modelare/motor/RuleazaLotul.hpp"

namespace {

using teste::Cerere;


// The host refuses to open the batch's undo step: one line says so, and nothing runs, not even what would run
// after the step.
TEST(Rulare, PasulRefuzatNuRuleazaNimic) {
    teste::CasaDeModificat casa;
    const simulata::Model inainte = casa.gazda.Modelul();
    casa.gazda.ImpuneCodul(api::IdOperatie::RuleazaPasAnulabil, 1, api::kRefuzat);
    casa.Raspunde(true);
    EXPECT_EQ(casa.Modifica(Cerere(teste::kPereteNou)),
              R"({"modificat":false,"facute":0,"in_plan":false,"acord":"dialog","schimbari":[{"tip":"perete",)"
              R"("descriere":"Perete nou, etajul 0: (0.00; 0.00) → (5.00; 0.00), 5.00 m",)"
              R"("guid":"00000000-0000-0000-0000-000000000000","facut":false}],)"
              R"("erori":["Archicad n-a deschis pasul de Undo (cod -2130313211); nu s-a modificat nimic"]})");
    EXPECT_EQ(casa.gazda.Modelul(), inainte);
    EXPECT_EQ(casa.gazda.NumarApeluri(api::IdOperatie::CreeazaElementul), 0);
}

// The clicks come before the step: a click the user refused still says so when the host then refuses the step.
TEST(Rulare, PasulRefuzatPastreazaEsecurileClicurilor) {
    teste::CasaDeModificat casa;
    casa.gazda.ImpuneCodul(api::IdOperatie::RuleazaPasAnulabil, 1, api::kRefuzat);
    casa.gazda.AdaugaEsc();
    casa.Raspunde(true);
    const rapidjson::Document r =
        teste::Json(casa.Modifica(Cerere(teste::kPereteNou + R"(,{"tip":"obiect","obiect":"Masă dreptunghiulară",)"
                                                   R"("clic":true})")));
    ASSERT_TRUE(r.IsObject());
    ASSERT_EQ(r["erori"].Size(), 2u);
    EXPECT_STREQ(r["erori"][0].GetString(), "operatia 2: omul a renunțat (Esc) la clicul pentru loc");
    EXPECT_STREQ(r["erori"][1].GetString(),
                 "Archicad n-a deschis pasul de Undo (cod -2130313211); nu s-a modificat nimic");
}

// An exception under an operation (here out of the host's call) fails that operation alone: logged and reported
// as the commands' other internal errors, its message whole (U+0000 written escaped in the log); the rest of
// the batch is made, in its one undo step.
TEST(Rulare, ExceptiaDinOperatieEsteRaportataSiNuIeseDinPas) {
    struct Caz {
        std::exception_ptr exceptie;
        std::string tip, mesaj, in_jurnal, eroare;
    };
    const std::string cu_nul("stratul a\0b", 11);
    const Caz cazuri[] = {
        {std::make_exception_ptr(std::runtime_error("memoria s-a terminat")), "std::runtime_error",
         "memoria s-a terminat", "memoria s-a terminat", "operatia 1: eroare internă: memoria s-a terminat"},
        {std::make_exception_ptr(comenzi::Eroare(cu_nul)), "comenzi::Eroare", cu_nul, "stratul a\\u0000b",
         "operatia 1: eroare internă: " + cu_nul},
        {std::make_exception_ptr(7), "exceptie necunoscuta", "eroare neasteptata in add-on",
         "eroare neasteptata in add-on", "operatia 1: eroare internă"},
    };
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.tip);
        teste::CasaDeModificat casa;
        casa.gazda.ImpuneExceptia(api::IdOperatie::CreeazaElementul, 1, caz.exceptie);
        casa.Raspunde(true);
        const rapidjson::Document r =
            teste::Json(casa.Modifica(Cerere(teste::kPereteNou + R"(,{"tip":"perete","x1":0,"y1":-3,"x2":5,"y2":-3})")));
        ASSERT_TRUE(r.IsObject());
        EXPECT_EQ(r["facute"].GetInt(), 1);
        ASSERT_EQ(r["erori"].Size(), 1u);
        EXPECT_EQ(std::string(r["erori"][0].GetString(), r["erori"][0].GetStringLength()), caz.eroare);
        EXPECT_EQ(casa.gazda.NumelePasilor().size(), 1u);
        EXPECT_NE(casa.JurnalulNou().find("modifica.perete EROARE: " + caz.tip + ": " + caz.in_jurnal + "\r\n"),
                  std::string::npos);
        legatura::RaportEroare raport;
        bool raportat = false;
        while (legatura::IaUrmatorulRaport(raport))
            raportat = raportat ||
                       (raport.loc == "modifica.perete" && raport.tip == caz.tip && raport.mesaj == caz.mesaj);
        EXPECT_TRUE(raportat);
    }
}

// What follows a made operation (the layer, the status) runs guarded too: an exception there is a warning of the
// operation, which stays made, and never unwinds through the host's undo step (which would take it back).
TEST(Rulare, ExceptiaDupaOperatieEsteOAtentie) {
    teste::CasaDeModificat casa;
    casa.gazda.ImpuneExceptia(api::IdOperatie::CreeazaAtributul, 1,
                              std::make_exception_ptr(std::runtime_error("stratul s-a stricat")));
    casa.Raspunde(true);
    const rapidjson::Document r =
        teste::Json(casa.Modifica(Cerere(R"({"tip":"perete","x1":0,"y1":-3,"x2":5,"y2":-3,"strat":"Nou"})")));
    ASSERT_TRUE(r.IsObject());
    EXPECT_EQ(r["facute"].GetInt(), 1);
    EXPECT_EQ(r["erori"].Size(), 0u);
    EXPECT_STREQ(r["schimbari"][0]["atentie"].GetString(), "eroare internă: stratul s-a stricat");
    EXPECT_NE(teste::Elementul(casa, r["schimbari"][0]["guid"]), nullptr);
    EXPECT_EQ(casa.gazda.NumelePasilor().size(), 1u);
    EXPECT_NE(casa.JurnalulNou().find("modifica.perete EROARE: std::runtime_error: stratul s-a stricat"),
              std::string::npos);
}

// The same in the undo step of its own that an operation run apart from the batch opens for its layer.
TEST(Rulare, ExceptiaInPasulStratuluiSeparatEsteOAtentie) {
    teste::CasaDeModificat casa;
    modelare::Operatie operatie;
    operatie.tip = "perete";
    operatie.strat = "Nou";
    operatie.strat_ales = {.tip = API_LayerID, .index = 0, .nume = GS::UniString(u"Nou")};
    operatie.guid.DinText(teste::casa::kPereteParterV);
    casa.gazda.ImpuneExceptia(api::IdOperatie::CreeazaAtributul, 1,
                              std::make_exception_ptr(std::runtime_error("stratul s-a stricat")));
    EXPECT_NO_THROW(modelare::AplicaStratSiRenovareSeparat(operatie));
    EXPECT_EQ(operatie.atentie, "eroare internă: stratul s-a stricat");
    EXPECT_FALSE(casa.gazda.InPas());
}

}  // namespace

namespace {

using teste::Cerere;
namespace casa = teste::casa;

using teste::Json;
using teste::Elementul;

const simulata::Atribut* StratulNumit(const simulata::Model& model, const std::string& nume) {
    for (const auto& atribut : model.atribute)
        if (atribut.tip == simulata::TipAtribut::Strat && atribut.nume.InUtf8() == nume) return &atribut;
    return nullptr;
}

// A consented batch: the walls from the Wall tool (a given thickness switches its composite to the tool's
// material, and says so), the layer asked for made once and given with the status to the new elements, the
// door deleted; one undo step, which Undo takes back whole.
TEST(Rulare, LotulIntrUnPasCuStratSiRenovare) {
    teste::CasaDeModificat casa;
    const simulata::Model inainte = casa.gazda.Modelul();
    casa.Raspunde(true);
    const rapidjson::Document r = Json(casa.Modifica(Cerere(
        R"({"tip":"perete","x1":0,"y1":-3,"x2":5,"y2":-3,"grosime":0.25,"strat":"Pereti noi","renovare":"demolat"},)"
        R"({"tip":"perete","x1":5,"y1":-3,"x2":5,"y2":-6,"strat":"PERETI NOI"},)"
        R"({"tip":"sterge","guid":")" + casa::kUsaParter + "\"}")));
    ASSERT_TRUE(r.IsObject());
    EXPECT_EQ(r["facute"].GetInt(), 3);
    EXPECT_EQ(r["erori"].Size(), 0u);
    const auto& s = r["schimbari"];
    EXPECT_STREQ(s[0]["atentie"].GetString(),
                 "peretele are structură simplă (materialul „Zidărie cărămidă”), nu compozitul uneltei, ca să aibă "
                 "grosimea cerută; compozitul îl pui cu operația `compozit`");
    EXPECT_FALSE(s[1].HasMember("atentie"));
    const simulata::Atribut* strat = StratulNumit(casa.gazda.Modelul(), "Pereti noi");
    ASSERT_NE(strat, nullptr);
    EXPECT_EQ(StratulNumit(casa.gazda.Modelul(), "PERETI NOI"), nullptr) << "made once, found again ignoring case";
    const simulata::Element* primul = Elementul(casa, s[0]["guid"]);
    const simulata::Element* al_doilea = Elementul(casa, s[1]["guid"]);
    ASSERT_TRUE(primul && al_doilea);
    EXPECT_EQ(primul->grosime, 0.25);
    EXPECT_EQ(primul->strat, strat->index);
    EXPECT_EQ(primul->renovare, simulata::Renovare::Demolat);
    EXPECT_EQ(al_doilea->strat, strat->index);
    EXPECT_EQ(al_doilea->grosime, 0.3) << "the tool's composite gives the thickness";
    EXPECT_EQ(al_doilea->structura, simulata::Structura::Compozit);
    EXPECT_STREQ(s[2]["guid"].GetString(), casa::kUsaParter.c_str());
    EXPECT_EQ(casa.gazda.NumelePasilor(), std::vector<GS::UniString>{GS::UniString::DinUtf8("KERVO: 3 modificări")});
    // Marked: the new walls, not the deleted door.
    EXPECT_TRUE(citire::DepozitMarcaje().count(s[0]["guid"].GetString()));
    EXPECT_FALSE(citire::DepozitMarcaje().count(casa::kUsaParter));
    ASSERT_TRUE(casa.gazda.Anuleaza());
    EXPECT_EQ(casa.gazda.Modelul(), inainte);
}

// The layer a new element asks for, under a name the host folds alike with a layer's ("ß" folds to "ss"): the
// add-on folds letter case fully as well, so the element goes on that layer, which its dialog names, and no second
// one is asked of the host.
TEST(Rulare, StratulScrisCuPliereaCompletaEsteAlProiectului) {
    teste::CasaDeModificat casa;
    simulata::Model model = casa.gazda.Modelul();
    simulata::Atribut strada;
    strada.nume = GS::UniString::DinUtf8("Straße");
    strada.index = 11;
    model.atribute.insert(model.atribute.begin() + 10, strada);
    ASSERT_EQ(model.atribute[11].tip, simulata::TipAtribut::Linie);
    casa.gazda.DeschideModelul(model);
    casa.Raspunde(true);
    const rapidjson::Document r =
        Json(casa.Modifica(Cerere(R"({"tip":"perete","x1":0,"y1":-3,"x2":5,"y2":-3,"strat":"STRASSE"})")));
    ASSERT_TRUE(r.IsObject());
    EXPECT_EQ(r["facute"].GetInt(), 1);
    EXPECT_EQ(r["erori"].Size(), 0u);
    const auto& s = r["schimbari"][0];
    EXPECT_FALSE(s.HasMember("atentie"));
    EXPECT_TRUE(std::string(s["descriere"].GetString()).ends_with("(strat „Straße”)")) << s["descriere"].GetString();
    const simulata::Element* perete = Elementul(casa, s["guid"]);
    ASSERT_NE(perete, nullptr);
    EXPECT_EQ(perete->strat, 11);
    EXPECT_EQ(StratulNumit(casa.gazda.Modelul(), "STRASSE"), nullptr);
    EXPECT_EQ(casa.gazda.NumarApeluri(api::IdOperatie::CreeazaAtributul), 0);
}

// A table operation lists every element it made: all of them are marked in green as changed, not only the
// first (which is the operation's `guid`).
TEST(Rulare, ElementeleNoiAleOperatieiDinTabelSuntToateMarcate) {
    teste::CasaDeModificat casa;
    casa.Raspunde(true);
    const rapidjson::Document r = Json(casa.Modifica(Cerere(R"({"tip":"pereti","puncte":[[20,0],[25,0],[25,5]]})")));
    ASSERT_TRUE(r.IsObject());
    const auto& noi = r["schimbari"][0]["noi"];
    ASSERT_EQ(noi.Size(), 3u);
    for (const auto& guid : noi.GetArray()) {
        const auto marcaj = citire::DepozitMarcaje().find(citire::CheieMarcaj(guid.GetString()));
        ASSERT_NE(marcaj, citire::DepozitMarcaje().end()) << guid.GetString();
        EXPECT_EQ(marcaj->second.culoare, citire::IndiceCuloare("verde_fosforescent"));
        EXPECT_EQ(marcaj->second.motiv, "modificat de KERVO");
    }
    EXPECT_TRUE(casa.EvidentiereaArataDepozitul());
}

// Failures while the batch runs are lines of the reply; the rest is done. The door deleted by the first
// operation is gone for the second; the polyline lies on a locked layer.
TEST(Rulare, EsecurileSuntRanduriIarRestulSeFace) {
    teste::CasaDeModificat casa;
    casa.Raspunde(true);
    const std::string sterge_usa = R"({"tip":"sterge","guid":")" + casa::kUsaParter + "\"}";
    const rapidjson::Document r = Json(casa.Modifica(
        Cerere(sterge_usa + "," + sterge_usa + R"(,{"tip":"sterge","guid":")" + casa::kPolilinie + R"("},)" + teste::kPereteNou)));
    ASSERT_TRUE(r.IsObject());
    EXPECT_TRUE(r["modificat"].GetBool());
    EXPECT_EQ(r["facute"].GetInt(), 2);
    const bool facute[] = {true, false, false, true};
    for (rapidjson::SizeType i = 0; i < 4; ++i) EXPECT_EQ(r["schimbari"][i]["facut"].GetBool(), facute[i]) << i;
    ASSERT_EQ(r["erori"].Size(), 2u);
    EXPECT_STREQ(r["erori"][0].GetString(), "operatia 2: cod -2130313212");
    EXPECT_EQ(std::string(r["erori"][1].GetString()).rfind("operatia 3: elementul e pe un strat BLOCAT", 0), 0u);
}

// The operations that open undo steps of their own (the documentation's, a settings section's) run after the
// batch's step has closed, never inside it, and count like the others. Here the second of three walls is marked
// so: the first and the third are made in the batch's one step, the second then runs outside every step, where
// the host refuses a new element, and its line says so. A failed click keeps it from running; a refused batch
// step keeps everything from running.
TEST(Rulare, OperatiaSeparataRuleazaDupaPasulLotului) {
    struct Caz {
        std::string nume;
        bool in_setare = false;  // marked by a settings section, else by a table operation
        std::string eroare_clic;
        bool pas_refuzat = false;
        std::vector<bool> facute;
        std::vector<std::string> erori;
        int creari;  // the host's element creations asked for
    };
    // The host's code for a change outside every undo step.
    const std::string in_afara = "operatia 2: cod " + std::to_string(api::kInAfaraPasului);
    const Caz cazuri[] = {
        {"semnul operatiei din tabel", false, "", false, {true, false, true}, {in_afara}, 3},
        {"semnul sectiunii de setari", true, "", false, {true, false, true}, {in_afara}, 3},
        {"clicul ratat", false, "omul a renunțat", false, {true, false, true}, {"operatia 2: omul a renunțat"}, 2},
        {"pasul refuzat", false, "", true, {false, false, false},
         {"Archicad n-a deschis pasul de Undo (cod -2130313211); nu s-a modificat nimic"}, 0},
    };
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        teste::CasaDeModificat casa;
        std::vector<modelare::Operatie> operatii(3);
        for (std::size_t i = 0; i < operatii.size(); ++i) {
            const rapidjson::Document intrare = Json(R"({"tip":"perete","x1":0,"y1":)" + std::to_string(-3 - 2 * int(i)) +
                                                     R"(,"x2":5,"y2":)" + std::to_string(-3 - 2 * int(i)) + "}");
            ASSERT_EQ(modelare::PregatesteOperatia(intrare, operatii[i]), "");
        }
        (caz.in_setare ? operatii[1].setare.anulare : operatii[1].schimbare.anulare) = modelare::Anulare::InPasi(1);
        operatii[1].eroare_clic = caz.eroare_clic;
        if (caz.pas_refuzat) casa.gazda.ImpuneCodul(api::IdOperatie::RuleazaPasAnulabil, 1, api::kRefuzat);
        const modelare::LotRulat lot = modelare::RuleazaLotul(operatii);
        EXPECT_EQ(lot.facute, caz.facute);
        EXPECT_EQ(lot.numar_facute, std::count(caz.facute.begin(), caz.facute.end(), true));
        EXPECT_EQ(lot.erori, caz.erori);
        EXPECT_EQ(casa.gazda.NumarApeluri(api::IdOperatie::CreeazaElementul), caz.creari);
        EXPECT_EQ(casa.gazda.NumelePasilor().size(), caz.pas_refuzat ? 0u : 1u);
    }
}

// The host refuses the k-th step of a wall's making: the wall's own line, and no block left behind.
TEST(Rulare, RefuzurileGazdeiLaPerete) {
    struct Caz {
        api::IdOperatie operatie;
        int al_catelea;
        std::string eroare;
        std::string atentie;
        bool si_urmatorul = false;  // the call after it refused too
    };
    const Caz cazuri[] = {
        {api::IdOperatie::ElementImplicit, 1,
         "operatia 1: setările implicite ale peretelui nu se pot citi (cod -2130313211)", ""},
        // The basic wall refused, the composite one made: the thickness check tells what came out.
        {api::IdOperatie::CreeazaElementul, 1, "",
         "grosimea a ieșit 0.30 m, nu 0.25 m: unealta folosește o structură compusă (straturi), iar grosimea vine "
         "din ea. Spune-i omului; o schimbă din setările elementului."},
        // Both refused: the host's code, and nothing made.
        {api::IdOperatie::CreeazaElementul, 1, "operatia 1: cod -2130313211", "", true},
        // The layer cannot be made: the status is still given, and the warning says where the wall stayed.
        {api::IdOperatie::CreeazaAtributul, 1, "",
         "peretele are structură simplă (materialul „Zidărie cărămidă”), nu compozitul uneltei, ca să aibă grosimea "
         "cerută; compozitul îl pui cu operația `compozit`; stratul „Nou” nu s-a putut face: elementele au rămas pe "
         "stratul uneltei"},
        {api::IdOperatie::SchimbaElementul, 1, "",
         "peretele are structură simplă (materialul „Zidărie cărămidă”), nu compozitul uneltei, ca să aibă grosimea "
         "cerută; compozitul îl pui cu operația `compozit`; 1 din 1 elemente noi n-au primit stratul / statutul "
         "(cod -2130313211)"},
    };
    for (const Caz& caz : cazuri) {
        teste::CasaDeModificat casa;
        casa.gazda.ImpuneCodul(caz.operatie, caz.al_catelea, api::kRefuzat);
        if (caz.si_urmatorul) casa.gazda.ImpuneCodul(caz.operatie, caz.al_catelea + 1, api::kRefuzat);
        const std::size_t elemente = casa.gazda.Modelul().elemente.Numar();
        casa.Raspunde(true);
        const rapidjson::Document r = Json(casa.Modifica(
            Cerere(R"({"tip":"perete","x1":0,"y1":-3,"x2":5,"y2":-3,"grosime":0.25,"strat":"Nou","renovare":"nou"})")));
        ASSERT_TRUE(r.IsObject());
        const auto& s = r["schimbari"][0];
        if (caz.eroare.empty()) {
            EXPECT_EQ(r["erori"].Size(), 0u) << caz.al_catelea;
        } else {
            ASSERT_EQ(r["erori"].Size(), 1u);
            EXPECT_EQ(r["erori"][0].GetString(), caz.eroare);
            EXPECT_EQ(casa.gazda.Modelul().elemente.Numar(), elemente);
        }
        EXPECT_EQ(s.HasMember("atentie") ? s["atentie"].GetString() : std::string(), caz.atentie)
            << static_cast<int>(caz.operatie) << " " << caz.al_catelea;
        if (caz.operatie == api::IdOperatie::CreeazaAtributul) {
            EXPECT_EQ(Elementul(casa, s["guid"])->renovare, simulata::Renovare::Nou);
        }
    }
}

}  // namespace

namespace {

// A table operation on a story other than the current one arms the guard that answers the host's question about
// stories out of sight; one on the current story does not.
TEST(Rulare, OperatiaPeAltEtajArmeazaPazaEtajelor) {
    for (const auto& [etaj, armata] : {std::pair{0, false}, std::pair{1, true}}) {
        teste::CasaDeModificat casa;
        casa.Raspunde(true);
        const rapidjson::Document r = teste::Json(casa.Modifica(teste::Cerere(
            R"({"tip":"pereti","puncte":[[20,0],[25,0]],"etaj":)" + std::to_string(etaj) + "}")));
        ASSERT_TRUE(r.IsObject());
        EXPECT_EQ(r["facute"].GetInt(), 1);
        EXPECT_EQ(modelare::PazaEtajelorActiva.load(), armata) << etaj;
        EXPECT_TRUE(modelare::OpresteTotiPaznicii());
    }
}

}  // namespace
