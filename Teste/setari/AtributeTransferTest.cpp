// The attributes of a transfer file brought into the house: stories added above and below and named, pens
// changed, layers made and their states set at the end, the names of fills and line types resolved once each;
// refusals counted, the first 20 told. One Undo takes it all back.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "CasaCuPas.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "TransferDinText.hpp"
#include "setari/transfer/AtributeTransfer.hpp"
#include "setari/transfer/SchimbarileExistente.hpp"

namespace {

using Casa = teste::CasaCuPas;

// The attributes of a file (its JSON text) brought into the house in one step: what the import told.
setari::RaportDeImport Importa(Casa& c, const char* fisier) {
    rapidjson::Document d;
    d.Parse(fisier);
    setari::ContextDeImport context;
    setari::RaportDeImport raport;
    EXPECT_EQ(c.InPas([&] {
        EXPECT_EQ(setari::ImportaAtributeleDinTransfer(d, context, raport), "");
        return NoError;
    }), NoError);
    return raport;
}

TEST(AtributeTransfer, EtajeCreioaneSiStraturiIntrUnPas) {
    Casa c;
    const simulata::Model inainte = c.gazda.Modelul();
    rapidjson::Document d;
    d.Parse(R"({"atribute":{
        "etaje":{"lista":[{"index":3,"nume":"Pod","cota_m":9.5},{"index":-1,"nume":"Subsol","cota_m":-3,"inaltime_m":3},
                          {"index":0,"nume":"Parter","cota_m":0},{"index":1,"nume":"Etaj 1","cota_m":3},
                          {"index":2,"nume":"Etaj 2","cota_m":6.5,"inaltime_m":null},{"nume":"fara index"}]},
        "creioane":{"creioane":[[1,"#FF0000",0.5,"roșu"],{"index":2},[3,"#00FF00"]]},
        "straturi":[{"nume":"Ziduri","grup":3},{"nume":"Zone","ascuns":true,"blocat":true},{"nume":""}]},
        "definitii":{"hasuri":[],"linii":[]}})");
    setari::ContextDeImport context;
    setari::RaportDeImport raport;
    std::string eroare = "nu a rulat";
    ASSERT_EQ(c.InPas([&] {
        eroare = setari::ImportaAtributeleDinTransfer(d, context, raport);
        setari::AplicaStarileStraturilor(d, context, raport);
        return NoError;
    }), NoError);
    EXPECT_EQ(eroare, "");
    EXPECT_EQ(setari::RezumaNumaratoarea(raport.facute), "1 creioane, 5 etaje, 1 straturi, 1 straturi noi");
    EXPECT_TRUE(raport.refuzate.empty()) << raport.mesaje.front();

    const simulata::Model& dupa = c.gazda.Modelul();
    ASSERT_EQ(dupa.etaje.size(), 5u);
    EXPECT_EQ(dupa.etaje.front().index, -1);
    EXPECT_EQ(dupa.etaje.front().nume.InUtf8(), "Subsol");
    EXPECT_EQ(dupa.etaje.back().nume.InUtf8(), "Pod");
    EXPECT_DOUBLE_EQ(dupa.etaje.back().nivel, 9.5);
    EXPECT_EQ(context.etaje.size(), 5u);
    ASSERT_TRUE(context.straturi.count("Ziduri"));
    const simulata::Atribut* zone = nullptr;
    for (const simulata::Atribut& a : dupa.atribute)
        if (a.tip == simulata::TipAtribut::Strat && a.nume.InUtf8() == "Zone") zone = &a;
    ASSERT_NE(zone, nullptr);
    EXPECT_TRUE(zone->flaguri.Are(simulata::FanionStrat::Ascuns)) << "the file's state, set at the end";
    EXPECT_TRUE(zone->flaguri.Are(simulata::FanionStrat::Blocat));

    EXPECT_TRUE(c.gazda.Anuleaza());
    EXPECT_TRUE(c.gazda.Modelul() == inainte) << "one Undo";
}

TEST(AtributeTransfer, FaraAtributeNuSeSchimbaNimic) {
    Casa c;
    const simulata::Model inainte = c.gazda.Modelul();
    rapidjson::Document d;
    d.Parse(R"({"atribute":[],"elemente":[]})");
    setari::ContextDeImport context;
    setari::RaportDeImport raport;
    EXPECT_EQ(setari::ImportaAtributeleDinTransfer(d, context, raport), "fișierul n-are atributele proiectului");
    EXPECT_TRUE(c.gazda.Modelul() == inainte);
}

TEST(AtributeTransfer, NumeleSeRezolvaODataSiRefuzurileSeNumara) {
    Casa c;
    rapidjson::Document definitii;
    definitii.Parse(R"({"hasuri":[{"nume":"Pietriș","c1":[1,0],"c2":[0,1],"puncte":[[0.5,0.5]],"segmente":[],)"
                    R"("arce":[],"suprafete":[],"virfuri":[],"inele":[],"arce_inele":[]}],)"
                    R"("linii":[{"nume":"Continuă","plina":true}]})");
    setari::ContextDeImport context;
    context.definitii_hasuri = &definitii["hasuri"];
    context.definitii_linii = &definitii["linii"];
    ASSERT_EQ(c.InPas([&] {
        EXPECT_EQ(context.IndexulHasurii("beton"), 2) << "the house's Beton, ignoring case";
        EXPECT_GT(context.IndexulHasurii("Pietriș"), 5) << "built from the file";
        EXPECT_EQ(context.IndexulHasurii("Lipsă"), 1);
        EXPECT_EQ(context.IndexulHasurii("Lipsă"), 1);
        EXPECT_EQ(context.IndexulTipuluiDeLinie("Continuă"), 1) << "a solid line under another name";
        EXPECT_EQ(context.IndexulTipuluiDeLinie("Punct"), 1);
        EXPECT_EQ(context.IndexulTipuluiDeLinie(""), 1) << "no name: the default, not told as missing";
        EXPECT_EQ(context.IndexulHasurii(""), 1);
        return NoError;
    }), NoError);
    EXPECT_EQ(context.hasuri_lipsa, (std::map<std::string, std::int32_t>{{"Lipsă", 1}})) << "named once";
    EXPECT_EQ(context.linii_lipsa, (std::map<std::string, std::int32_t>{{"Punct", 1}}));
    EXPECT_EQ(setari::RezumaNumaratoarea(context.create_din_fisier), "1 hașuri");
    EXPECT_EQ(context.IndexulStratului("Nu există"), 1);

    setari::RaportDeImport raport;
    for (int i = 0; i < 25; ++i) setari::NoteazaRefuzul(raport, "cerc", "Archicad a refuzat (cod -2130313112)");
    EXPECT_EQ(raport.refuzate["cerc"], 25);
    ASSERT_EQ(raport.mesaje.size(), 20u);
    EXPECT_EQ(raport.mesaje.front(), "cerc: Archicad a refuzat (cod -2130313112)");
}

// A layer the project has under another letter case, as the host folds it (the Kelvin sign K is a k), also one the
// file itself made a line before, is not asked for as a new one, which the host would refuse: the state step finds it
// at the end and gives it the file's state, and the file's spelling only where that is its name in other letter case
// letter for letter (the Kelvin sign is no capital of k); each of the project's layers so changed is told among the
// made, a layer the file made among the new ones only. The house's hidden Mobilier, whose entry gives no state, is
// shown for the file's elements and hidden again at the end, as it was.
TEST(AtributeTransfer, StratulCuAltaScriereNuSeCereNouSiIaStarea) {
    Casa c;
    rapidjson::Document d;
    d.Parse(R"({"atribute":{"straturi":[{"nume":"ZONE","ascuns":true},{"nume":"mobilier"},{"nume":"Kit"},)"
            R"({"nume":"\u212Ait","blocat":true}]}})");
    setari::ContextDeImport context;
    setari::RaportDeImport raport;
    const int create = c.gazda.NumarApeluri(api::IdOperatie::CreeazaAtributul);
    ASSERT_EQ(c.InPas([&] {
        EXPECT_EQ(setari::ImportaAtributeleDinTransfer(d, context, raport), "");
        setari::AplicaStarileStraturilor(d, context, raport);
        return NoError;
    }), NoError);
    EXPECT_EQ(c.gazda.NumarApeluri(api::IdOperatie::CreeazaAtributul) - create, 1) << "Kit alone";
    EXPECT_TRUE(raport.refuzate.empty()) << raport.mesaje.front();
    EXPECT_EQ(setari::RezumaNumaratoarea(raport.facute), "1 straturi, 1 straturi noi");
    EXPECT_EQ(context.IndexulStratului("ZONE"), 6) << "the house's Zone";
    std::map<std::string, std::pair<bool, bool>> stari;  // name: hidden, locked
    for (const simulata::Atribut& a : c.gazda.Modelul().atribute)
        if (a.tip == simulata::TipAtribut::Strat)
            stari[a.nume.InUtf8()] = {a.flaguri.Are(simulata::FanionStrat::Ascuns), a.flaguri.Are(simulata::FanionStrat::Blocat)};
    EXPECT_EQ(stari["ZONE"], std::make_pair(true, false)) << "Zone renamed to the file's spelling, hidden";
    EXPECT_EQ(stari["Mobilier"], std::make_pair(true, false)) << "Mobilier as it was";
    EXPECT_EQ(stari["Kit"], std::make_pair(false, true)) << "locked, not renamed to the Kelvin sign's spelling";
    EXPECT_FALSE(stari.contains("\u212Ait"));
}

// Each layer name of the file against the house's layers (one more where the row gives it): the project's layer it
// names, by its exact name, in other letter case or as a person sees it (a space at its end or a no-break space
// inside, decomposed, a cedilla, folded fully; the first of several the key finds), takes the file's line and state, no twin of it made; two names of the file
// that differ beyond letter case are two layers made, two of one letter case one. Only a name the file spells in
// other letter case alone, letter for letter, is given to the layer, never one of the add-on's own. A project's
// layer counts among the made when its state ends other than it was (a layer the file made, among the new ones only);
// an entry with no state leaves it as it was.
TEST(AtributeTransfer, StratulFisieruluiGasesteStratulProiectului) {
    struct Caz {
        const char* nume;
        std::string straturi;            // the file's layers
        std::string strat;               // the layer its one line names
        std::string proiect;             // a layer the project has beside the house's, index 11
        std::vector<std::string> dupa;   // the layers after the house's ten, in the host's order
        int pe;                          // the layer the line lands on
        std::string numit;               // and its name at the end
        std::pair<bool, bool> stare;     // and its state: hidden, locked
        std::string rezultat;
        int cu_alta_stare;               // the project's layers the consent tells take the file's state
    };
    const std::string linie_si_stare = "făcute: 1 linie, 1 straturi";
    const std::string iau_starea = " straturi ale proiectului iau starea din fișier (ascuns, blocat, wireframe).";
    const Caz cazuri[] = {
        {"exact", R"({"nume":"Zone","ascuns":true})", "Zone", "", {}, 6, "Zone", {true, false}, linie_si_stare, 1},
        {"alta scriere, alta stare", R"({"nume":"ZONE","ascuns":true})", "ZONE", "", {}, 6, "ZONE", {true, false},
         linie_si_stare, 1},
        {"alta scriere, aceeasi stare", R"({"nume":"zone"})", "zone", "", {}, 6, "Zone", {false, false},
         "făcute: 1 linie", 0},
        {"spatiu la capat", R"({"nume":"Mobilier ","blocat":true})", "Mobilier ", "", {}, 9, "Mobilier", {false, true},
         linie_si_stare, 1},
        {"descompus", R"({"nume":"Peret\u0326i - exterior","ascuns":true})", "Peret\u0326i - exterior", "", {}, 2,
         "Pereți - exterior", {true, false}, linie_si_stare, 1},
        {"spatiu fara intrerupere inauntru", R"({"nume":"Pereți\u00A0- exterior","ascuns":true})",
         "Pereți\u00A0- exterior", "", {}, 2, "Pereți - exterior", {true, false}, linie_si_stare, 1},
        // Folded fully, ß is ss; the name is not the project's in other letter case letter for letter.
        {"litera care se pliaza in doua", R"({"nume":"STRASSE","blocat":true})", "STRASSE", "Straße", {"Straße"}, 11,
         "Straße", {false, true}, linie_si_stare, 1},
        // As long as the project's name, but Ş is no capital of ș.
        {"sedila si majuscule", R"({"nume":"PLAN\u015EEE","ascuns":true})", "PLAN\u015EEE", "", {}, 4, "Planșee",
         {true, false}, linie_si_stare, 1},
        {"cheia gaseste doua", R"({"nume":"Mobilier  ","blocat":true})", "Mobilier  ", "MOBILIER ", {"MOBILIER "}, 9,
         "Mobilier", {false, true},
         linie_si_stare + "; straturi: „Mobilier  ” seamănă cu mai multe: „Mobilier” (indexul 9) și „MOBILIER ” "
                          "(indexul 11: cu spațiu la sfârșit); s-a folosit primul",
         1},
        // A hyphen copied from a PDF: the project's layer with a plain "-".
        {"cratima", R"({"nume":"Pereți \u2010 interior","ascuns":true})", "Pereți \u2010 interior", "", {}, 3,
         "Pereți - interior", {true, false}, linie_si_stare, 1},
        {"cratima, doua liniute in proiect", R"({"nume":"Pereți \u2010 interior","ascuns":true})",
         "Pereți \u2010 interior", "Pereți \u2013 interior", {"Pereți \u2013 interior"}, 3, "Pereți - interior",
         {true, false},
         linie_si_stare + "; straturi: „Pereți \u2010 interior” seamănă cu mai multe: „Pereți - interior” (indexul 3) și "
                          "„Pereți \u2013 interior” (indexul 11: cu liniuța ⟨U+2013⟩); s-a folosit primul",
         1},
        {"doua nume ale unei chei in fisier",
         R"({"nume":"Pereți - curte"},{"nume":"Peret\u0326i - curte"},)"
         R"({"nume":"Mobila"},{"nume":"Mobila ","ascuns":true})",
         "Mobila ", "", {"Pereți - curte", "Peret\u0326i - curte", "Mobila", "Mobila "}, 14, "Mobila ", {true, false},
         "făcute: 1 linie, 4 straturi noi", 0},
        {"doua nume ale unei litere in fisier", R"({"nume":"Ziduri"},{"nume":"ZIDURI","ascuns":true})", "Ziduri", "",
         {"ZIDURI"}, 11, "ZIDURI", {true, false}, "făcute: 1 linie, 1 straturi noi", 0},
        {"semnul Kelvin nu e un K", R"({"nume":"\u212Aabel","blocat":true})", "\u212Aabel", "Kabel", {"Kabel"}, 11,
         "Kabel", {false, true}, linie_si_stare, 1},
        // It lower-cases to k, but k's capital is K.
        {"semnul Kelvin nu e nici un k", R"({"nume":"\u212Aabel","ascuns":true})", "\u212Aabel", "kabel", {"kabel"}, 11,
         "kabel", {true, false}, linie_si_stare, 1},
        {"stratul add-on-ului", R"({"nume":"kervo-pdf r-1","ascuns":true})", "kervo-pdf r-1", "KERVO-PDF R-1",
         {"KERVO-PDF R-1"}, 11, "KERVO-PDF R-1", {true, false}, linie_si_stare, 1},
        // The house's Mobilier is hidden: the import shows it while the line goes on it, and counts only what the
        // file changes of the state it had before.
        {"ascuns, aratat de fisier", R"({"nume":"Mobilier","ascuns":false})", "Mobilier", "", {}, 9, "Mobilier",
         {false, false}, linie_si_stare, 1},
        {"ascuns, alta scriere, aratat de fisier", R"({"nume":"MOBILIER","ascuns":false})", "MOBILIER", "", {}, 9,
         "MOBILIER", {false, false}, linie_si_stare, 1},
        {"ascuns, aceeasi stare", R"({"nume":"Mobilier","ascuns":true})", "Mobilier", "", {}, 9, "Mobilier",
         {true, false}, "făcute: 1 linie", 0},
        {"ascuns, fara stare", R"({"nume":"Mobilier"})", "Mobilier", "", {}, 9, "Mobilier", {true, false},
         "făcute: 1 linie", 0},
        {"cheia, fara stare", R"({"nume":"MOBILIER "})", "MOBILIER ", "", {}, 9, "Mobilier", {true, false},
         "făcute: 1 linie", 0},
    };
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        Casa c;
        if (!caz.proiect.empty()) {
            simulata::Model model = c.gazda.Modelul();
            simulata::Atribut strat;
            strat.index = 11;
            strat.nume = GS::UniString::DinUtf8(caz.proiect);
            // After the house's layers, as the host keeps each type's attributes together.
            const auto dupa_straturi = std::find_if(model.atribute.begin(), model.atribute.end(), [](const auto& a) {
                return a.tip != simulata::TipAtribut::Strat;
            });
            model.atribute.insert(dupa_straturi, strat);
            c.gazda.DeschideModelul(model);
        }
        const std::size_t elemente = c.gazda.Modelul().elemente.Toate().size();
        const setari::FisierDeTransfer d = teste::TransferDinText(
            R"({"format":"kervo-transfer","atribute":{"straturi":[)" + caz.straturi +
            R"(]},"elemente":[{"t":"linie","a":[0,0],"b":[1,1],"strat":")" + caz.strat + R"("}]})");
        EXPECT_EQ(setari::DescrieSchimbarileExistente(d.document),
                  caz.cu_alta_stare == 0 ? "" : " " + std::to_string(caz.cu_alta_stare) + iau_starea);
        std::string rezultat;
        ASSERT_EQ(c.InPas([&] { return setari::ConstruiesteDinTransfer(d, rezultat).empty() ? NoError : api::kRefuzat; }),
                  NoError);
        EXPECT_EQ(rezultat, caz.rezultat);
        std::vector<std::string> dupa;
        const simulata::Atribut* tinta = nullptr;
        for (const simulata::Atribut& a : c.gazda.Modelul().atribute) {
            if (a.tip != simulata::TipAtribut::Strat) continue;
            if (a.index > 10) dupa.push_back(a.nume.InUtf8());
            if (a.index == caz.pe) tinta = &a;
        }
        EXPECT_EQ(dupa, caz.dupa);
        ASSERT_NE(tinta, nullptr);
        EXPECT_EQ(tinta->nume.InUtf8(), caz.numit);
        const simulata::FanioaneAtribut& f = tinta->flaguri;
        EXPECT_EQ(std::make_pair(f.Are(simulata::FanionStrat::Ascuns), f.Are(simulata::FanionStrat::Blocat)), caz.stare);
        const auto& toate = c.gazda.Modelul().elemente.Toate();
        ASSERT_EQ(toate.size(), elemente + 1);
        EXPECT_EQ(toate.back().strat, caz.pe);
    }
}

// A story, layer or pen whose name the file writes with a hidden character is refused and told, and so is a story
// whose name begins or ends with white space, as a new story's is; the others are made, and the refused layer gets
// no state at the end.
TEST(AtributeTransfer, NumeleAscunseSeRefuzaSiSeSpun) {
    Casa c;
    const std::size_t etaje = c.gazda.Modelul().etaje.size();
    rapidjson::Document d;
    d.Parse(R"({"atribute":{
        "etaje":{"lista":[{"index":9,"nume":"Pod\r\nToate bune"},{"index":8,"nume":"Etaj 1 "},{"index":7,"nume":"\u00A0Pod"}]},
        "creioane":{"creioane":[[1,"#FF0000",0.5,"roșu\u202E"],[2,"#00FF00",0.3,"verde"]]},
        "straturi":[{"nume":"Ziduri\u200B","ascuns":true},{"nume":"Ziduri"}]}})");
    setari::ContextDeImport context;
    setari::RaportDeImport raport;
    ASSERT_EQ(c.InPas([&] {
        EXPECT_EQ(setari::ImportaAtributeleDinTransfer(d, context, raport), "");
        setari::AplicaStarileStraturilor(d, context, raport);
        return NoError;
    }), NoError);
    const std::string ascuns = " are caractere de control sau de direcție";
    const std::string capete = " începe sau se termină cu spațiu";
    EXPECT_EQ(raport.mesaje, (std::vector<std::string>{"etaje: etajul 9: `nume`" + ascuns,
                                                       "etaje: etajul 8: `nume`" + capete,
                                                       "etaje: etajul 7: `nume`" + capete,
                                                       "creioane: creionul 1: `descriere`" + ascuns,
                                                       "straturi: `nume`" + ascuns}));
    EXPECT_EQ(setari::RezumaNumaratoarea(raport.facute), "1 creioane, 1 straturi noi");
    EXPECT_EQ(c.gazda.Modelul().etaje.size(), etaje);
    for (const simulata::Atribut& a : c.gazda.Modelul().atribute)
        EXPECT_NE(a.nume.InUtf8(), "Ziduri\u200B");
}

// A story's name in the file is held to the rules of an attribute's name, against the names the stories will have:
// the project's own story 1 already „Etaj⟨U+00A0⟩1”, which its entry keeps as it is; a new story of another white
// space, a look-alike of the project's „Parter” or of a story the file makes a line before, is refused and told; the
// same name exactly is made.
TEST(AtributeTransfer, NumeleEtajelorCaAleAtributelor) {
    Casa c;
    simulata::Model model = c.gazda.Modelul();
    model.etaje[1].nume = GS::UniString::DinUtf8("Etaj\u00A01");
    c.gazda.DeschideModelul(model);
    const setari::RaportDeImport raport = Importa(c, R"({"atribute":{"etaje":{"lista":[
        {"index":1,"nume":"Etaj\u00A01","cota_m":3.5},{"index":2,"nume":"Pod\u00A0mare"},{"index":3,"nume":"PARTER"},
        {"index":4,"nume":"Parter"},{"index":5,"nume":"Pod"},{"index":6,"nume":"POD"}]}}})");
    EXPECT_EQ(raport.mesaje,
              (std::vector<std::string>{
                  "etaje: etajul 2: `nume` are între cuvinte alt spațiu decât unul obișnuit: ⟨U+00A0⟩",
                  "etaje: etajul 3: `nume` seamănă cu numele etajului 0 „Parter”: dă-l exact, sau alt nume",
                  "etaje: etajul 6: `nume` seamănă cu numele etajului 5 „Pod”: dă-l exact, sau alt nume"}));
    std::vector<std::string> etaje;
    for (const simulata::Etaj& e : c.gazda.Modelul().etaje) etaje.push_back(e.nume.InUtf8());
    EXPECT_EQ(etaje, (std::vector<std::string>{"Parter", "Etaj\u00A01", "Parter", "Pod"}));
    EXPECT_DOUBLE_EQ(c.gazda.Modelul().etaje[1].nivel, 3.5);
}

// A story whose level or height no building has is refused and told, before any story changes: a height below a
// centimetre among them, which would leave the story above at its level; a height of 0 or less says nothing and the
// default stands, as the writer leaves it for a story whose height it does not know.
TEST(AtributeTransfer, CoteleSiInaltimileSuntAleUneiCladiri) {
    Casa c;
    const simulata::Model inainte = c.gazda.Modelul();
    const setari::RaportDeImport raport = Importa(c, R"({"atribute":{"etaje":{"lista":[
        {"index":1,"nume":"Sus","cota_m":1e308},{"index":2,"nume":"Foarte sus","inaltime_m":1e308},
        {"index":-1,"nume":"Jos","cota_m":-500.5},{"index":0,"inaltime_m":-2,"cota_m":0},
        {"index":3,"nume":"Pmic","inaltime_m":1e-16},{"index":4,"nume":"Pmic2","inaltime_m":1e-300},
        {"index":5,"nume":"Sub un cm","inaltime_m":0.0099}]}}})");
    const std::string inaltime = "înălțimea e în metri, între 0,01 și 50";
    EXPECT_EQ(raport.mesaje, (std::vector<std::string>{"etaje: etajul 1: cota e în metri, între -500 și 5000",
                                                       "etaje: etajul 2: " + inaltime,
                                                       "etaje: etajul -1: cota e în metri, între -500 și 5000",
                                                       "etaje: etajul 3: " + inaltime, "etaje: etajul 4: " + inaltime,
                                                       "etaje: etajul 5: " + inaltime}));
    EXPECT_EQ(c.gazda.Modelul().etaje.size(), inainte.etaje.size()) << "only story 0, which the house has";
    EXPECT_EQ(setari::RezumaNumaratoarea(raport.facute), "1 etaje");
}

// Every story of the file ends as the story it got, whatever the gaps in its indices or the stories refused among
// them: named and at the level the consent planned, its own or where the host puts a new one unless the file's level
// keeps the whole column rising strictly; the project's stories the file does not name keep their names and levels,
// and a story the host leaves off its level is told with where it stands and stood; each line lands on the story its
// file story got or on the project's own story of its index, and one on a refused story, or on a story neither the
// file nor the project had, is refused.
TEST(AtributeTransfer, EtajeleFisieruluiPrinEtajulPrimit) {
    struct Caz {
        const char* nume;
        std::string etaje;
        std::vector<std::string> asteptate;  // the project's stories after, lowest first: "index nume nivel"
        std::vector<int> linii;              // the story of each line made, in the file's order
        std::string rezultat;
        std::vector<int> pe = {5, 1, 8, -3};  // the file's story of each line
        std::string acord = "";               // what the consent says of the project's stories
        int refuzata = 0;                     // the story command the host refuses, counted from the import's first
        double inaltime_sus = 0.0;            // the highest story's own height, which the story settings do not tell
    };
    const auto linie = [](int etaj) {
        return R"({"t":"linie","a":[0,0],"b":[1,1],"etaj":)" + std::to_string(etaj) + "}";
    };
    const std::string nenumit = "nu e nici între etajele fișierului, nici în proiect";
    const std::string cota = "cota din fișier ar strica ordinea etajelor de jos în sus și nu se pune";
    const std::string aproape = "cota din fișier ar lăsa un etaj mai jos de 0,01 m și nu se pune";
    const std::string parter_la_1 = R"({"index":0,"cota_m":1})";
    const std::string parter_mutat =
        " Din etajele proiectului, 1 se mută la cota din fișier (etajul 0 „Parter” de la 0,00 m la 1,00 m).";
    const Caz cazuri[] = {
        {"goluri", R"({"index":5,"nume":"CINCI","cota_m":20},{"index":-3,"nume":"MINUS","cota_m":-9})",
         {"-1 MINUS -9", "0 Parter 0", "1 Etaj 1 3", "2 CINCI 20"}, {2, 1, -1}, "făcute: 2 etaje, 3 linie; refuzate: 1 linie"},
        {"refuzate printre ele",
         R"({"index":1,"nume":"a","cota_m":1e308},{"index":2,"nume":"b","cota_m":1e308},)"
         R"({"index":3,"nume":"c","cota_m":1e308},{"index":4,"nume":"ok","cota_m":12},)"
         R"({"index":5,"nume":"cstr","cota_m":15},{"index":8,"nume":"opt","cota_m":4000},)"
         R"({"index":9,"nume":"noua","cota_m":4999})",
         {"0 Parter 0", "1 Etaj 1 3", "2 ok 12", "3 cstr 15", "4 opt 4000", "5 noua 4999"}, {3, 4},
         "făcute: 4 etaje, 2 linie; refuzate: 3 etaje, 2 linie; etaje: etajul 1: cota e în metri"},
        {"un index de doua ori", R"({"index":2,"nume":"A","cota_m":6},{"index":2,"nume":"B","cota_m":9})",
         {"0 Parter 0", "1 Etaj 1 3", "2 A 6"}, {1}, "făcute: 1 etaje, 1 linie; refuzate: 1 etaje, 3 linie; etaje: etajul 2 apare de două ori în fișier"},
        {"etaje pe care fisierul nu le numeste",
         R"({"index":5,"nume":"CINCI","cota_m":20},{"index":-3,"nume":"MINUS3","cota_m":-9})",
         {"-1 MINUS3 -9", "0 Parter 0", "1 Etaj 1 3", "2 CINCI 20"}, {1, 2, -1},
         "făcute: 2 etaje, 3 linie; refuzate: 3 linie; linie: etajul 2 " + nenumit + "; linie: etajul -1 " + nenumit +
             "; linie: etajul 8 " + nenumit,
         {2, -1, 1, 5, -3, 8}},
        {"cota care ar duce parterul peste etaj", R"({"index":0,"nume":"Parter mutat","cota_m":10})",
         {"0 Parter mutat 0", "1 Etaj 1 3"}, {0, 1}, "făcute: 1 etaje, 2 linie; refuzate: 1 etaje; etaje: etajul 0: " + cota,
         {0, 1}, " Din etajele proiectului, 1 se redenumesc."},
        {"una din doua cote", R"({"index":0,"nume":"P","cota_m":1},{"index":1,"nume":"E","cota_m":0.5})",
         {"0 P 1", "1 E 3"}, {}, "făcute: 2 etaje; refuzate: 1 etaje; etaje: etajul 1: " + cota, {},
         " Din etajele proiectului, 2 se redenumesc și 1 se mută la cota din fișier (etajul 0 „Parter” de la 0,00 m la "
         "1,00 m)."},
        {"etaj nou sub cel de dedesubt", R"({"index":2,"nume":"Sus","cota_m":2},{"index":3,"nume":"Pod","cota_m":9})",
         {"0 Parter 0", "1 Etaj 1 3", "2 Sus 6", "3 Pod 9"}, {}, "făcute: 2 etaje; refuzate: 1 etaje; etaje: etajul 2: " + cota,
         {}},
        // A new story without a level goes below the lowest, by its own height: a level of the file under it, for a
        // new story below it, would carry every story above.
        {"subsoluri, unul fara cota", R"({"index":-2,"nume":"Subsol 2","cota_m":-1},{"index":-1,"nume":"Subsol 1"})",
         {"-2 Subsol 2 -6", "-1 Subsol 1 -3", "0 Parter 0", "1 Etaj 1 3"}, {-2, -1},
         "făcute: 2 etaje, 2 linie; refuzate: 1 etaje; etaje: etajul -2: " + cota, {-2, -1}},
        {"cota sub un etaj nou de dedesubt", R"({"index":-1,"nume":"Subsol"},{"index":0,"cota_m":-4})",
         {"-1 Subsol -3", "0 Parter 0", "1 Etaj 1 3"}, {}, "făcute: 1 etaje; refuzate: 1 etaje; etaje: etajul 0: " + cota, {}},
        // Its level refused, a new story goes where the host puts it, and is compared again there.
        {"cota refuzata a unui etaj nou sub altul nou",
         R"({"index":-3,"nume":"M3","cota_m":-2},{"index":-1,"nume":"M1","cota_m":-9},{"index":2,"nume":"Doi"},)"
         R"({"index":4,"nume":"Patru"})",
         {"-2 M3 -6", "-1 M1 -3", "0 Parter 0", "1 Etaj 1 3", "2 Doi 6", "3 Patru 9"}, {},
         "făcute: 4 etaje; refuzate: 2 etaje; etaje: etajul -1: " + cota + "; etaje: etajul -3: " + cota, {}},
        // The first new story above the highest stands at its level and height; the next above it by the new one's own.
        {"etaj nou cu alta inaltime decat cel mai inalt",
         R"({"index":2,"nume":"Doi","inaltime_m":4},{"index":3,"nume":"Trei","cota_m":6.5})",
         {"0 Parter 0", "1 Etaj 1 3", "2 Doi 6", "3 Trei 6.5"}, {}, "făcute: 2 etaje", {}},
        // The plan takes the host's default for the highest story's own height; the host puts the new story by the
        // real one, and the file's level above it is checked there before it is set.
        {"etaj nou peste cel mai inalt, a carui inaltime proiectul n-o spune",
         R"({"index":2,"nume":"Doi"},{"index":3,"nume":"Trei","cota_m":6.5})",
         {"0 Parter 0", "1 Etaj 1 3", "2 Doi 7", "3 Trei 10"}, {}, "făcute: 2 etaje; refuzate: 1 etaje; etaje: etajul 3: " + cota,
         {}, "", 0, 4.0},
        {"cota egala cu a etajului de dedesubt", R"({"index":2,"nume":"Doi"},{"index":3,"nume":"Trei","cota_m":6})",
         {"0 Parter 0", "1 Etaj 1 3", "2 Doi 6", "3 Trei 9"}, {}, "făcute: 2 etaje; refuzate: 1 etaje; etaje: etajul 3: " + cota,
         {}},
        // A level a hair above the story below would leave that story of no height: refused per entry, the story at
        // its own level; a centimetre stands.
        {"cota unui etaj nou aproape de cea de dedesubt",
         R"({"index":2,"nume":"Doi","cota_m":6},{"index":3,"nume":"Trei","cota_m":6.000000000000001})",
         {"0 Parter 0", "1 Etaj 1 3", "2 Doi 6", "3 Trei 9"}, {},
         "făcute: 2 etaje; refuzate: 1 etaje; etaje: etajul 3: " + aproape, {}},
        {"cota unui etaj al proiectului aproape de cea de dedesubt", R"({"index":1,"cota_m":1e-15})",
         {"0 Parter 0", "1 Etaj 1 3"}, {}, "făcute: nimic; refuzate: 1 etaje; etaje: etajul 1: " + aproape, {}},
        {"cota la un centimetru de cea de dedesubt", R"({"index":1,"cota_m":0.01})", {"0 Parter 0", "1 Etaj 1 0.01"}, {},
         "făcute: 1 etaje", {},
         " Din etajele proiectului, 1 se mută la cota din fișier (etajul 1 „Etaj 1” de la 3,00 m la 0,01 m)."},
        {"cota unui etaj nou aproape de o cota data deasupra",
         R"({"index":2,"nume":"Doi","cota_m":7},{"index":3,"nume":"Trei","cota_m":7.001})",
         {"0 Parter 0", "1 Etaj 1 3", "2 Doi 7", "3 Trei 9"}, {},
         "făcute: 2 etaje; refuzate: 1 etaje; etaje: etajul 3: " + aproape, {}},
        // A story of no height is refused per entry: the one above it is added above the project's highest by the
        // host's default, and the project saves.
        {"etaj fara inaltime sub altul nou", R"({"index":2,"nume":"Pmic","inaltime_m":1e-16},{"index":3,"nume":"Peste"})",
         {"0 Parter 0", "1 Etaj 1 3", "2 Peste 6"}, {}, "făcute: 1 etaje; refuzate: 1 etaje; etaje: etajul 2: înălțimea e "
         "în metri, între 0,01 și 50", {}},
        {"etaj de 1e-300 sub cel mai de jos", R"({"index":-2,"nume":"Jos","inaltime_m":1e-300},{"index":-1,"nume":"Sub"})",
         {"-1 Sub -3", "0 Parter 0", "1 Etaj 1 3"}, {}, "făcute: 1 etaje; refuzate: 1 etaje; etaje: etajul -2: înălțimea e "
         "în metri, între 0,01 și 50", {}},
        // Below the lowest, a new story stands by its own height.
        {"etaj nou sub cel mai de jos, cu inaltimea lui", R"({"index":-2,"nume":"S2","inaltime_m":2.5},)"
         R"({"index":-1,"nume":"S1","inaltime_m":3.5})", {"-2 S2 -6", "-1 S1 -3.5", "0 Parter 0", "1 Etaj 1 3"}, {},
         "făcute: 2 etaje", {}},
        {"cota unui etaj al proiectului care muta pe cele de deasupra", parter_la_1, {"0 Parter 1", "1 Etaj 1 3"}, {0, 1},
         "făcute: 1 etaje, 2 linie", {0, 1}, parter_mutat},
        {"gazda refuza sa aduca inapoi etajul de deasupra", parter_la_1, {"0 Parter 1", "1 Etaj 1 4"}, {0, 1},
         "făcute: 1 etaje, 2 linie; refuzate: 1 etaje; etaje: etajul 1 „Etaj 1” a rămas la 4,00 m (era 3,00 m)", {0, 1},
         parter_mutat, 2},
    };
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        std::string intrari;
        for (const int etaj : caz.pe) intrari += (intrari.empty() ? "" : ",") + linie(etaj);
        Casa c;
        if (caz.inaltime_sus > 0.0) {
            simulata::Model model = c.gazda.Modelul();
            model.etaje.back().inaltime = caz.inaltime_sus;
            c.gazda.DeschideModelul(model);
        }
        const std::size_t elemente = c.gazda.Modelul().elemente.Toate().size();
        const setari::FisierDeTransfer d =
            teste::TransferDinText(R"({"format":"kervo-transfer","atribute":{"etaje":{"lista":[)" + caz.etaje +
                                   R"(]}},"elemente":[)" + intrari + "]}");
        EXPECT_EQ(setari::DescrieSchimbarileExistente(d.document), caz.acord);
        // Where the consent's plan puts each of the file's stories, by its name.
        std::map<std::string, double> planificate;
        setari::RaportDeImport spuse;
        const rapidjson::Value& etaje_fisier = d.document["atribute"]["etaje"];
        for (const setari::EtajPotrivit& p : setari::PotrivesteEtajele(
                 setari::CitesteEtajeleDinFisier(etaje_fisier, setari::EtajeleProiectului(), spuse),
                 setari::EtajeleProiectului(), spuse))
            planificate[p.fisier.nume] = p.fisier.are_cota ? p.fisier.cota : p.cota_proprie;
        if (caz.refuzata > 0) c.gazda.ImpuneCodul(api::IdOperatie::ComandaEtajului, caz.refuzata, api::kRefuzat);
        std::string rezultat;
        ASSERT_EQ(c.InPas([&] { return setari::ConstruiesteDinTransfer(d, rezultat).empty() ? NoError : api::kRefuzat; }),
                  NoError);
        EXPECT_TRUE(rezultat.starts_with(caz.rezultat)) << rezultat;
        std::vector<std::string> etaje;
        for (const simulata::Etaj& e : c.gazda.Modelul().etaje) {
            std::ostringstream rand;
            rand << e.index << ' ' << e.nume.InUtf8() << ' ' << e.nivel;
            etaje.push_back(rand.str());
            if (const auto plan = planificate.find(e.nume.InUtf8()); plan != planificate.end() && caz.refuzata == 0 &&
                caz.inaltime_sus == 0.0) {
                EXPECT_NEAR(e.nivel, plan->second, setari::kAcelasiNivelEtaj) << e.nume.InUtf8() << ": where planned";
            }
        }
        EXPECT_EQ(etaje, caz.asteptate);
        std::string salvat, eroare;
        EXPECT_TRUE(simulata::ScrieProiectul(c.gazda.Modelul(), salvat, eroare)) << eroare;
        std::vector<int> linii;
        const auto& toate = c.gazda.Modelul().elemente.Toate();
        for (std::size_t i = elemente; i < toate.size(); ++i) linii.push_back(toate[i].etaj);
        EXPECT_EQ(linii, caz.linii);
    }
}

}  // namespace
