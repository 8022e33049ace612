// The file and folder functions against the Windows backend, with Windows paths: drive letters, both
// separators, a file held open by someone else, attributes.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "Comun/CaleLata.hpp"
#include "Comun/Mediu.hpp"
#include "Comun/VariabileDeMediu.hpp"
#include "platforma/Cai.hpp"
#include "platforma/Dosare.hpp"
#include "platforma/Fisiere.hpp"

namespace {

using namespace platforma;
namespace fs = std::filesystem;

using teste::ContinutulFisierului;
using teste::Lat;
using teste::NumeleDinDosar;

const wchar_t* W(const TextLat& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }

TEST(FisiereWindows, RescriereaUnuiFisierTinutDeschisIlLasaIntreg) {
    const auto dosar = teste::DosarNou("rescriere");
    const TextLat cale = Lat(dosar / "folosit.json");
    ASSERT_TRUE(ScrieFisier(cale, "continutul vechi"));
    // Someone holds the file open without sharing it: the rename over it is refused.
    const HANDLE tinut =
        ::CreateFileW(W(cale), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(tinut, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(ScrieFisier(cale, std::string(5000, 'x')));
    std::string citit = "ramas";
    EXPECT_FALSE(CitesteFisier(cale, citit)) << "reading shares with readers only";
    EXPECT_EQ(citit, "");
    ::CloseHandle(tinut);
    EXPECT_EQ(ContinutulFisierului(dosar / "folosit.json"), "continutul vechi");
    EXPECT_EQ(NumeleDinDosar(dosar), std::set<fs::path>{"folosit.json"}) << "no temporary file remains";
}

TEST(FisiereWindows, MutareaRefuzataLasaEroareaSistemului) {
    const auto dosar = teste::DosarNou("muta");
    const TextLat a = Lat(dosar / "a"), b = Lat(dosar / "b");
    ASSERT_TRUE(ScrieFisier(a, "A"));
    ASSERT_TRUE(ScrieFisier(b, "B"));
    EXPECT_FALSE(MutaFisier(a, b, false));
    EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS)) << "the move's own error stays";
    EXPECT_EQ(ContinutulFisierului(dosar / "b"), "B");
}

TEST(FisiereWindows, CaleaCompleta) {
    EXPECT_EQ(AflaCaleaCompleta(u"C:\\a\\b\\..\\c\\.\\d"), u"C:\\a\\c\\d");
    EXPECT_EQ(AflaCaleaCompleta(u"C:/a/../../b"), u"C:\\b");
    EXPECT_EQ(AflaCaleaCompleta(u"C:\\a\\b\\"), u"C:\\a\\b\\");
    EXPECT_EQ(AflaCaleaCompleta(u"relativ"), Lat(fs::current_path() / "relativ"));
    EXPECT_EQ(AflaCaleaCompleta(u"C:\\" + TextLat(1100, u'a')), u"");
    EXPECT_EQ(AflaCaleaCompleta(u""), u"");
}

TEST(DosareWindows, EnumeraCuAtribute) {
    const auto dosar = teste::DosarNou("enumera");
    ASSERT_TRUE(ScrieFisier(Lat(dosar / "plan.pln"), "12345"));
    const TextLat ascuns = Lat(dosar / "ascuns");
    ASSERT_TRUE(CreeazaDosar(ascuns));
    ASSERT_TRUE(::SetFileAttributesW(W(ascuns), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_DIRECTORY));
    std::vector<Intrare> intrari;
    // A folder given with its trailing separator is walked the same.
    EnumeraDosarul(Lat(dosar) + u"\\", [&](const Intrare& i) { return intrari.push_back(i), true; });
    ASSERT_EQ(intrari.size(), 2u);
    for (const auto& i : intrari) {
        if (i.nume == u"ascuns") {
            EXPECT_TRUE(i.dosar && i.ascuns_sau_sistem && !i.reparse);
        }
    }
}

TEST(DosareWindows, DosareSpecialeSiModulul) {
    EXPECT_EQ(AflaDosarSpecial(9), u"");
    EXPECT_EQ(AflaDosarSpecial(-1), u"");
    for (const int fel : {0, 1, 2, 4}) EXPECT_TRUE(EsteDosar(AflaDosarSpecial(fel))) << fel;

    // The temporary folder as the system gives it (TMP points into the test's home), without its separator.
    const TextLat temporar = AflaDosarSpecial(5);
    ASSERT_FALSE(temporar.empty());
    EXPECT_FALSE(EsteSeparator(temporar.back()));
    EXPECT_TRUE(ComparaFaraMajuscule(temporar, Lat(teste::DosarulDeTest() / "casa" / "tmp")))
        << Utf8DinUtf16(temporar);
    {
        // "." and ".." steps in the variable do not come into the folder's path, which is the same folder.
        teste::VariabileDeMediu mediu;
        mediu.Pune("TMP", (teste::DosarulDeTest() / "casa" / "." / "alt" / ".." / "tmp").string());
        EXPECT_EQ(AflaDosarSpecial(5), temporar);
    }

    ::SetEnvironmentVariableW(L"OneDrive", L"D:\\Nor\\OneDrive");
    EXPECT_EQ(AflaDosarSpecial(3), u"D:\\Nor\\OneDrive");
    ::SetEnvironmentVariableW(L"OneDrive", nullptr);
    EXPECT_EQ(AflaDosarSpecial(3), u"");

    // Here the module is the test program itself.
    const TextLat modul = AflaCaleaAddOnului();
    EXPECT_TRUE(EsteFisier(modul)) << Utf8DinUtf16(modul);
    EXPECT_EQ(AflaExtensia(modul), u"exe");
    EXPECT_EQ(AflaDosarulArchicad(), AflaDosarulParinte(modul));
    EXPECT_EQ(ListeazaDosareleArchicad(),
              (std::vector<TextLat>{u"C:\\Program Files\\Graphisoft", u"C:\\Program Files\\GRAPHISOFT"}));
}

TEST(DosareWindows, JurnalulSeDeschideImpartit) {
    const auto dosar = teste::DosarNou("jurnal");
    const TextLat cale = Lat(dosar / "kervo.log");
    std::FILE* jurnal = DeschideJurnalul(cale);
    ASSERT_NE(jurnal, nullptr);
    std::fputs("rand 1\n", jurnal);
    std::fflush(jurnal);
    // Another reader and writer may open it meanwhile.
    std::FILE* al_doilea = DeschideJurnalul(cale);
    ASSERT_NE(al_doilea, nullptr);
    std::fputs("rand 2\n", al_doilea);
    std::fclose(al_doilea);
    std::fclose(jurnal);
    EXPECT_EQ(ContinutulFisierului(dosar / "kervo.log"), "rand 1\nrand 2\n");
}

}  // namespace
