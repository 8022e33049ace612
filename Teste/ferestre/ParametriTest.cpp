// The readers and the yes/no reply the consent and project-file commands share.
#include <gtest/gtest.h>

#include "baza/Eroare.hpp"
#include "ferestre/Parametri.hpp"

namespace {

// A parse error is not checked here: invalid text leaves a document that is not an object.
// rapidjson documents can be moved but not copied, so the local one is moved out to the caller.
rapidjson::Document Json(const std::string& text) {
    rapidjson::Document document;
    document.Parse(text.c_str());
    return document;
}

// An absent, empty, numeric or null path must all end in the same message. ADD_FAILURE stands
// right after the call, so a reader that returns instead of throwing is reported with the text
// that got through.
TEST(Parametri, CaleaLipsaGoalaSauDeAltFel) {
    for (const char* text : {R"({})", R"({"cale":""})", R"({"cale":5})", R"({"cale":null})"}) {
        try {
            ferestre::CitesteParametrulCale(Json(text));
            ADD_FAILURE() << text;
        } catch (const comenzi::Eroare& e) {
            EXPECT_STREQ(e.what(), "lipseste fisierul") << text;
        }
    }
    EXPECT_EQ(ferestre::CitesteParametrulCale(Json(R"({"cale":"C:\\Proiecte\\Casă.pln"})")), "C:\\Proiecte\\Casă.pln");
}

TEST(Parametri, ParametriiTrebuieSaFieUnObiect) {
    rapidjson::Document document;
    // "[]" and "5" are valid JSON but not objects, so a check for parse errors alone would let
    // them through.
    for (const char* text : {"[]", "nu e json", "5", ""}) {
        EXPECT_THROW(ferestre::ParseazaParametrii(text, document), comenzi::Eroare) << text;
    }
}

TEST(Parametri, NumarulSauZero) {
    // The numbers cover a negative integer, one above the signed 32-bit range, a fraction and one
    // that only a double can hold. Nothing is converted: "3" in quotes and true both give 0, just
    // like an absent key.
    const auto document = Json(R"({"s":"3","i":-2,"mare":1e300,"u":4294967295,"b":true,"n":null,"d":2.5})");
    const struct {
        const char* cheie;
        double valoare;
    } cazuri[] = {{"s", 0.0}, {"i", -2.0}, {"mare", 1e300}, {"u", 4294967295.0},
                  {"b", 0.0}, {"n", 0.0},  {"d", 2.5},      {"lipsa", 0.0}};
    for (const auto& caz : cazuri) EXPECT_EQ(ferestre::IaNumarSauZero(document, caz.cheie), caz.valoare) << caz.cheie;
}

TEST(Parametri, ExtensiaSiNumeleFisierului) {
    const struct {
        const char* cale;
        const char* extensie;
        const char* nume;
    } cazuri[] = {
        {"C:\\Proiecte\\Casa.PLN", "pln", "Casa.PLN"},
        {"C:\\dosar.vechi\\fisier", "vechi\\fisier", "fisier"},
        {"C:\\a\\Casa.", "", "Casa."},
        {"C:\\a\\Casa", "", "Casa"},
        {"C:/a/b\\Casa.pln", "pln", "Casa.pln"},
        {"Casa.pln", "pln", "Casa.pln"},
        {"C:\\a\\", "", ""},
        {"/acasa/Ș.MoD", "mod", "Ș.MoD"},
    };
    // The extension is what follows the last dot of the whole path, in lower case, so a dot in a
    // folder name counts: "C:\dosar.vechi\fisier" gives "vechi\fisier". The name is cut after the
    // last slash of either kind, and keeps its case.
    for (const auto& caz : cazuri) {
        EXPECT_EQ(ferestre::ExtensiaFisierului(caz.cale), caz.extensie) << caz.cale;
        EXPECT_EQ(ferestre::NumeleFisierului(caz.cale), caz.nume) << caz.cale;
    }
}

TEST(Parametri, AceeasiCaleDoarFaraMajuscule) {
    EXPECT_TRUE(ferestre::AceeasiCale("C:\\Proiecte\\CASA.pln", "c:\\proiecte\\casa.PLN"));
    // Case folding has to reach letters outside ASCII, such as Ș and Ă. The two kinds of slash
    // still count as different.
    EXPECT_TRUE(ferestre::AceeasiCale("C:\\ȘCOALĂ.pln", "c:\\școală.pln"));
    EXPECT_FALSE(ferestre::AceeasiCale("C:/a.pln", "C:\\a.pln"));
    EXPECT_FALSE(ferestre::AceeasiCale("a.pln", "C:\\a.pln"));
}

TEST(Parametri, RaspunsulCuSteag) {
    EXPECT_EQ(ferestre::RaspunsCuSteag({}, false, "permis"), R"({"permis":false})");
    // The flag comes first, then the pairs in the order given.
    EXPECT_EQ(ferestre::RaspunsCuSteag({{"proiect", "Casa"}, {"nota", "era deja deschis"}}, true, "deschis"),
              R"({"deschis":true,"proiect":"Casa","nota":"era deja deschis"})");
    EXPECT_EQ(ferestre::RaspunsCuSteag({{"modul", "a\"b\\c.mod"}}, true, "importat"),
              R"({"importat":true,"modul":"a\"b\\c.mod"})");
}

}  // namespace
