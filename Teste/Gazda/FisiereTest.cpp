/*
 * Exercises the file helpers that project loading and saving rest on: completing a path, taking
 * the file name from one, and reading, writing and measuring a file. The path tests work on text
 * alone, so the files named need not exist. The writing test uses a folder of its own and goes
 * from a successful overwrite to a write that has to fail, reusing one string for the reads.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Comun/Mediu.hpp"
#include "Simulata/Fisiere.hpp"
#include "Comun/CaleLata.hpp"

namespace {

namespace fs = std::filesystem;

TEST(FisiereGazda, CaleaCompletaRezolvaPuncteleCaText) {
    const std::string curent = fs::current_path().string();
    const struct {
        std::u16string cale;
        std::string completa;
    } cazuri[] = {
        {u"/a/./b/../c.pln", "/a/c.pln"},
        {u"\\a\\b\\..\\c.pln", "/a/c.pln"},  // the host's separator is the system's here
        {u"/a//b/", "/a/b/"},                 // a final separator stays
        {u"/../..", "/"},
        {u"p.pln", curent + "/p.pln"},
        {u"x/../../p.pln", fs::path(curent).parent_path().string() + "/p.pln"},
    };
    for (const auto& caz : cazuri) {
        EXPECT_EQ(platforma::Utf8DinUtf16(simulata::CaleaCompleta(caz.cale)), caz.completa)
            << platforma::Utf8DinUtf16(caz.cale);
    }
    EXPECT_EQ(simulata::CaleaCompleta(u""), u"");
    // A slash and 1022 letters make 1023 units and give an empty result; with 1021 letters the
    // path has 1022 units and comes back whole.
    EXPECT_EQ(simulata::CaleaCompleta(u"/" + std::u16string(1022, u'a')), u"");
    EXPECT_EQ(simulata::CaleaCompleta(u"/" + std::u16string(1021, u'a')).size(), 1022u);
}

TEST(FisiereGazda, NumeleFisieruluiDupaOriceSeparator) {
    EXPECT_EQ(simulata::NumeleFisierului(u"C:\\Proiecte/casa.pln"), u"casa.pln");
    EXPECT_EQ(simulata::NumeleFisierului(u"dosar\\casa.pln"), u"casa.pln");
    EXPECT_EQ(simulata::NumeleFisierului(u"casa.pln"), u"casa.pln");
    EXPECT_EQ(simulata::NumeleFisierului(u"dosar/"), u"");
}

TEST(FisiereGazda, ScriereaInlocuiesteTotSauNimicFaraFisierTemporar) {
    const fs::path dosar = teste::DosarNou("scriere");
    const fs::path cale = dosar / "casa.pln";
    ASSERT_TRUE(simulata::ScrieFisierul(cale, "vechi"));
    ASSERT_TRUE(simulata::ScrieFisierul(cale, "nou"));
    EXPECT_EQ(teste::ContinutulFisierului(cale), "nou");
    std::string citit;
    ASSERT_TRUE(simulata::CitesteFisierul(cale, citit));
    EXPECT_EQ(citit, "nou");
    EXPECT_EQ(simulata::MarimeaFisierului(cale), 3u);

    // A folder where the file should be: the rename fails, the folder stays and no temporary file is left.
    const fs::path ocupat = dosar / "ocupat.pln";
    fs::create_directories(ocupat / "ceva");
    EXPECT_FALSE(simulata::ScrieFisierul(ocupat, "nou"));
    EXPECT_TRUE(fs::is_directory(ocupat));
    EXPECT_FALSE(simulata::CitesteFisierul(ocupat, citit));
    // The string still held "nou" from the earlier read, so this shows that a failed read empties
    // it.
    EXPECT_EQ(citit, "");
    // The iterator does not go into subfolders: the two entries are casa.pln and ocupat.pln, and a
    // leftover temporary file would make three.
    EXPECT_EQ(std::distance(fs::directory_iterator(dosar), fs::directory_iterator()), 2);
}

}  // namespace
