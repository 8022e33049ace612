/*
 * Checks the store of marks, which keeps a colour and a reason under each element's guid, and the
 * host's highlighting that should mirror it. Marks arrive through the commands "marcheaza" and
 * "arata" or straight through AdaugaMarcaje, and leave through "sterge_marcaje", ScoateMarcaje,
 * the menu or a change of project. The store is reached by a free function, not through the house,
 * and tests such as the menu one count on finding it empty at their start. Within a test the calls
 * build on one another, so moving one changes the numbers expected after it.
 */
#include <gtest/gtest.h>

#include "Comun/Gazda/Casa.hpp"
#include "Model.hpp"
#include "Resources/ResurseleAddOnului.hpp"
#include "Simulata/GuidNou.hpp"
#include "citire/Marcaje.hpp"

namespace {

using teste::Casa;
namespace casa = teste::casa;

// The second argument is pasted in raw after the guid, so it must be empty or begin with a comma:
// guid A with ,"nivel":7 gives {"guid":"A","nivel":7}.
std::string ElementJson(const std::string& guid, const std::string& rest = "") {
    return R"({"guid":")" + guid + "\"" + rest + "}";
}

TEST(Marcaje, CheileCuloriSiMotive) {
    // Index 1 is "galben", the fallback: names are matched in their exact case, so "ROSU" and the
    // empty text both land on it, while "rosu" gives 0.
    EXPECT_EQ(citire::IndiceCuloare("ROSU"), 1);
    EXPECT_EQ(citire::IndiceCuloare(""), 1);
    EXPECT_EQ(citire::IndiceCuloare("rosu"), 0);
    EXPECT_EQ(citire::IndiceCuloare("verde_fosforescent"), 3);
    // Just the hexadecimal letters are raised to upper case; the "xyz" at the end, which cannot
    // belong to a guid, stays as it was.
    EXPECT_EQ(citire::CheieMarcaj("{86612c3b-d9ce-5acf-b116-917c50e07axyz}"), "{86612C3B-D9CE-5ACF-B116-917C50E07Axyz}");
    // A reason is cut to 300 bytes at a character's start, never inside it.
    const std::string motiv = std::string(299, 'a') + "ăb";
    // "ă" takes bytes 300 and 301, so keeping it would pass the limit and keeping half of it would
    // break the text; 299 bytes remain.
    EXPECT_EQ(citire::MotivMarcaj(motiv), std::string(299, 'a'));
    EXPECT_EQ(citire::MotivMarcaj(std::string(300, 'a') + "b"), std::string(300, 'a'));
    // What is not UTF-8 is replaced by U+FFFD, not kept as a cut alone would keep it; the replacement may
    // lengthen the reason, which is cut again.
    EXPECT_EQ(citire::MotivMarcaj("prea\xFF subtire\xE2\x82"), "prea\uFFFD subtire\uFFFD");
    // The stray byte becomes the three bytes of U+FFFD, at 300 to 302, so the second cut removes
    // it whole along with "bcd".
    EXPECT_EQ(citire::MotivMarcaj(std::string(299, 'a') + "\x80" + "bcd"), std::string(299, 'a'));
    std::string inlocuite;
    for (int i = 0; i < 100; ++i) inlocuite += "\uFFFD";  // 300 bytes
    // 150 bad bytes grow to 450 after replacement, and the cut to 300 leaves exactly 100 whole
    // U+FFFD characters.
    EXPECT_EQ(citire::MotivMarcaj(std::string(150, '\xFF')), inlocuite);
}

TEST(Marcaje, MarcheazaInlocuiesteSauAdauga) {
    Casa c;
    // Of the eight entries four are marked: one red, one green and two yellow, since an unknown
    // level and a level that is a number both fall back to "galben". kAbsent is the one counted in
    // "negasite"; the last three have no text guid and are counted nowhere.
    const std::string elemente =
        ElementJson(casa::kPereteParterV, R"(,"nivel":"rosu","motiv":"prea subtire")") + "," +
        ElementJson(casa::kUsaParter, R"(,"nivel":"nu-exista")") + "," + ElementJson(casa::kPolilinie, R"(,"nivel":7)") + "," +
        ElementJson(casa::kFereastraEtaj, R"(,"nivel":"verde_fosforescent")") + "," + ElementJson(casa::kAbsent) + "," +
        R"({"guid":5},7,{"nivel":"rosu"})";
    EXPECT_EQ(c.Ruleaza("marcheaza", R"({"elemente":[)" + elemente + "]}"),
              R"({"marcate":4,"rosii":1,"galbene":2,"verzi":0,"fosforescente":1,"negasite":1})");
    EXPECT_TRUE(c.EvidentiereaArataDepozitul());
    EXPECT_EQ(citire::DepozitMarcaje().at(casa::kPereteParterV).motiv, "prea subtire");

    // With "adauga" true the earlier marks stay; one is overwritten, one is new (lower case is the same key).
    std::string usa = casa::kUsaParter;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    for (char& ch : usa) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // From 1 red, 2 yellow and 1 fluorescent green, the door turns from yellow to green and the
    // upper wall comes in as fluorescent yellow. "fosforescente" counts both fluorescent colours
    // together, hence 2, and the total grows by one, to 5.
    EXPECT_EQ(c.Ruleaza("marcheaza", R"({"adauga":true,"elemente":[)" + ElementJson(usa, R"(,"nivel":"verde")") + "," +
                                         ElementJson(casa::kPereteEtajV, R"(,"nivel":"galben_fosforescent")") + "]}"),
              R"({"marcate":5,"rosii":1,"galbene":1,"verzi":1,"fosforescente":2,"negasite":0})");
    EXPECT_TRUE(c.EvidentiereaArataDepozitul());

    // Any "adauga" but the literal true replaces.
    EXPECT_EQ(c.Ruleaza("marcheaza", R"({"adauga":"true","elemente":[)" + ElementJson(casa::kPolilinie) + "]}"),
              R"({"marcate":1,"rosii":0,"galbene":1,"verzi":0,"fosforescente":0,"negasite":0})");
    EXPECT_TRUE(c.EvidentiereaArataDepozitul());

    // Malformed parameters touch nothing.
    const int apeluri = c.ApeluriDeEvidentiere();
    // An array, an object without the list, a list of the wrong type and text that is not JSON all
    // get the same message, and the single mark left from before must survive them.
    for (const char* gresit : {"[]", "{}", R"({"elemente":{}})", "nu e json"}) {
        EXPECT_EQ(c.Ruleaza("marcheaza", gresit), "eroare: parametri invalizi: lipseste lista `elemente`") << gresit;
    }
    EXPECT_EQ(citire::DepozitMarcaje().size(), 1u);
    EXPECT_EQ(c.ApeluriDeEvidentiere(), apeluri);

    // An empty list empties the store and the highlighting.
    EXPECT_EQ(c.Ruleaza("marcheaza", R"({"elemente":[]})"),
              R"({"marcate":0,"rosii":0,"galbene":0,"verzi":0,"fosforescente":0,"negasite":0})");
    EXPECT_EQ(c.gazda.Vederea().evidentiere.GetSize(), 0u);
}

TEST(Marcaje, AratasiStergeMarcaje) {
    Casa c;
    // A number and a text that is no guid are not bad parameters, since the list itself is there;
    // they merely match no element. With nothing found, the highlighting is not called at all.
    EXPECT_EQ(c.Ruleaza("arata", R"({"elemente":[5,"nu-e-guid"]})"), "eroare: niciunul dintre elemente nu mai e in model");
    EXPECT_EQ(c.Ruleaza("arata", R"({"elemente":"x"})"), "eroare: parametri invalizi: lipseste lista `elemente` (guid-uri)");
    EXPECT_EQ(c.ApeluriDeEvidentiere(), 0);

    c.Ruleaza("marcheaza", R"({"elemente":[)" + ElementJson(casa::kPereteParterV, R"(,"nivel":"rosu")") + "]}");
    // A section is put in front so that the check on the floor plan below proves "arata" switched
    // windows, not that the plan happened to be there.
    c.gazda.Vederea().DeschideFereastra(APIWind_SectionID, GS::UniString(u"A"));
    EXPECT_EQ(c.Ruleaza("arata", R"({"elemente":[")" + casa::kAbsent + R"(",")" + casa::kFereastraEtaj + R"(",")" +
                                     casa::kUsaParter + R"("],"motiv":"de vazut"})"),
              R"({"aratate":2,"negasite":1,"etaj":1,"zoom":true})");
    // The wall marked earlier stays and two are added: "arata" extends the store, where
    // "marcheaza" without "adauga" would replace it.
    EXPECT_EQ(citire::DepozitMarcaje().size(), 3u);
    EXPECT_EQ(citire::DepozitMarcaje().at(casa::kUsaParter).culoare, 3) << "verde_fosforescent by default";
    EXPECT_EQ(citire::DepozitMarcaje().at(casa::kUsaParter).motiv, "de vazut");
    EXPECT_TRUE(c.EvidentiereaArataDepozitul());
    EXPECT_EQ(c.gazda.Vederea().InFata().tip, APIWind_FloorPlanID);
    EXPECT_EQ(c.gazda.Modelul().etaj_curent, 1);

    // The parameters are not needed here, so even text that is not JSON clears the three marks.
    EXPECT_EQ(c.Ruleaza("sterge_marcaje", "nu e json"), R"({"sterse":3})");
    EXPECT_TRUE(citire::DepozitMarcaje().empty());
    EXPECT_TRUE(c.EvidentiereaArataDepozitul());
    const int apeluri = c.gazda.NumarApeluri(api::IdOperatie::StergeEvidentierea);
    EXPECT_EQ(c.Ruleaza("sterge_marcaje"), R"({"sterse":0})");
    EXPECT_EQ(c.gazda.NumarApeluri(api::IdOperatie::StergeEvidentierea), apeluri + 1) << "cleared even with no marks";
}

TEST(Marcaje, LimitaDeDouaMii) {
    Casa c;
    std::vector<std::string> guiduri;
    c.gazda.DeschideModelul(teste::ModelCuPereti(2500, guiduri));
    std::string lista_arata, lista_marcheaza;
    for (const auto& guid : guiduri) {
        lista_arata += "\"" + guid + "\",";
        lista_marcheaza += ElementJson(guid) + ",";
    }
    // Each entry was written with a comma after it; the last one has to go, or the list would not
    // be valid JSON.
    lista_arata.pop_back();
    lista_marcheaza.pop_back();

    // arata: at most 2000 found; the store takes what fits below 2000 marks.
    c.Ruleaza("marcheaza", R"({"elemente":[)" + ElementJson(guiduri[2499]) + "]}");
    // The search stops at 2000 found, guiduri[0] to guiduri[1999], and the 500 left over are not
    // reported as missing. The store already holds guiduri[2499], so it has room for 1999 of them:
    // guiduri[1998] is the last to get in.
    EXPECT_EQ(c.Ruleaza("arata", R"({"elemente":[)" + lista_arata + "]}"), R"({"aratate":2000,"negasite":0,"etaj":0,"zoom":true})");
    EXPECT_EQ(citire::DepozitMarcaje().size(), 2000u);
    EXPECT_TRUE(citire::DepozitMarcaje().contains(guiduri[1998]));
    EXPECT_FALSE(citire::DepozitMarcaje().contains(guiduri[1999]));
    EXPECT_TRUE(c.EvidentiereaArataDepozitul());

    // marcheaza with a full working copy looks at no entry.
    EXPECT_EQ(c.Ruleaza("marcheaza", R"({"adauga":true,"elemente":[)" + ElementJson(casa::kAbsent) + "," + lista_marcheaza + "]}")
                  .find(R"("marcate":2000)"),
              1u);
    // Without "adauga" the count starts from zero, so this time all of the first 2000 fit,
    // guiduri[1999] included. With no level given, each is yellow.
    EXPECT_EQ(c.Ruleaza("marcheaza", R"({"elemente":[)" + lista_marcheaza + "]}"),
              R"({"marcate":2000,"rosii":0,"galbene":2000,"verzi":0,"fosforescente":0,"negasite":0})");
    EXPECT_TRUE(citire::DepozitMarcaje().contains(guiduri[1999]));
    EXPECT_TRUE(c.EvidentiereaArataDepozitul());

    // AdaugaMarcaje at 1999: one more fits; at 2000 nothing changes, yet the highlighting is repainted.
    citire::DepozitMarcaje().erase(guiduri[0]);
    // Three are offered for one free place: the first takes it and the other two are dropped
    // without an error.
    citire::AdaugaMarcaje({guiduri[2100], guiduri[2101], guiduri[2102]}, "rosu", "");
    EXPECT_EQ(citire::DepozitMarcaje().size(), 2000u);
    EXPECT_TRUE(citire::DepozitMarcaje().contains(guiduri[2100]));
    const int apeluri = c.ApeluriDeEvidentiere();
    citire::AdaugaMarcaje({guiduri[5]}, "rosu", "");
    // guiduri[5] is already in the store and red was asked for, yet it stays yellow: at the limit
    // even an existing mark is not updated.
    EXPECT_EQ(citire::DepozitMarcaje().at(guiduri[5]).culoare, 1);
    EXPECT_EQ(c.ApeluriDeEvidentiere(), apeluri + 1);
}

TEST(Marcaje, ScoateUitaSiRezuma) {
    Casa c;
    citire::AdaugaMarcaje({casa::kPereteParterV, casa::kUsaParter}, "rosu", "");
    const int apeluri = c.ApeluriDeEvidentiere();
    citire::ScoateMarcaje({casa::kPolilinie});
    EXPECT_EQ(c.ApeluriDeEvidentiere(), apeluri) << "nothing removed, nothing repainted";
    citire::ScoateMarcaje({casa::kPereteParterV});
    EXPECT_TRUE(c.EvidentiereaArataDepozitul());

    // Starts at -1, a count that cannot come out of the summary, so the 1 checked below must have
    // been written by the call.
    std::int32_t numar = -1;
    EXPECT_EQ(citire::RezumaMarcajele(numar), "[ROȘU] (fără motiv)\n");
    EXPECT_EQ(numar, 1);

    // The project changes: the store is forgotten, the host's highlighting left as it was.
    const auto evidentiere = c.gazda.Vederea().evidentiere.GetSize();
    const int inainte = c.ApeluriDeEvidentiere();
    c.gazda.ProiectNou();
    EXPECT_TRUE(citire::DepozitMarcaje().empty());
    EXPECT_EQ(c.ApeluriDeEvidentiere(), inainte);
    EXPECT_EQ(c.gazda.Vederea().evidentiere.GetSize(), evidentiere);
    // Painting the now empty store is what finally removes the highlighting left over from the old
    // project.
    citire::ReafiseazaMarcajele();
    EXPECT_EQ(c.gazda.Vederea().evidentiere.GetSize(), 0u);

    // 26 marks: 25 lines by colour, then the tail.
    std::vector<std::string> guiduri;
    for (int i = 0; i < 26; ++i) guiduri.push_back(simulata::GuidNou().InText());
    // The 25 yellow marks go in before the red one, so a red first line can come only from
    // ordering by colour, not from the order of adding.
    citire::AdaugaMarcaje({guiduri.begin() + 1, guiduri.end()}, "galben", "de verificat");
    citire::AdaugaMarcaje({guiduri[0]}, "rosu", "nu respecta");
    std::string asteptat = "[ROȘU] nu respecta\n";
    for (int i = 0; i < 24; ++i) asteptat += "[GALBEN] de verificat\n";
    // One red and 24 yellow lines make up the 25 shown; the remaining yellow mark becomes the
    // tail, while the count still covers all 26.
    EXPECT_EQ(citire::RezumaMarcajele(numar), asteptat + "... și încă 1\n");
    EXPECT_EQ(numar, 26);
}

}  // namespace

namespace {

// Item 6 of the menu shows the summary in an alert and item 7 clears the marks. The alerts pile up
// in the host's list, so each step checks both its size and its last entry.
TEST(Marcaje, MeniulArataSiStergeMarcajele) {
    teste::Casa c;
    ASSERT_EQ(c.gazda.AlegeDinMeniu(resurse::kMeniu, 6), NoError);
    ASSERT_EQ(c.gazda.Alertele().size(), 1u);
    EXPECT_EQ(c.gazda.Alertele().back().mare.InUtf8(), "Niciun marcaj");

    citire::AdaugaMarcaje({teste::casa::kUsaParter}, "galben", "de verificat");
    citire::AdaugaMarcaje({teste::casa::kPereteParterV}, "rosu", "");
    c.gazda.Vederea().evidentiere.Clear();  // the user's view lost it: the summary repaints
    ASSERT_EQ(c.gazda.AlegeDinMeniu(resurse::kMeniu, 6), NoError);
    ASSERT_EQ(c.gazda.Alertele().size(), 2u);
    EXPECT_EQ(c.gazda.Alertele().back().titlu.InUtf8(), "KERVO");
    EXPECT_EQ(c.gazda.Alertele().back().mare.InUtf8(), "2 elemente marcate");
    // The red mark comes first although it was added second, and its empty reason is shown as
    // "(fără motiv)".
    EXPECT_EQ(c.gazda.Alertele().back().mic.InUtf8(), "[ROȘU] (fără motiv)\n[GALBEN] de verificat\n");
    EXPECT_TRUE(c.EvidentiereaArataDepozitul());

    ASSERT_EQ(c.gazda.AlegeDinMeniu(resurse::kMeniu, 7), NoError);
    EXPECT_TRUE(citire::DepozitMarcaje().empty());
    EXPECT_EQ(c.gazda.Vederea().evidentiere.GetSize(), 0u);
    EXPECT_EQ(c.gazda.Alertele().size(), 2u) << "no alert after clearing";
}

}  // namespace
