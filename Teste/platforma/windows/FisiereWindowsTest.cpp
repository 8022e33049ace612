// The file and folder functions against the Windows backend, with Windows paths: drive letters, both
// separators, a file held open by someone else, attributes.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "Comun/Mediu.hpp"
#include "platforma/Cai.hpp"
#include "platforma/Dosare.hpp"
#include "platforma/Fisiere.hpp"

namespace {

using namespace platforma;
namespace fs = std::filesystem;

TextLat Lat(const fs::path& cale) {
    const std::wstring text = cale.wstring();
    return TextLat(text.begin(), text.end());
}

const wchar_t* W(const TextLat& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }

std::string Continut(const fs::path& cale) {
    std::ifstream f(cale, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::set<fs::path> Nume(const fs::path& dosar) {
    std::set<fs::path> nume;
    for (const auto& intrare : fs::directory_iterator(dosar)) nume.insert(intrare.path().filename());
    return nume;
}

TEST(FisiereWindows, ScrieSiCitesteCuAmbiiSeparatori) {
    const auto dosar = teste::DosarNou("scrie");
    ASSERT_TRUE(CreeazaDosar(UnesteCai(Lat(dosar), u"sub")));
    const TextLat cale = Lat(dosar) + u"/sub\\plan ș.pln";
    std::string mare(200000, '\0');
    for (std::size_t i = 0; i < mare.size(); ++i) mare[i] = static_cast<char>(i * 7);
    ASSERT_TRUE(ScrieFisier(cale, mare));
    std::string citit = "de sters";
    ASSERT_TRUE(CitesteFisier(cale, citit));
    EXPECT_EQ(citit, mare);
    EXPECT_EQ(AflaMarimeaFisierului(cale), mare.size());
    ASSERT_TRUE(ScrieFisier(cale, ""));
    ASSERT_TRUE(CitesteFisier(cale, citit));
    EXPECT_TRUE(citit.empty());
    EXPECT_EQ(Nume(dosar / "sub"), std::set<fs::path>{fs::path(L"plan \u0219.pln")});
}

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
    EXPECT_EQ(Continut(dosar / "folosit.json"), "continutul vechi");
    EXPECT_EQ(Nume(dosar), std::set<fs::path>{"folosit.json"}) << "no temporary file remains";
}

TEST(FisiereWindows, MutaStergeSiDosare) {
    const auto dosar = teste::DosarNou("muta");
    const TextLat a = Lat(dosar / "a"), b = Lat(dosar / "b");
    std::string octeti = "ramas";
    EXPECT_FALSE(CitesteFisier(a, octeti));
    EXPECT_EQ(octeti, "");
    EXPECT_FALSE(CitesteFisier(Lat(dosar), octeti)) << "a folder is no file";
    ASSERT_TRUE(ScrieFisier(a, "A"));
    ASSERT_TRUE(ScrieFisier(b, "B"));
    EXPECT_FALSE(MutaFisier(a, b, false));
    EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS)) << "the move's own error stays";
    EXPECT_EQ(Continut(dosar / "b"), "B");
    EXPECT_TRUE(MutaFisier(a, b, true));
    EXPECT_EQ(Continut(dosar / "b"), "A");
    EXPECT_FALSE(Exista(a));
    EXPECT_TRUE(StergeFisier(b));
    EXPECT_FALSE(StergeFisier(b));

    ASSERT_TRUE(ScrieFisier(a, "x"));
    EXPECT_TRUE(CreeazaDosar(a)) << "an existing file counts as there";
    EXPECT_FALSE(CreeazaDosar(Lat(dosar / "lipsa" / "sub"))) << "the parent must exist";
    EXPECT_TRUE(EsteDosar(Lat(dosar)));
    EXPECT_FALSE(EsteFisier(Lat(dosar)));
    EXPECT_TRUE(EsteFisier(a));
    EXPECT_EQ(AflaMarimeaFisierului(Lat(dosar / "lipsa")), 0u);
}

TEST(FisiereWindows, CaleaCompleta) {
    EXPECT_EQ(AflaCaleaCompleta(u"C:\\a\\b\\..\\c\\.\\d"), u"C:\\a\\c\\d");
    EXPECT_EQ(AflaCaleaCompleta(u"C:/a/../../b"), u"C:\\b");
    EXPECT_EQ(AflaCaleaCompleta(u"C:\\a\\b\\"), u"C:\\a\\b\\");
    EXPECT_EQ(AflaCaleaCompleta(u"relativ"), Lat(fs::current_path() / "relativ"));
    EXPECT_EQ(AflaCaleaCompleta(u"C:\\" + TextLat(1100, u'a')), u"");
    EXPECT_EQ(AflaCaleaCompleta(u""), u"");
}

TEST(DosareWindows, EnumeraUnNivelCuAtribute) {
    const auto dosar = teste::DosarNou("enumera");
    int vizite = 0;
    EXPECT_FALSE(EnumeraDosarul(Lat(dosar / "lipsa"), [&](const Intrare&) { return ++vizite, true; }));
    EXPECT_EQ(vizite, 0);

    ASSERT_TRUE(ScrieFisier(Lat(dosar / "plan.pln"), "12345"));
    std::vector<Intrare> intrari;
    EXPECT_TRUE(EnumeraDosarul(Lat(dosar), [&](const Intrare& i) { return intrari.push_back(i), true; }));
    ASSERT_EQ(intrari.size(), 1u);
    EXPECT_EQ(intrari[0].nume, u"plan.pln");
    EXPECT_FALSE(intrari[0].dosar);
    EXPECT_EQ(intrari[0].marime, 5u);
    EXPECT_GT(intrari[0].modificat_unix, 1700000000);

    const TextLat ascuns = Lat(dosar / "ascuns");
    ASSERT_TRUE(CreeazaDosar(ascuns));
    ASSERT_TRUE(::SetFileAttributesW(W(ascuns), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_DIRECTORY));
    intrari.clear();
    EnumeraDosarul(Lat(dosar) + u"\\", [&](const Intrare& i) { return intrari.push_back(i), true; });
    ASSERT_EQ(intrari.size(), 2u);
    for (const auto& i : intrari) {
        if (i.nume == u"ascuns") {
            EXPECT_TRUE(i.dosar && i.ascuns_sau_sistem && !i.reparse);
        }
    }
    vizite = 0;
    EnumeraDosarul(Lat(dosar), [&](const Intrare&) { return ++vizite, false; });
    EXPECT_EQ(vizite, 1) << "the visitor stops the walk";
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
    EXPECT_EQ(Continut(dosar / "kervo.log"), "rand 1\nrand 2\n");
}

}  // namespace
