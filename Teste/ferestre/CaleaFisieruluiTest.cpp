// The project file that "deschide" and "importa" name.
#include <gtest/gtest.h>

#include "json/Eroare.hpp"
#include "json/Parametri.hpp"
#include "ferestre/CaleaFisierului.hpp"

namespace {

// Parses in the lenient mode and returns the path, or lets the exception from CitesteCalea through
// to the test.
std::string Calea(const char* parametri) {
    return ferestre::CitesteCalea(comenzi::Parametri(parametri, comenzi::Citire::Ingaduitoare));
}

TEST(CaleaFisierului, CaleaLipsaGoalaSauDeAltFel) {
    for (const char* text : {R"({})", R"({"cale":""})", R"({"cale":5})", R"({"cale":null})"}) {
        try {
            Calea(text);
            // Reached only if no exception was thrown, so a shape that is wrongly accepted cannot
            // pass unnoticed.
            ADD_FAILURE() << text;
        } catch (const comenzi::Eroare& e) {
            EXPECT_STREQ(e.what(), "lipseste fisierul") << text;
        }
    }
    EXPECT_EQ(Calea(R"({"cale":"C:\\Proiecte\\Casă.pln"})"), "C:\\Proiecte\\Casă.pln");
}

// The extension is whatever follows the last dot of the whole path, in lower case. A dot in a
// folder name therefore counts when the file has none: "C:\dosar.vechi\fisier" gives
// "vechi\fisier". The name starts after the last separator of either kind, keeps its letter case,
// and is empty when the path ends in a separator.
TEST(CaleaFisierului, ExtensiaSiNumeleFisierului) {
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
    for (const auto& caz : cazuri) {
        EXPECT_EQ(ferestre::ExtensiaFisierului(caz.cale), caz.extensie) << caz.cale;
        EXPECT_EQ(ferestre::NumeleFisierului(caz.cale), caz.nume) << caz.cale;
    }
}

// One file named with either separator is the same file: the file search names it with the system's own, the
// open project's location with '\\'. Letter case counts as the system counts it.
TEST(CaleaFisierului, AceeasiCaleCaSistemul) {
    EXPECT_TRUE(ferestre::AceeasiCale("/acasa/Proiecte/casa.pln", "\\acasa\\Proiecte\\casa.pln"));
    EXPECT_TRUE(ferestre::AceeasiCale("C:/a.pln", "C:\\a.pln"));
    // A bare file name is not completed with a folder, so it never equals a full path that ends in
    // it.
    EXPECT_FALSE(ferestre::AceeasiCale("a.pln", "C:\\a.pln"));
    EXPECT_FALSE(ferestre::AceeasiCale("C:\\a.pln", "C:\\b.pln"));
#ifdef _WIN32
    // On Windows letter case is ignored, also for letters outside ASCII such as Ș and Ă.
    EXPECT_TRUE(ferestre::AceeasiCale("C:\\Proiecte\\CASA.pln", "c:\\proiecte\\casa.PLN"));
    EXPECT_TRUE(ferestre::AceeasiCale("C:\\ȘCOALĂ.pln", "c:\\școală.pln"));
#else
    // On the other systems, paths that differ only in letter case name different files.
    EXPECT_FALSE(ferestre::AceeasiCale("/acasa/CASA.pln", "/acasa/casa.pln"));
#endif
}

}  // namespace
