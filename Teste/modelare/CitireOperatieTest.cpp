// The one-line reads of a change operation's keys: a default that stays, a range that refuses with the
// caller's own sentence, and the first refusal that stays; lists counted before their items, nested objects.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <rapidjson/document.h>

#include "json/CitireOperatie.hpp"
#include "json/ParseazaJson.hpp"

namespace {

rapidjson::Document Json(const char* text) {
    rapidjson::Document document;
    document.Parse(text);
    EXPECT_FALSE(document.HasParseError()) << text;
    return document;
}

TEST(CitireOperatie, NumarOptionalPastreazaImplicitulSiRefuzaInAfaraIntervalului) {
    const struct {
        const char* json;
        double valoare;  // after the read, from the default 7
        bool dat;
        const char* refuz;
    } cazuri[] = {
        {R"({})", 7, false, ""},
        {R"({"h":null})", 7, false, ""},
        {R"({"h":"3"})", 7, false, ""},
        {R"({"h":3})", 3, true, ""},
        {R"({"h":0})", 0, true, ""},
        {R"({"h":10})", 10, true, ""},
        {R"({"h":10.5})", 10.5, true, "prea mare"},
        {R"({"h":-1})", -1, true, "prea mare"},
    };
    for (const auto& caz : cazuri) {
        const rapidjson::Document d = Json(caz.json);
        double h = 7;
        bool dat = !caz.dat;
        comenzi::CitireOperatie citire(d);
        citire.NumarOptional("h", h, 0.0, 10.0, "prea mare", &dat);
        EXPECT_EQ(h, caz.valoare) << caz.json;
        EXPECT_EQ(dat, caz.dat) << caz.json;
        EXPECT_EQ(citire.Refuz(), caz.refuz) << caz.json;
    }
}

TEST(CitireOperatie, CeruteleRefuzaOriceAltcevaIarPrimulRefuzRamane) {
    const rapidjson::Document d = Json(R"({"x":1,"y":"2","nume":"Subsol","lung":"abcd","gol":"","z":40})");
    double x = 0, y = 0, z = 0;
    std::string nume, lung;
    comenzi::CitireOperatie bune(d);
    bune.NumarCerut("x", x, "x?").NumarCerut("z", z, "z?", 1.0, 40.0).TextCerut("nume", nume, "nume?", 6);
    EXPECT_EQ(bune.Refuz(), "");
    EXPECT_EQ(x, 1);
    EXPECT_EQ(z, 40);
    EXPECT_EQ(nume, "Subsol");

    for (const auto& [refuz, citeste] : {
             std::pair<const char*, void (*)(comenzi::CitireOperatie&)>{
                 "y?", [](comenzi::CitireOperatie& c) { double v = 0; c.NumarCerut("y", v, "y?"); }},
             {"lipsa?", [](comenzi::CitireOperatie& c) { double v = 0; c.NumarCerut("lipsa", v, "lipsa?"); }},
             {"z?", [](comenzi::CitireOperatie& c) { double v = 0; c.NumarCerut("z", v, "z?", 1.0, 30.0); }},
             {"gol?", [](comenzi::CitireOperatie& c) { std::string t; c.TextCerut("gol", t, "gol?"); }},
             {"lung?", [](comenzi::CitireOperatie& c) { std::string t; c.TextCerut("lung", t, "lung?", 3); }},
         }) {
        comenzi::CitireOperatie citire(d);
        citeste(citire);
        EXPECT_EQ(citire.Refuz(), refuz);
    }

    // After a refusal the reads change nothing, so the sentence is the first one's.
    comenzi::CitireOperatie citire(d);
    x = 5;
    citire.NumarCerut("y", y, "primul").NumarCerut("x", x, "al doilea").TextCerut("lung", lung, "al treilea", 1);
    EXPECT_EQ(citire.Refuz(), "primul");
    EXPECT_EQ(x, 5);
}

// One rule for every list below: a sentence for each way to fail, so that the case shows which one spoke.
constexpr comenzi::RegulaListei kRegula{.minim = 2, .maxim = 3, .lipsa = "lipsa", .forma = "forma",
                                        .prea_multe = "prea multe", .prea_putine = "prea putine",
                                        .element = "element"};

TEST(CitireOperatie, ListeleSeNumaraInainteDeElementeSiRefuzaCuPropriileFraze) {
    const struct {
        const char* json;
        const char* refuz;
        std::size_t citite;  // items appended
    } cazuri[] = {
        {R"({})", "lipsa", 0},
        {R"({"l":null})", "forma", 0},
        {R"({"l":{"x":1}})", "forma", 0},
        // Too long is refused whatever its items are: they are not read.
        {R"({"l":["a","b","c","d"]})", "prea multe", 0},
        {R"({"l":[[1,2],[3,4],[5,6],[7,8]]})", "prea multe", 0},
        // A bad item speaks before a short list: the minimum is checked after the items.
        {R"({"l":["a"]})", "element", 0},
        {R"({"l":[[1,2],[1]]})", "element", 1},
        {R"({"l":[[1,"2"]]})", "element", 0},
        {R"({"l":[]})", "prea putine", 0},
        {R"({"l":[[1,2]]})", "prea putine", 1},
        {R"({"l":[[1,2],[3,4,9]]})", "", 2},
        {R"({"l":[[1,2],[3,4],[5,6]]})", "", 3},
    };
    for (const auto& caz : cazuri) {
        const rapidjson::Document d = Json(caz.json);
        std::vector<API_Coord> puncte;
        comenzi::CitireOperatie citire(d);
        citire.Puncte("l", puncte, kRegula);
        EXPECT_EQ(citire.Refuz(), caz.refuz) << caz.json;
        EXPECT_EQ(puncte.size(), caz.citite) << caz.json;
    }

    // The 3D points want a third number; texts want strings; the rest of the rule is the same.
    const rapidjson::Document d = Json(R"({"p":[[1,2,3],[4,5]],"q":[[1,2,3],[4,5,6,7]],"t":["a","b",3],"u":["a","b"]})");
    for (const auto& [cheie, refuz] : {std::pair{"p", "element"}, {"q", ""}}) {
        std::vector<API_Coord3D> puncte;
        comenzi::CitireOperatie citire(d);
        EXPECT_EQ(citire.Puncte3D(cheie, puncte, kRegula).Refuz(), refuz) << cheie;
    }
    for (const auto& [cheie, refuz] : {std::pair{"t", "element"}, {"u", ""}}) {
        std::vector<std::string> texte;
        comenzi::CitireOperatie citire(d);
        EXPECT_EQ(citire.Texte(cheie, texte, kRegula).Refuz(), refuz) << cheie;
    }
}

TEST(CitireOperatie, FrazeleGoaleLasaCazulSaTreaca) {
    // No sentence: missing and another type read as not given, a bad item is skipped.
    const rapidjson::Document d = Json(R"({"n":3,"t":["a",1,"b"]})");
    std::vector<std::string> texte;
    comenzi::CitireOperatie citire(d);
    citire.Texte("lipsa", texte, {}).Texte("n", texte, {}).Texte("t", texte, {});
    EXPECT_EQ(citire.Refuz(), "");
    EXPECT_EQ(texte, (std::vector<std::string>{"a", "b"}));
}

TEST(CitireOperatie, ElementeleSiObiecteleImbricateAuCititorulLor) {
    const rapidjson::Document d = Json(R"({"l":[{"h":1},{"h":2}],"r":[{"h":1},{"h":20},{"h":"x"}],
                                           "n":[{"h":1},5],"o":{"h":4,"i":{"h":50}},"s":"text"})");
    const auto citeste_h = [](std::vector<double>& h) {
        return [&h](comenzi::CitireOperatie& element) {
            double v = 0;
            element.NumarCerut("h", v, "h?", 0.0, 10.0);
            h.push_back(v);
        };
    };
    std::vector<double> h;
    comenzi::CitireOperatie bune(d);
    bune.Lista("l", kRegula, citeste_h(h));
    EXPECT_EQ(bune.Refuz(), "");
    EXPECT_EQ(h, (std::vector<double>{1, 2}));

    // The first item's refusal is the list's, and the items after it are not read.
    h.clear();
    comenzi::CitireOperatie rea(d);
    rea.Lista("r", kRegula, citeste_h(h));
    EXPECT_EQ(rea.Refuz(), "h?");
    EXPECT_EQ(h.size(), 2u);

    h.clear();
    comenzi::CitireOperatie neobiect(d);
    EXPECT_EQ(neobiect.Lista("n", kRegula, citeste_h(h)).Refuz(), "element");

    // Nested objects, two deep: the inner refusal comes out.
    double o = 0;
    comenzi::CitireOperatie obiect(d);
    obiect.Obiect("o", "o lipsa", "o forma", [&](comenzi::CitireOperatie& interior) {
        interior.NumarCerut("h", o, "o.h?").Obiect("i", "", "", [](comenzi::CitireOperatie& i) {
            double v = 0;
            i.NumarCerut("h", v, "i.h?", 0.0, 10.0);
        });
    });
    EXPECT_EQ(o, 4);
    EXPECT_EQ(obiect.Refuz(), "i.h?");
    for (const auto& [cheie, lipsa, forma, refuz] :
         {std::tuple{"lipsa", "o lipsa", "o forma", "o lipsa"}, {"s", "o lipsa", "o forma", "o forma"},
          {"lipsa", "", "", ""}, {"s", "", "", ""}}) {
        bool citit = false;
        comenzi::CitireOperatie citire(d);
        citire.Obiect(cheie, lipsa, forma, [&](comenzi::CitireOperatie&) { citit = true; });
        EXPECT_EQ(citire.Refuz(), refuz) << cheie;
        EXPECT_FALSE(citit) << cheie;
    }

    // After a refusal, a list is not even looked at.
    h.clear();
    double v = 0;
    comenzi::CitireOperatie dupa(d);
    dupa.NumarCerut("s", v, "primul").Lista("l", kRegula, citeste_h(h));
    EXPECT_EQ(dupa.Refuz(), "primul");
    EXPECT_TRUE(h.empty());
}

TEST(CitireOperatie, MembriiSuntParcursiInOrdineaScrisa) {
    const rapidjson::Document d = Json(R"({"m":{"b":"2","a":"1"},"r":{"a":"1","b":2,"c":3},"s":[1]})");
    std::string citite;
    const auto texte = [&](std::string_view nume, comenzi::CitireOperatie& valoare) {
        std::string text;
        valoare.Text(text, std::string(nume) + " nu e text");
        citite += std::string(nume) + "=" + text + ";";
    };
    comenzi::CitireOperatie bune(d);
    EXPECT_EQ(bune.Membrii("m", "lipsa", "forma", texte).Refuz(), "");
    EXPECT_EQ(citite, "b=2;a=1;");
    // The first value refused stops the walk.
    citite.clear();
    comenzi::CitireOperatie rea(d);
    EXPECT_EQ(rea.Membrii("r", "lipsa", "forma", texte).Refuz(), "b nu e text");
    EXPECT_EQ(citite, "a=1;b=;");
    comenzi::CitireOperatie lista(d);
    EXPECT_EQ(lista.Membrii("s", "lipsa", "forma", texte).Refuz(), "forma");
}

TEST(CitireOperatie, PunctulUnuiElementCaListaSauCaObiect) {
    const struct {
        const char* json;
        bool si_xy;
        const char* refuz;
    } cazuri[] = {
        {R"([1,2])", false, ""},       {R"([1,2,3])", false, ""}, {R"([1])", false, "punct?"},
        {R"({"x":1,"y":2})", false, "punct?"}, {R"({"x":1,"y":2})", true, ""},
        {R"({"x":1})", true, "punct?"}, {R"("1,2")", true, "punct?"},
    };
    for (const auto& caz : cazuri) {
        const rapidjson::Document d = Json(caz.json);
        API_Coord punct{9, 9};
        comenzi::CitireOperatie citire(d);
        citire.Punct(punct, "punct?", caz.si_xy);
        EXPECT_EQ(citire.Refuz(), caz.refuz) << caz.json;
        EXPECT_EQ(punct.x, *caz.refuz == '\0' ? 1 : 9) << caz.json;
    }
}

}  // namespace

namespace {

// What one name read made of a value: the text kept and the refusal.
struct NumeCitit {
    std::string nume;
    std::string refuz;
};

}  // namespace

TEST(CitireOperatie, NumeleSeCitescIntregiSiRefuzaCeNuSeVedeCaAtare) {
    const std::string lung(300, 'a');
    const std::string refuz_ascuns = "`nume` are caractere de control sau de direcție";
    const struct {
        std::string json;
        NumeCitit cerut, optional, taiat, pe_randuri;
    } cazuri[] = {
        {R"({"nume":"Mobilier"})", {"Mobilier", ""}, {"Mobilier", ""}, {"Mob", ""}, {"Mobilier", ""}},
        {R"({})", {"", "nume?"}, {"v", ""}, {"v", ""}, {"", "nume?"}},
        {R"({"nume":null})", {"", "nume?"}, {"v", ""}, {"v", ""}, {"", "nume?"}},
        {R"({"nume":3})", {"", "nume?"}, {"v", "forma?"}, {"v", ""}, {"", "nume?"}},
        {R"({"nume":""})", {"", "nume?"}, {"", ""}, {"", ""}, {"", "nume?"}},
        // A zero-width space, a direction override, a NUL read whole, a line break with a forged line, DEL.
        {R"({"nume":"Mobi\u200blier"})", {"", refuz_ascuns}, {"v", refuz_ascuns}, {"v", refuz_ascuns}, {"", refuz_ascuns}},
        {R"({"nume":"\u202Egpj.exe"})", {"", refuz_ascuns}, {"v", refuz_ascuns}, {"v", refuz_ascuns}, {"", refuz_ascuns}},
        {R"({"nume":"Mobi\u0000lier"})", {"", refuz_ascuns}, {"v", refuz_ascuns}, {"v", refuz_ascuns}, {"", refuz_ascuns}},
        {R"({"nume":"A\n[jurnal] gata"})", {"", refuz_ascuns}, {"v", refuz_ascuns}, {"v", refuz_ascuns},
         {"A\n[jurnal] gata", ""}},
        {R"({"nume":"A\t\u007f"})", {"", refuz_ascuns}, {"v", refuz_ascuns}, {"v", refuz_ascuns}, {"", refuz_ascuns}},
        // Past the host's 255 units a name is refused, unless the operation cuts it; a text's length is the caller's.
        {R"({"nume":")" + lung + R"("})", {"", "`nume` are peste 255 de caractere"},
         {"v", "`nume` are peste 255 de caractere"}, {"aaa", ""}, {lung, ""}},
        // Cut on a character boundary: "ă" is two bytes, so three bytes hold one.
        {R"({"nume":"ăăă"})", {"ăăă", ""}, {"ăăă", ""}, {"ă", ""}, {"ăăă", ""}},
    };
    for (const auto& caz : cazuri) {
        const rapidjson::Document d = Json(caz.json.c_str());
        NumeCitit cerut, optional{"v", ""}, taiat{"v", ""}, pe_randuri;
        cerut.refuz = comenzi::CitireOperatie(d).NumeCerut("nume", cerut.nume, "nume?").Refuz();
        optional.refuz = comenzi::CitireOperatie(d).NumeOptional("nume", optional.nume, "forma?").Refuz();
        taiat.refuz = comenzi::CitireOperatie(d).NumeTaiat("nume", taiat.nume, 3).Refuz();
        pe_randuri.refuz = comenzi::CitireOperatie(d).TextPeRanduriCerut("nume", pe_randuri.nume, "nume?").Refuz();
        for (const auto& [citit, asteptat, cum] :
             {std::tuple{cerut, caz.cerut, "cerut"}, std::tuple{optional, caz.optional, "optional"},
              std::tuple{taiat, caz.taiat, "taiat"}, std::tuple{pe_randuri, caz.pe_randuri, "pe randuri"}}) {
            EXPECT_EQ(citit.nume, asteptat.nume) << caz.json << " " << cum;
            EXPECT_EQ(citit.refuz, asteptat.refuz) << caz.json << " " << cum;
        }
    }
}

TEST(CitireOperatie, ListeDeNumeSiPunctePlate) {
    const rapidjson::Document d =
        Json(R"({"reguli":["A","B\u200b"],"bune":["A","B"],"p":[0,1,2,3],"impar":[0,1,2],"text":[0,"1"],"multe":[0,1,2,3,4,5]})");
    const comenzi::RegulaListei regula{.maxim = 2, .prea_multe = "prea multe", .element = "element?"};
    std::vector<std::string> nume;
    EXPECT_EQ(comenzi::CitireOperatie(d).Nume("bune", nume, regula).Refuz(), "");
    EXPECT_EQ(nume, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(comenzi::CitireOperatie(d).Nume("reguli", nume, regula).Refuz(),
              "`reguli` are caractere de control sau de direcție");
    std::vector<API_Coord> puncte;
    EXPECT_EQ(comenzi::CitireOperatie(d).PunctePlate("p", puncte, regula).Refuz(), "");
    ASSERT_EQ(puncte.size(), 2u);
    EXPECT_EQ(puncte[1].x, 2);
    EXPECT_EQ(puncte[1].y, 3);
    for (const char* cheie : {"impar", "text"})
        EXPECT_EQ(comenzi::CitireOperatie(d).PunctePlate(cheie, puncte, regula).Refuz(), "element?") << cheie;
    // The maximum counts points: three points are six numbers, one point too many.
    EXPECT_EQ(comenzi::CitireOperatie(d).PunctePlate("multe", puncte, regula).Refuz(), "prea multe");
}

TEST(CitireOperatie, UnNumarPesteDomeniulUnuiDoubleIeseDinOriceInterval) {
    rapidjson::Document d;
    ASSERT_TRUE(comenzi::ParseazaJson(R"({"pas":1e400,"fara":-1e400})", d));
    double pas = 0.5, fara = 2;
    bool dat = true;
    EXPECT_EQ(comenzi::CitireOperatie(d).NumarOptional("pas", pas, 0.0, 1.0, "`pas` iese din interval").Refuz(),
              "`pas` iese din interval");
    // With no range it is only not given.
    EXPECT_EQ(comenzi::CitireOperatie(d).NumarOptional("fara", fara, &dat).Refuz(), "");
    EXPECT_FALSE(dat);
    EXPECT_EQ(fara, 2);
}

namespace {

// Every lenient form over the member `v`, from the defaults "-", 0 or false: what each made of it, in one line.
std::string CitireIngaduitoare(const rapidjson::Document& d) {
    comenzi::CitireOperatie c(d);
    bool da = false, b_dat = false, i32_dat = false, i64_dat = false, i16_dat = false, n_dat = false, t_dat = false;
    std::int32_t i32 = 0;
    std::int64_t i64 = 0;
    short i16 = 0;
    double n = 0;
    std::string t = "-", cuvant = "-";
    c.Bool("v", da, &b_dat).IntregOptional("v", i32, &i32_dat).IntregOptional("v", i64, &i64_dat);
    c.IntregOptional("v", i16, &i16_dat).Numar("v", n, &n_dat).TextOptional("v", t, &t_dat);
    c.Cuvant("v", cuvant, {"ab", "verde"});
    const auto dat = [](bool citit, const std::string& valoare) { return citit ? valoare : std::string("-"); };
    char numar[32];
    std::snprintf(numar, sizeof numar, "%.10g", n);
    std::string linie = "bool=" + dat(b_dat, da ? "da" : "nu") + " i32=" + dat(i32_dat, std::to_string(i32)) +
                        " i64=" + dat(i64_dat, std::to_string(i64)) + " i16=" + dat(i16_dat, std::to_string(i16)) +
                        " numar=" + dat(n_dat, numar) +
                        " text=" + dat(t_dat, std::to_string(t.size()) + ":" + t.substr(0, 2)) + " scurt=" +
                        c.TextSauGol("v") + " cuvant=" + cuvant + " |";
    for (const auto& [raspuns, nume] : {std::pair{c.Exista("v"), " exista"}, {c.Are("v"), " are"},
                                        {c.AreLista("v"), " lista"}, {c.AreLista("v", 1), " nevida"},
                                        {c.EsteAdevarat("v"), " adevarat"}})
        if (raspuns) linie += nume;
    EXPECT_EQ(c.Refuz(), "");
    return linie;
}

}  // namespace

// The lenient forms never refuse: a member missing, null or of another type keeps the default, and each takes
// only its own type (an integer only where its type holds it, a text whole or up to its first zero character).
TEST(CitireOperatie, FormeleIngaduitoarePastreazaImplicitul) {
    const struct {
        const char* json;
        const char* citit;
    } cazuri[] = {
        {R"({})", "bool=- i32=- i64=- i16=- numar=- text=- scurt= cuvant=- |"},
        {R"({"v":null})", "bool=- i32=- i64=- i16=- numar=- text=- scurt= cuvant=- | exista"},
        {R"({"v":true})", "bool=da i32=- i64=- i16=- numar=- text=- scurt= cuvant=- | exista are adevarat"},
        {R"({"v":false})", "bool=nu i32=- i64=- i16=- numar=- text=- scurt= cuvant=- | exista are"},
        {R"({"v":-7})", "bool=- i32=-7 i64=-7 i16=-7 numar=-7 text=- scurt= cuvant=- | exista are"},
        {R"({"v":70000})", "bool=- i32=70000 i64=70000 i16=- numar=70000 text=- scurt= cuvant=- | exista are"},
        {R"({"v":4294967296})", "bool=- i32=- i64=4294967296 i16=- numar=4294967296 text=- scurt= cuvant=- | exista are"},
        {R"({"v":7.5})", "bool=- i32=- i64=- i16=- numar=7.5 text=- scurt= cuvant=- | exista are"},
        {R"({"v":1e400})", "bool=- i32=- i64=- i16=- numar=inf text=- scurt= cuvant=- | exista are"},
        {R"({"v":"ab\u0000cd"})", "bool=- i32=- i64=- i16=- numar=- text=5:ab scurt=ab cuvant=ab | exista are"},
        {R"({"v":""})", "bool=- i32=- i64=- i16=- numar=- text=0: scurt= cuvant=- | exista are"},
        {R"({"v":"rosu"})", "bool=- i32=- i64=- i16=- numar=- text=4:ro scurt=rosu cuvant=- | exista are"},
        {R"({"v":[]})", "bool=- i32=- i64=- i16=- numar=- text=- scurt= cuvant=- | exista are lista"},
        {R"({"v":[1],"v":true})", "bool=- i32=- i64=- i16=- numar=- text=- scurt= cuvant=- | exista are lista nevida"},
    };
    for (const auto& caz : cazuri) {
        rapidjson::Document d;
        ASSERT_TRUE(comenzi::ParseazaJson(caz.json, d)) << caz.json;
        EXPECT_EQ(CitireIngaduitoare(d), caz.citit) << caz.json;
    }
}

TEST(CitireOperatie, CuvantulMembrulSiCititorulAparte) {
    const rapidjson::Document d = Json(R"({"culoare":"mov","gol":"","nul":null,"o":{"h":"x"}})");
    std::string culoare = "galben";
    bool dat = true;
    comenzi::CitireOperatie cuvant(d);
    cuvant.Cuvant("gol", culoare, {"verde"}, "culoare?", &dat);
    EXPECT_EQ(cuvant.Refuz(), "");
    EXPECT_FALSE(dat);
    EXPECT_EQ(cuvant.Cuvant("culoare", culoare, {"verde"}, "culoare?").Refuz(), "culoare?");
    EXPECT_EQ(culoare, "galben");

    // A member of any type, null included; missing, it is refused with `lipsa`; its reader's refusal is the member's.
    for (const auto& [cheie, refuz] : {std::pair{"lipsa", "lipsa?"}, {"nul", "nul, nu text"}, {"o", ""}}) {
        comenzi::CitireOperatie citire(d);
        citire.Membru(cheie, "lipsa?", [&](comenzi::CitireOperatie& valoare) -> std::string {
            return valoare.EsteObiect() ? "" : std::string(cheie) + ", nu text";
        });
        EXPECT_EQ(citire.Refuz(), refuz) << cheie;
    }
    // A reader apart keeps its refusal to itself; after a refusal, a lenient read changes nothing either.
    comenzi::CitireOperatie citire(d);
    comenzi::CitireOperatie aparte = citire.Aparte();
    aparte.Refuza("aparte");
    EXPECT_EQ(citire.Refuz(), "");
    std::string text = "-";
    EXPECT_EQ(aparte.TextOptional("culoare", text, &dat).Refuz(), "aparte");
    EXPECT_EQ(text, "-");
    EXPECT_FALSE(dat);
}

// A nested reader names the members it reads by their path, unless the operation names them alone; an item starts
// its path anew; a map's member names are read as names when asked. A sentence the caller gives stays its own.
TEST(CitireOperatie, CititorulImbricatNumesteCalea) {
    const rapidjson::Document d = Json(R"({"a":{"b":{"nume":"x\u200b"},"lista":[{"nume":"x\u200b"}]},
                                           "valori":{"Autor":"x\u200b","Ascuns\u200b":"y"},"s":"r\u0001"})");
    const auto nume = [](comenzi::CitireOperatie& c) { std::string n; c.NumeOptional("nume", n); };
    const auto cu_cale = [&](comenzi::Calea calea) {
        comenzi::CitireOperatie citire(d);
        citire.Obiect("a", "", "", [&](comenzi::CitireOperatie& a) {
            a.Membru("b", "", nume, calea);
        }, calea);
        return citire.Refuz();
    };
    EXPECT_EQ(cu_cale(comenzi::Calea::Intreaga), "`a.b.nume` are caractere de control sau de direcție");
    EXPECT_EQ(cu_cale(comenzi::Calea::Proprie), "`nume` are caractere de control sau de direcție");

    comenzi::CitireOperatie element(d);
    element.Obiect("a", "", "", [&](comenzi::CitireOperatie& a) { a.Lista("lista", {}, nume); });
    EXPECT_EQ(element.Refuz(), "`nume` are caractere de control sau de direcție");

    // The value of a map's member, as a name by its path; the member names themselves, by the map's.
    comenzi::CitireOperatie valoare(d);
    valoare.Membrii("valori", "", "", [](std::string_view, comenzi::CitireOperatie& v) {
        std::string text;
        v.Nume(text, "no text");
    });
    EXPECT_EQ(valoare.Refuz(), "`valori.Autor` are caractere de control sau de direcție");
    comenzi::CitireOperatie chei(d);
    chei.Membrii("valori", {.chei_nume = true}, [](std::string_view, comenzi::CitireOperatie&) {});
    EXPECT_EQ(chei.Refuz(), "`valori` are caractere de control sau de direcție");

    // The operation's own sentence for hidden characters; an optional text of lines.
    comenzi::CitireOperatie propriu(d);
    std::string text;
    propriu.Obiect("a", "", "", [&](comenzi::CitireOperatie& a) {
        a.Obiect("b", "", "", [&](comenzi::CitireOperatie& b) { b.NumeCerut("nume", text, "nume?", 120, "ascuns!"); });
    });
    EXPECT_EQ(propriu.Refuz(), "ascuns!");
    bool dat = true;
    EXPECT_EQ(comenzi::CitireOperatie(d).TextPeRanduriOptional("lipsa", text, &dat).Refuz(), "");
    EXPECT_FALSE(dat);
    EXPECT_EQ(comenzi::CitireOperatie(d).TextPeRanduriOptional("s", text, &dat).Refuz(),
              "`s` are caractere de control sau de direcție");
}
