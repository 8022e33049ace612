// What the template commands share: the new project's name in its folder, the template's safe name, the size
// as the user reads it and the replies.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "Comun/CeasFals.hpp"
#include "Comun/VariabileDeMediu.hpp"
#include "fisiere/Sabloane.hpp"
#include "platforma/Cai.hpp"
#include "platforma/Timp.hpp"

namespace {

namespace fs = std::filesystem;

TEST(Sabloane, NumeleProiectuluiNouCuSufixPentruNumeleLuate) {
    teste::CeasFals ceas;
    const auto clipa = std::chrono::system_clock::time_point(std::chrono::seconds(1772719620));
    ceas.SeteazaPerete(clipa);
    std::string data = platforma::FormateazaTimpul(1772719620, false);
    std::replace(data.begin(), data.end(), ':', '-');
    ASSERT_EQ(data.size(), 16u);

    const fs::path dosar = fs::temp_directory_path() / "kervo-proiecte-noi-nume";
    fs::remove_all(dosar);
    fs::create_directories(dosar);
    const platforma::TextLat lat = platforma::Utf16DinUtf8(dosar.string());
    const auto Nume = [&](const platforma::TextLat& sablon) {
        return platforma::Utf8DinUtf16(platforma::AflaNumeleFisierului(fisiere::NumeleProiectuluiNou(lat, sablon)));
    };
    const std::string baza = "Birou - proiect nou " + data;
    EXPECT_EQ(Nume(u"Birou.tpl"), baza + ".pln");
    EXPECT_EQ(Nume(u"Birou.TPL"), baza + ".pln");
    EXPECT_EQ(Nume(u"Sablon Kervo-ai"), "Sablon Kervo-ai - proiect nou " + data + ".pln");
    std::ofstream(dosar / (baza + ".pln")) << "x";
    EXPECT_EQ(Nume(u"Birou.tpl"), baza + " (2).pln");
    for (int n = 2; n <= 98; ++n) std::ofstream(dosar / (baza + " (" + std::to_string(n) + ").pln")) << "x";
    EXPECT_EQ(Nume(u"Birou.tpl"), baza + " (99).pln");
    std::ofstream(dosar / (baza + " (99).pln")) << "x";
    EXPECT_EQ(Nume(u"Birou.tpl"), baza + " (99).pln");  // taken: the move that follows fails
    fs::remove_all(dosar);
}

TEST(Sabloane, DosarulProiectelorNoiInDocumente) {
    teste::VariabileDeMediu mediu;
    const fs::path casa = fs::temp_directory_path() / "kervo-casa-proiecte-noi";
    fs::remove_all(casa);
    fs::create_directories(casa / "Documents");
    mediu.Pune("HOME", casa.string());
    mediu.Pune("XDG_CONFIG_HOME", (casa / ".config").string());
    EXPECT_EQ(platforma::Utf8DinUtf16(fisiere::PregatesteDosarulProiectelorNoi()),
              (casa / "Documents").string() + "\\Kervo-ai\\Proiecte noi");
    EXPECT_TRUE(fs::is_directory(casa / "Documents" / "Kervo-ai" / "Proiecte noi"));
    // Without a Documents folder to make it in, there is none.
    fs::remove_all(casa / "Documents");
    EXPECT_EQ(fisiere::PregatesteDosarulProiectelorNoi(), u"");
    fs::remove_all(casa);
}

}  // namespace
