// The sections of layers, layer combinations, pen sets, line types and fills through "setari" and the change
// command, with the real add-on in the stand-in host and the sample house.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Api/Atribute.hpp"
#include "Comun/Gazda/Campuri.hpp"
#include "FixturaSetari.hpp"
#include "OperatiiSetare.hpp"
#include "modelare/Modifica.hpp"

namespace {

using teste::Cerere;
using teste::Json;
using teste::Setare;
using teste::TextJson;
using simulata::TipAtribut;

// 21 dashes, one more than a line type takes.
std::string DouazeciSiUnu() {
    std::string liniute = R"({"linie_mm":1,"pauza_mm":1})";
    for (int i = 1; i < 21; ++i) liniute += R"(,{"linie_mm":1,"pauza_mm":1})";
    return liniute;
}

class SectiuniAtribute : public teste::FixturaSetari {
protected:
    std::uint32_t Flaguri(const std::string& strat) const {
        const simulata::Atribut* a = Atributul(TipAtribut::Strat, strat);
        return a != nullptr ? a->flaguri.biti : 0xFFFFu;
    }
};

TEST_F(SectiuniAtribute, CelePatruSectiuniCitite) {
    const rapidjson::Document r = Json(casa_.Ruleaza(
        "setari", R"({"sectiuni":["straturi","combinatii_straturi","creioane","linii","hasuri"]})"));
    const rapidjson::Value& straturi = r["straturi"];
    EXPECT_EQ(straturi["numar"].GetInt(), 10);
    EXPECT_FALSE(straturi.HasMember("trunchiat"));
    EXPECT_EQ(TextJson(straturi["lista"][0]),
              R"({"nume":"ARCHICAD Layer","ascuns":false,"blocat":false,"wireframe":false,"grup_intersectie":1})");
    EXPECT_TRUE(straturi["lista"][8]["ascuns"].GetBool());
    EXPECT_STREQ(straturi["lista"][8]["nume"].GetString(), "Mobilier");
    EXPECT_TRUE(straturi["lista"][9]["blocat"].GetBool());

    EXPECT_EQ(TextJson(r["combinatii_straturi"]),
              R"({"numar":1,"lista":[{"nume":"Plan de arhitectură","activa":false,"vizibile":9,"ascunse":["Mobilier"],)"
              R"("blocate":[],"wireframe":[]}]})");

    const rapidjson::Value& creioane = r["creioane"];
    EXPECT_EQ(TextJson(creioane["seturi"]),
              R"([{"nume":"Creioane arhitectură","activ_pe_model":true,"activ_pe_plansa":true}])");
    EXPECT_STREQ(creioane["setul_citit"].GetString(), "Creioane arhitectură");
    ASSERT_EQ(creioane["creioane"].Size(), 5u);
    // The description came through the host's code page: "ț" as the page has it, "ţ".
    EXPECT_EQ(TextJson(creioane["creioane"][0]), R"([1,"#000000",0.13,"contur subţire"])");
    EXPECT_EQ(TextJson(creioane["creioane"][4]), R"([5,"#D22B2B",0.35,"limită proprietate"])");

    EXPECT_EQ(TextJson(r["linii"]["lista"][2]),
              R"j({"nume":"Linie ax","tip":"intrerupta","scara":"cu planul (m la scara de definire)",)j"
              R"("scara_de_definire":1.0,"liniute":[[6.0,1.0],[0.5,1.0]]})");
    EXPECT_STREQ(r["linii"]["lista"][0]["tip"].GetString(), "plina");
    EXPECT_EQ(TextJson(r["hasuri"]["lista"][1]),
              R"({"nume":"Beton","tip":"vectoriala","taietura":false,"desen":false,"acoperire":false,"cu_scara_planului":false})");
    EXPECT_STREQ(r["hasuri"]["lista"][0]["tip"].GetString(), "plina");
    EXPECT_EQ(casa_.gazda.BlocuriNeeliberate(), 0u);
}

// The one request of every section: one undo step, each description, each change seen, and Undo gives the
// project back byte for byte.
TEST_F(SectiuniAtribute, OCerereCuToateSectiunile) {
    const std::string casa = teste::ModelulSalvat(casa_.gazda.Modelul());
    const rapidjson::Document r = Ruleaza(
        Setare("straturi", "creeaza", R"("nume":"A-Mobilier nou","ascuns":true)") + "," +
        Setare("straturi", "modifica", R"("tipar":"a-m*","blocat":true)") + "," +
        Setare("combinatii_straturi", "creeaza", R"("nume":"Fără mobilier","straturi":{"*":"vizibil","Mobilier":"ascuns"})") + "," +
        Setare("creioane", "creeaza", R"("nume":"Creioane PDF")") + "," +
        Setare("creioane", "modifica", R"("set":"Creioane PDF","creioane":[{"index":1,"culoare":"#FF0000","grosime_mm":0.25}])") + "," +
        Setare("linii", "creeaza", R"("nume":"Întreruptă 2-1","liniute":[{"linie_mm":2,"pauza_mm":1},{"linie_mm":0.5,"pauza_mm":1}])") + "," +
        Setare("hasuri", "copiaza", R"("nume":"Beton 2","din":"Beton","acoperire":false)"));
    ASSERT_TRUE(r.HasMember("schimbari")) << TextJson(r);
    EXPECT_EQ(r["facute"].GetInt(), 7) << TextJson(r);
    const char* descrieri[] = {
        "Strat nou „A-Mobilier nou”, ascuns",
        "Stratul „A-Mobilier nou”: blocat",
        "Combinație de straturi nouă „Fără mobilier”: 9 straturi vizibile, 1 ascunse (12 schimbate de cerere)",
        "Set de creioane nou „Creioane PDF”, copie a lui „Creioane arhitectură”",
        "Setul de creioane „Creioane PDF”: creionul 1 #FF0000 0,25 mm",
        "Tip de linie nou „Întreruptă 2-1”: întreruptă 2,0-1,0 / 0,5-1,0 mm",
        "Hașură nouă „Beton 2”, copie a lui „Beton”, acoperire: nu",
    };
    for (unsigned i = 0; i < 7; ++i) EXPECT_STREQ(r["schimbari"][i]["descriere"].GetString(), descrieri[i]) << i;

    EXPECT_EQ(Flaguri("A-Mobilier nou"), APILay_Hidden | APILay_Locked);
    const rapidjson::Document citit = Json(casa_.Ruleaza(
        "setari", R"({"sectiuni":["straturi","combinatii_straturi","creioane","linii","hasuri"]})"));
    EXPECT_EQ(citit["straturi"]["numar"].GetInt(), 11);
    EXPECT_EQ(TextJson(citit["combinatii_straturi"]["lista"][1]["ascunse"]), R"(["Mobilier"])");
    EXPECT_EQ(citit["combinatii_straturi"]["lista"][1]["vizibile"].GetInt(), 10);
    EXPECT_EQ(TextJson(citit["creioane"]["seturi"][1]),
              R"({"nume":"Creioane PDF","activ_pe_model":false,"activ_pe_plansa":false})");
    const simulata::Atribut* set = Atributul(TipAtribut::SetCreioane, "Creioane PDF");
    ASSERT_NE(set, nullptr);
    const std::string creioane = teste::Campurile(*set);
    EXPECT_NE(creioane.find(R"({"index":1,"culoare":"#FF0000","grosime_mm":0.25,)"), std::string::npos) << creioane;
    EXPECT_EQ(TextJson(citit["linii"]["lista"][3]),
              R"j({"nume":"Întreruptă 2-1","tip":"intrerupta","scara":"fixa (mm pe hartie)","liniute":[[2.0,1.0],[0.5,1.0]]})j");
    const simulata::Atribut* linie = Atributul(TipAtribut::Linie, "Întreruptă 2-1");
    ASSERT_NE(linie, nullptr);
    const std::string liniute = teste::Campurile(*linie);
    EXPECT_NE(liniute.find(R"("perioada":4.5)"), std::string::npos) << liniute;
    EXPECT_EQ(TextJson(citit["hasuri"]["lista"][5]),
              R"({"nume":"Beton 2","tip":"vectoriala","taietura":false,"desen":false,"acoperire":false,"cu_scara_planului":false})");
    EXPECT_EQ(casa_.gazda.BlocuriNeeliberate(), 0u);

    // Applied, the new combination shows "Mobilier" again and leaves the new layer shown.
    const rapidjson::Document activ = Ruleaza(Setare("combinatii_straturi", "activeaza", R"("nume":"fără MOBILIER")"));
    EXPECT_EQ(activ["facute"].GetInt(), 1);
    EXPECT_EQ(Flaguri("Mobilier"), APILay_Hidden);
    EXPECT_EQ(Flaguri("Limită proprietate"), 0u);
    EXPECT_EQ(Flaguri("A-Mobilier nou"), 0u);
    ASSERT_TRUE(casa_.gazda.Anuleaza());
    ASSERT_TRUE(casa_.gazda.Anuleaza());
    EXPECT_TRUE(teste::ModelulSalvat(casa_.gazda.Modelul()) == casa);
}

// A pen's change writes back only the pens the dialog names: the others keep their descriptions, letters the host's
// 8-bit description cannot hold (ș, ț) included, since none of them goes through the code page and back.
TEST_F(SectiuniAtribute, CreioaneleNenumiteRamanCumErau) {
    const rapidjson::Document r = Ruleaza(
        Setare("creioane", "modifica", R"("set":"Creioane arhitectură","creioane":[{"index":4,"culoare":"#FF0000"}])"));
    ASSERT_EQ(r["facute"].GetInt(), 1) << TextJson(r);
    const simulata::Atribut* set = Atributul(TipAtribut::SetCreioane, "Creioane arhitectură");
    ASSERT_NE(set, nullptr);
    const std::string creioane = teste::Campurile(*set);
    for (const char* ramas : {"\"descriere\":\"contur subțire\"", "\"descriere\":\"secțiune pereți\"",
                              "{\"index\":4,\"culoare\":\"#FF0000\",\"grosime_mm\":0.18,\"descriere\":\"mobilier\"}"})
        EXPECT_NE(creioane.find(ramas), std::string::npos) << ramas << "\n" << creioane;
}

// A pen set of the project whose name holds a direction mark is quoted with the mark written out.
TEST_F(SectiuniAtribute, SetulCuSemnDeDirectieSeArataInDialog) {
    simulata::Model model = casa_.gazda.Modelul();
    for (simulata::Atribut& a : model.atribute)
        if (a.tip == TipAtribut::SetCreioane && a.nume.InUtf8() == "Creioane arhitectură")
            a.nume = GS::UniString::DinUtf8("Creioane\u202E arhitectură");
    casa_.gazda.DeschideModelul(std::move(model));
    const rapidjson::Document r = Ruleaza(Setare(
        "creioane", "modifica", R"("set":"Creioane\u202E arhitectură","creioane":[{"index":4,"culoare":"#FF0000"}])"));
    ASSERT_TRUE(r.HasMember("schimbari")) << TextJson(r);
    EXPECT_EQ(std::string(r["schimbari"][0]["descriere"].GetString()).rfind("Setul de creioane „Creioane⟨U+202E⟩ arhitectură”: ", 0),
              0u)
        << TextJson(r);
}

// A layer asked for the state it has (its flags, its group) is left alone: the dialog promises no Undo, the request
// changed nothing and leaves no step in Undo that would take the user's next Undo; a layer asked for another state
// changes in one step.
TEST_F(SectiuniAtribute, StratulCuStareaCerutaDejaRamaneNeatins) {
    const std::size_t pasi = casa_.gazda.NumelePasilor().size();
    const rapidjson::Document la_fel =
        Ruleaza(Setare("straturi", "modifica", R"("nume":"Mobilier","ascuns":true,"grup_intersectie":1)"));
    EXPECT_FALSE(la_fel["modificat"].GetBool()) << TextJson(la_fel);
    EXPECT_STREQ(la_fel["schimbari"][0]["descriere"].GetString(), "Stratul „Mobilier”: ascuns, grupul de intersecție 1 (așa e deja)");
    EXPECT_FALSE(la_fel["schimbari"][0].HasMember("atentie")) << "the dialog promised no step";
    EXPECT_NE(casa_.UltimulDialog().find("Proiectul nu se schimbă, deci n-ai ce anula cu Undo."), std::string::npos)
        << casa_.UltimulDialog();
    EXPECT_EQ(casa_.gazda.NumelePasilor().size(), pasi);
    EXPECT_TRUE(teste::ModelulSalvat(casa_.gazda.Modelul()) == inainte_);
    const rapidjson::Document altfel = Ruleaza(Setare("straturi", "modifica", R"("nume":"Mobilier","ascuns":false)"));
    EXPECT_TRUE(altfel["modificat"].GetBool()) << TextJson(altfel);
    EXPECT_EQ(casa_.gazda.NumelePasilor().size(), pasi + 1);
    EXPECT_EQ(Flaguri("Mobilier"), 0u);
    // The group alone tells a state apart too.
    const rapidjson::Document grup = Ruleaza(Setare("straturi", "modifica", R"("nume":"Mobilier","grup_intersectie":2)"));
    EXPECT_TRUE(grup["modificat"].GetBool()) << TextJson(grup);
    EXPECT_EQ(casa_.gazda.NumelePasilor().size(), pasi + 2);
    const simulata::Atribut* mobilier = Atributul(TipAtribut::Strat, "Mobilier");
    ASSERT_NE(mobilier, nullptr);
    EXPECT_NE(teste::Campurile(*mobilier).find(R"("grup_intersectie":2)"), std::string::npos) << teste::Campurile(*mobilier);
}

TEST_F(SectiuniAtribute, RefuzateInainteDeOriceSchimbare) {
    // Each after a valid operation: the whole request is refused, nothing changes.
    RefuzateDupaOperatieValida({
        {Setare("straturi", "sterge", R"("nume":"archicad layer")"), "stratul ARCHICAD Layer nu se poate șterge"},
        {Setare("straturi", "sterge", R"("nume":"Scări","grup_intersectie":0)"), "`grup_intersectie` e un număr întreg de la 1"},
        {Setare("straturi", "modifica", R"("nume":"Zone","grup_intersectie":2.5)"), "`grup_intersectie` e un număr întreg de la 1"},
        {Setare("straturi", "modifica", R"("nume":"Zone","ascuns":"da")"),
         "la modificarea straturilor dai măcar unul din: nume_nou, ascuns, blocat, wireframe, grup_intersectie"},
        {Setare("straturi", "modifica", R"("tipar":"P*","nume_nou":"X")"), "`nume_nou` merge doar pe un singur strat"},
        {Setare("straturi", "modifica", R"("nume":"Zone","nume_nou":"MOBILIER")"), "există deja un strat „Mobilier”"},
        {Setare("straturi", "modifica", R"("nume":"Zone","nume_nou":"Scări\u0020")"), "`nume_nou` începe sau se termină cu spațiu"},
        {Setare("straturi", "modifica", R"("nume":"Zone","nume_nou":"Sca\u0306ri")"), "există deja un strat „Scări”"},
        {Setare("straturi", "modifica", R"("nume":"Zone","nume_nou":"kervo-pdf R-1 - Zone")"),
         "stratul „Zone” nu poate lua un nume care începe cu „KERVO-PDF ”: așa se numesc straturile desenelor din PDF"},
        // The Kelvin sign lower-cases to "k": the same name to a person.
        {Setare("straturi", "modifica", R"("nume":"Zone","nume_nou":"\u212AERVO-PDF R-1 - vechi")"),
         "stratul „Zone” nu poate lua un nume care începe cu „KERVO-PDF ”: așa se numesc straturile desenelor din PDF"},
        {Setare("straturi", "creeaza", R"("nume":"mobilier")"), "stratul „Mobilier” există deja: folosește actiune modifica"},
        {Setare("straturi", "modifica", R"("tipar":"??")"), "niciun strat nu se potrivește cu „??”"},
        {Setare("creioane", "sterge", R"("set":"Creioane arhitectură")"), "setul „Creioane arhitectură” e folosit acum: nu se șterge"},
        {Setare("creioane", "sterge", R"("x":1)"), "la ștergere dai `set` (numele)"},
        {Setare("creioane", "modifica", R"("set":"Altul","creioane":[{"index":1,"grosime_mm":1}])"),
         "nu există setul de creioane „Altul”; merg: Creioane arhitectură"},
        {Setare("creioane", "modifica", R"("creioane":[{"index":256,"grosime_mm":1}])"), "fiecare creion are `index` de la 1 la 255"},
        {Setare("creioane", "modifica", R"("creioane":[{"index":2,"grosime_mm":5.001}])"),
         "`grosime_mm` e în milimetri pe hârtie, între 0 și 5"},
        {Setare("creioane", "modifica", R"("creioane":[{"index":2,"culoare":"#FF880"}])"), "`culoare` e #RRGGBB"},
        {Setare("creioane", "modifica", R"("creioane":[{"index":2,"culoare":7}])"), "creionul 2: dai culoare, grosime_mm sau descriere"},
        {Setare("creioane", "modifica", R"("creioane":{})"), "la modificare dai `creioane`: [{index, culoare, grosime_mm, descriere}]"},
        {Setare("hasuri", "copiaza", R"("nume":"Beton 3")"),
         "copia cere `din` = numele unei hașuri existente; merg: Plin, Beton, Cărămidă, Izolație termică, Lemn"},
        {Setare("hasuri", "copiaza", R"("nume":"beton","din":"Beton")"), "hașura „Beton” există deja"},
        {Setare("hasuri", "modifica", R"("nume":"Beton","taietura":1)"), "la modificare dai nume_nou, taietura, desen sau acoperire"},
        {Setare("linii", "creeaza", "\"nume\":\"L\",\"liniute\":[" + DouazeciSiUnu() + "]"),
         "`liniute` e o listă (1-20) de {linie_mm, pauza_mm}"},
        {Setare("linii", "creeaza", R"("nume":"L","liniute":[{"linie_mm":0,"pauza_mm":0}])"),
         "fiecare liniuță are linie_mm și pauza_mm (mm pe hârtie, nu ambândouă zero)"},
        {Setare("linii", "modifica", R"("nume":"Linie continuă","liniute":[{"linie_mm":1,"pauza_mm":1}])"),
         "liniuțe noi merg doar pe o linie întreruptă"},
        {Setare("combinatii_straturi", "creeaza", R"("nume":"X","straturi":{"Mobilier":"Ascuns"})"),
         "starea stratului „Mobilier” e vizibil, ascuns, blocat, wireframe sau ascuns_blocat"},
        {Setare("combinatii_straturi", "creeaza", R"("nume":"X","straturi":["Mobilier"])"),
         "`straturi` e un obiect {\"nume sau tipar\": \"vizibil|ascuns|blocat|wireframe\"}"},
        {Setare("combinatii_straturi", "creeaza", R"("nume":"X","din":"Nu e")"), "nu există combinația „Nu e” (din `din`)"},
        {Setare("combinatii_straturi", "creeaza", R"("nume":"plan de ARHITECTURĂ")"),
         "combinația „Plan de arhitectură” există deja: folosește actiune modifica"},
    });
    // A layer an earlier operation makes is named by that name in the refusal of its rename.
    EXPECT_EQ(Refuzul(Setare("straturi", "creeaza", R"("nume":"Nou")") + "," +
                      Setare("straturi", "modifica", R"("nume":"Nou","nume_nou":"KERVO-PDF R-1 - Nou")")),
              "eroare: operatia 2: stratul „Nou” nu poate lua un nume care începe cu „KERVO-PDF ”: așa se numesc "
              "straturile desenelor din PDF; nu s-a modificat nimic");
    EXPECT_EQ(casa_.gazda.BlocuriNeeliberate(), 0u);
    // A redraw's drawn layer may still be renamed out of the redraws' names.
    simulata::Model model = casa_.gazda.Modelul();
    simulata::Atribut desenat = *Atributul(TipAtribut::Strat, "Mobilier");
    desenat.index = 900;
    desenat.nume = GS::UniString::DinUtf8("KERVO-PDF R-1 - Linii");
    model.atribute.push_back(desenat);
    std::stable_sort(model.atribute.begin(), model.atribute.end(),
                     [](const auto& x, const auto& y) { return std::pair(x.tip, x.index) < std::pair(y.tip, y.index); });
    casa_.gazda.DeschideModelul(std::move(model));
    const rapidjson::Document redenumit =
        Ruleaza(Setare("straturi", "modifica", R"("nume":"KERVO-PDF R-1 - Linii","nume_nou":"Linii cadastru")"));
    EXPECT_TRUE(redenumit["modificat"].GetBool()) << TextJson(redenumit);
    EXPECT_NE(Atributul(TipAtribut::Strat, "Linii cadastru"), nullptr);
}

// Names and descriptions the user reads in the consent dialog and then sees in the project: none may break the
// dialog's lines, turn its writing round, hide a character or pass the host's 255 units, in any section and at any
// depth. 255 units pass, whatever their bytes.
TEST_F(SectiuniAtribute, NumeleVazuteDeOm) {
    std::string a255, a256, ae255, emoji128;
    for (int i = 0; i < 255; ++i) a255 += "a", ae255 += "ă";
    a256 = a255 + "a";
    for (int i = 0; i < 128; ++i) emoji128 += "\U0001F600";  // two UTF-16 units each: 256
    const std::string ascuns = " are caractere de control sau de direcție";
    RefuzateDupaOperatieValida({
        {Setare("straturi", "creeaza", R"("nume":"Pereți\r\nOmul confirmă: da")"), "`nume`" + ascuns},
        {Setare("straturi", "creeaza", R"("nume":"Pereți\u200b")"), "`nume`" + ascuns},
        {Setare("straturi", "creeaza", R"("nume":"A\u0000B")"), "`nume`" + ascuns},
        {Setare("straturi", "creeaza", R"("nume":"\u2066A")"), "`nume`" + ascuns},
        {Setare("straturi", "creeaza", "\"nume\":\"" + a256 + "\""), "`nume` are peste 255 de caractere"},
        {Setare("straturi", "creeaza", "\"nume\":\"" + emoji128 + "\""), "`nume` are peste 255 de caractere"},
        {Setare("straturi", "modifica", R"("nume":"Zone","nume_nou":"\u202eenoZ")"), "`nume_nou`" + ascuns},
        {Setare("creioane", "modifica", R"("creioane":[{"index":2,"descriere":"subțire\u2028groasă"}])"),
         "`descriere`" + ascuns},
        {Setare("hasuri", "copiaza", R"("nume":"Beton\u00ad","din":"Beton")"), "`nume`" + ascuns},
        {Setare("info_proiect", "modifica", R"("campuri_noi":[{"eticheta":"Faza\ufeff"}])"), "`eticheta`" + ascuns},
    });
    // Shown as nothing after "Mobilier": a layer made with one would look exactly like the house's. Unicode calls
    // them default ignorable, an unassigned one among them.
    for (const std::string urma : {"\\u17B4", "\\u17B5", "\\u180B", "\\u180C", "\\u180D", "\\u180F", "\\uFFF0",
                                   "\\uD82F\\uDCA0", "\\uD834\\uDD73", "\\uDB40\\uDC80", "\\uDB40\\uDDF0"}) {
        SCOPED_TRACE(urma);
        RefuzateDupaOperatieValida({{Setare("straturi", "creeaza", R"("nume":"Mobilier)" + urma + "\""), "`nume`" + ascuns}});
    }
    for (const std::string& nume : {a255, ae255}) {
        const rapidjson::Document r = Ruleaza(Setare("straturi", "creeaza", "\"nume\":\"" + nume + "\""));
        EXPECT_EQ(r["facute"].GetInt(), 1);
        EXPECT_NE(Atributul(TipAtribut::Strat, nume), nullptr);
    }
}

// A pen set has one pen per index: a list longer than 255 is refused before any of its items is read.
TEST_F(SectiuniAtribute, CelMult255DeCreioane) {
    std::string creioane;
    for (int i = 0; i < 256; ++i) creioane += std::string(i ? "," : "") + R"({"index":2,"grosime_mm":0.5})";
    RefuzateDupaOperatieValida({
        {Setare("creioane", "modifica", "\"creioane\":[" + creioane + "]"),
         "`creioane` are cel mult 255 de intrări, una pe index (1-255)"},
    });
}

// What only the apply finds: pens all or nothing, a layer's elements deleted with it, a pattern change the host
// takes for some layers only, a layer gone since the propose.
TEST_F(SectiuniAtribute, LaAplicare) {
    const simulata::Atribut setul = *Atributul(TipAtribut::SetCreioane, "Creioane arhitectură");
    const rapidjson::Document creioane = Ruleaza(
        Setare("creioane", "modifica", R"("creioane":[{"index":1,"grosime_mm":0.3},{"index":7,"culoare":"ff8800"}])"));
    EXPECT_EQ(creioane["facute"].GetInt(), 0);
    EXPECT_EQ(TextJson(creioane["erori"]), R"(["operatia 1: creionul 7 nu e în set"])");
    EXPECT_TRUE(*Atributul(TipAtribut::SetCreioane, "Creioane arhitectură") == setul);

    const std::size_t elemente = casa_.gazda.Modelul().elemente.Numar();
    const rapidjson::Document scari = Ruleaza(Setare("straturi", "sterge", R"("nume":"Scări")"));
    EXPECT_STREQ(scari["schimbari"][0]["descriere"].GetString(), "ȘTERGE stratul „Scări” și cele 2 elemente de pe el");
    EXPECT_EQ(Atributul(TipAtribut::Strat, "Scări"), nullptr);
    EXPECT_EQ(casa_.gazda.Modelul().elemente.Numar(), elemente - 2);

    // Deleted by an earlier operation of the same request: refused before the dialog. Renamed by one: the change
    // finds it no longer under the name its dialog showed.
    EXPECT_EQ(Refuzul(Setare("straturi", "sterge", R"("nume":"Zone")") + "," +
                      Setare("straturi", "modifica", R"("nume":"Zone","blocat":true)")),
              "eroare: operatia 2: „Zone” (indexul 6) e șters de o operație de mai devreme a cererii; nu s-a modificat nimic");
    const rapidjson::Document dus = Ruleaza(Setare("straturi", "modifica", R"("nume":"Zone","nume_nou":"Arii")") + "," +
                                            Setare("straturi", "modifica", R"("nume":"Zone","blocat":true)"));
    EXPECT_EQ(TextJson(dus["erori"]), R"(["operatia 2: stratul „Zone” nu mai există sub acest nume"])");
    ASSERT_NE(Atributul(TipAtribut::Strat, "Arii"), nullptr);
    EXPECT_FALSE(Atributul(TipAtribut::Strat, "Arii")->flaguri.Are(simulata::FanionStrat::Blocat));
    // Five layers with an "o" (Scări gone, Zone renamed): the second and fourth write refused.
    casa_.gazda.ImpuneCodul(api::IdOperatie::SchimbaAtributul, 2, api::kRefuzat);
    casa_.gazda.ImpuneCodul(api::IdOperatie::SchimbaAtributul, 4, api::kRefuzat);
    const rapidjson::Document tipar = Ruleaza(Setare("straturi", "modifica", R"("tipar":"*o*","wireframe":true)"));
    EXPECT_EQ(tipar["facute"].GetInt(), 1) << TextJson(tipar);
    EXPECT_STREQ(tipar["schimbari"][0]["atentie"].GetString(), "doar 3 straturi s-au schimbat (cod -2130313211 la celelalte)");

    EXPECT_EQ(casa_.gazda.BlocuriNeeliberate(), 0u);
}

// The host refusing one call of the apply: the operation fails with the host's code, nothing changes, and no
// block the host handed out is left behind.
TEST_F(SectiuniAtribute, RefuzurileGazdeiLaAplicare) {
    const std::string refuzat = "-2130313211";
    const struct {
        api::IdOperatie operatie;
        std::string cerere;
        std::string eroare;
    } cazuri[] = {
        {api::IdOperatie::DefinitiileAtributului,
         Setare("creioane", "modifica", R"("creioane":[{"index":1,"grosime_mm":0.3}])"), "creionul 1 nu e în set"},
        {api::IdOperatie::SchimbaAtributulCuDefinitii,
         Setare("creioane", "modifica", R"("creioane":[{"index":1,"grosime_mm":0.3}])"), "Archicad a refuzat (cod " + refuzat + ")"},
        {api::IdOperatie::CreeazaAtributulCuDefinitii, Setare("creioane", "creeaza", R"("nume":"Alt set")"),
         "Archicad a refuzat (cod " + refuzat + ")"},
        {api::IdOperatie::CreeazaAtributulCuDefinitii,
         Setare("linii", "creeaza", R"("nume":"L2","liniute":[{"linie_mm":1,"pauza_mm":1}])"), "Archicad a refuzat (cod " + refuzat + ")"},
        {api::IdOperatie::CreeazaAtributulCuDefinitii, Setare("combinatii_straturi", "creeaza", R"("nume":"C2")"),
         "Archicad a refuzat (cod " + refuzat + ")"},
        {api::IdOperatie::CreeazaAtributulCuDefinitii, Setare("hasuri", "copiaza", R"("nume":"H2","din":"Lemn")"),
         "Archicad a refuzat (cod " + refuzat + ")"},
        {api::IdOperatie::CreeazaAtributul, Setare("straturi", "creeaza", R"("nume":"S2")"), "Archicad a refuzat (cod " + refuzat + ")"},
        {api::IdOperatie::StergeAtributele, Setare("hasuri", "sterge", R"("nume":"Lemn")"), "Archicad a refuzat (cod " + refuzat + ")"},
        {api::IdOperatie::AplicaCombinatiaDeStraturi, Setare("combinatii_straturi", "activeaza", R"("nume":"Plan de arhitectură")"),
         "Archicad a refuzat (cod " + refuzat + ")"},
    };
    const std::string inainte = teste::ModelulSalvat(casa_.gazda.Modelul());
    for (const auto& caz : cazuri) {
        casa_.gazda.ImpuneCodul(caz.operatie, 1, api::kRefuzat);
        const rapidjson::Document r = Ruleaza(caz.cerere);
        EXPECT_EQ(TextJson(r["erori"]), "[\"operatia 1: " + caz.eroare + "\"]") << caz.cerere;
        EXPECT_EQ(teste::ModelulSalvat(casa_.gazda.Modelul()), inainte) << caz.cerere;
        EXPECT_EQ(casa_.gazda.BlocuriNeeliberate(), 0u) << caz.cerere;
    }
    // Reading: no list of pen sets, or no memory for the pens of the one in effect.
    casa_.gazda.ImpuneCodul(api::IdOperatie::ListaAtributelor, 1, api::kRefuzat);
    EXPECT_EQ(TextJson(Citeste("creioane")["creioane"]), R"({"seturi":[]})");
    casa_.gazda.EsueazaAlocarea(1);
    EXPECT_EQ(TextJson(Citeste("creioane")["creioane"]),
              R"({"seturi":[{"nume":"Creioane arhitectură","activ_pe_model":true,"activ_pe_plansa":true}]})");
    EXPECT_EQ(casa_.gazda.BlocuriNeeliberate(), 0u);
}

// A pen's description goes to the host's code page and is cut there to 127 bytes, each a whole character; a
// character the page lacks is written as the host's string library writes it.
TEST_F(SectiuniAtribute, DescriereaCreionuluiInPaginaDeCod) {
    std::string lunga;
    for (int i = 0; i < 130; ++i) lunga += "ă";  // 260 bytes of UTF-8, 130 in the code page
    const rapidjson::Document r = Ruleaza(Setare("creioane", "modifica",
                                                 R"("creioane":[{"index":1,"descriere":")" + lunga +
                                                     R"("},{"index":2,"descriere":"ax 漢 ș"},{"index":3,"descriere":""}])"));
    EXPECT_EQ(r["facute"].GetInt(), 1) << TextJson(r);
    const rapidjson::Document citit = Citeste("creioane");
    const rapidjson::Value& creioane = citit["creioane"]["creioane"];
    std::string taiata;
    for (int i = 0; i < 127; ++i) taiata += "ă";
    EXPECT_EQ(std::string(creioane[0][3].GetString()), taiata);
    EXPECT_STREQ(creioane[1][3].GetString(), "ax ? ş");
    EXPECT_STREQ(creioane[2][3].GetString(), "");
}

}  // namespace
