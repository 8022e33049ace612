#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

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

TextLat Lat(const fs::path& cale) { return Utf16DinUtf8(cale.string()); }

std::string Continut(const fs::path& cale) {
    std::ifstream f(cale, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::set<std::string> Nume(const fs::path& dosar) {
    std::set<std::string> nume;
    for (const auto& intrare : fs::directory_iterator(dosar)) nume.insert(intrare.path().filename().string());
    return nume;
}

TEST(Fisiere, ScrieSiCitesteIntreg) {
    const auto dosar = teste::DosarNou("scrie");
    // Separators of both kinds reach the right file.
    const TextLat cale = UnesteCai(Lat(dosar), u"sub\\plan ș.pln");
    ASSERT_TRUE(CreeazaDosar(UnesteCai(Lat(dosar), u"sub")));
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
    EXPECT_TRUE(EsteFisier(cale));
    EXPECT_EQ(Nume(dosar / "sub"), std::set<std::string>{"plan ș.pln"});
}

TEST(Fisiere, RescriereaEsuataLasaFisierulVechiIntreg) {
    const auto dosar = teste::DosarNou("rescriere");
    const auto cale = dosar / "folosit.json";
    ASSERT_TRUE(ScrieFisier(Lat(cale), "continutul vechi"));

    // The system refuses every byte past the first 1000 of any file, so the rewrite fails half-way.
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit vechi{};
    ::getrlimit(RLIMIT_FSIZE, &vechi);
    rlimit mica = vechi;
    mica.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &mica), 0);
    const bool scris = ScrieFisier(Lat(cale), std::string(5000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &vechi);

    EXPECT_FALSE(scris);
    EXPECT_EQ(Continut(cale), "continutul vechi");
    EXPECT_EQ(Nume(dosar), std::set<std::string>{"folosit.json"}) << "no temporary file remains";
}

TEST(Fisiere, CitireaEsuataNuDaJumatateDeFisier) {
    const auto dosar = teste::DosarNou("citire");
    std::string octeti = "vechi";
    EXPECT_FALSE(CitesteFisier(Lat(dosar / "lipsa"), octeti));
    EXPECT_TRUE(octeti.empty());
    octeti = "vechi";
    // A folder opens but every read fails.
    EXPECT_FALSE(CitesteFisier(Lat(dosar), octeti));
    EXPECT_TRUE(octeti.empty());
}

TEST(Fisiere, MutaInlocuiesteDoarLaCerere) {
    const auto dosar = teste::DosarNou("muta");
    const auto a = Lat(dosar / "a"), b = Lat(dosar / "b");
    ASSERT_TRUE(ScrieFisier(a, "A"));
    ASSERT_TRUE(ScrieFisier(b, "B"));
    EXPECT_FALSE(MutaFisier(a, b, false));
    EXPECT_EQ(Continut(dosar / "b"), "B");
    EXPECT_TRUE(MutaFisier(a, b, true));
    EXPECT_EQ(Continut(dosar / "b"), "A");
    EXPECT_FALSE(Exista(a));
    EXPECT_TRUE(MutaFisier(b, a, false));
    EXPECT_FALSE(MutaFisier(b, a, true)) << "the source is gone";
    EXPECT_TRUE(StergeFisier(a));
    EXPECT_FALSE(StergeFisier(a));
}

TEST(Fisiere, DosareSiExistenta) {
    const auto dosar = teste::DosarNou("dosare");
    const auto fisier = Lat(dosar / "f.txt");
    ASSERT_TRUE(ScrieFisier(fisier, "x"));
    EXPECT_TRUE(CreeazaDosar(fisier)) << "an existing file counts as there";
    EXPECT_TRUE(CreeazaDosar(Lat(dosar)));
    EXPECT_FALSE(CreeazaDosar(Lat(dosar / "lipsa" / "sub"))) << "the parent must exist";
    EXPECT_TRUE(EsteDosar(Lat(dosar)));
    EXPECT_FALSE(EsteFisier(Lat(dosar)));
    EXPECT_TRUE(EsteFisier(fisier));
    EXPECT_FALSE(EsteDosar(fisier));
    EXPECT_FALSE(Exista(Lat(dosar / "lipsa")));
    EXPECT_EQ(AflaMarimeaFisierului(Lat(dosar / "lipsa")), 0u);
}

TEST(Fisiere, CaleaCompletaRezolvaPunctele) {
    EXPECT_EQ(AflaCaleaCompleta(u"/a/b/../c/./d"), u"/a/c/d");
    EXPECT_EQ(AflaCaleaCompleta(u"\\a\\..\\..\\b"), u"/b");
    EXPECT_EQ(AflaCaleaCompleta(u"/a/b/"), u"/a/b/");
    EXPECT_EQ(AflaCaleaCompleta(Lat(fs::current_path() / "x")), Lat(fs::current_path() / "x"));
    EXPECT_EQ(AflaCaleaCompleta(u"relativ"), Lat(fs::current_path() / "relativ"));
    EXPECT_EQ(AflaCaleaCompleta(u"/" + TextLat(1100, u'a')), u"");
    EXPECT_EQ(AflaCaleaCompleta(u""), u"");
}

TEST(Dosare, EnumeraUnNivel) {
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

    fs::create_directory(dosar / ".ascuns");
    fs::create_directory_symlink(dosar / ".ascuns", dosar / "legatura");
    intrari.clear();
    EnumeraDosarul(Lat(dosar), [&](const Intrare& i) { return intrari.push_back(i), true; });
    ASSERT_EQ(intrari.size(), 3u);
    for (const auto& i : intrari) {
        if (i.nume == u".ascuns") {
            EXPECT_TRUE(i.dosar && i.ascuns_sau_sistem && !i.reparse);
        }
        if (i.nume == u"legatura") {
            EXPECT_TRUE(i.dosar && i.reparse);
        }
    }
    vizite = 0;
    EnumeraDosarul(Lat(dosar), [&](const Intrare&) { return ++vizite, false; });
    EXPECT_EQ(vizite, 1) << "the visitor stops the walk";
}

TEST(Dosare, DosareSpeciale) {
    const auto casa = teste::DosarulDeTest() / "casa";
    EXPECT_EQ(AflaDosarSpecial(9), u"");
    EXPECT_EQ(AflaDosarSpecial(-1), u"");
    EXPECT_EQ(AflaDosarSpecial(1), Lat(casa / "Documents"));
    EXPECT_EQ(AflaDosarSpecial(4), Lat(casa / ".local/share"));
    EXPECT_TRUE(EsteDosar(AflaDosarSpecial(4))) << "created when missing";

    fs::create_directories(casa / ".config");
    std::ofstream(casa / ".config/user-dirs.dirs") << "# comentariu\nXDG_DOCUMENTS_DIR=\"$HOME/Documente\"\n";
    EXPECT_EQ(AflaDosarSpecial(1), Lat(casa / "Documente"));
    fs::remove(casa / ".config/user-dirs.dirs");

    ::setenv("OneDrive", "/nor/OneDrive", 1);
    EXPECT_EQ(AflaDosarSpecial(3), u"/nor/OneDrive");
    ::setenv("OneDrive", std::string(2047, 'o').c_str(), 1);
    EXPECT_EQ(AflaDosarSpecial(3), u"");
    ::unsetenv("OneDrive");
    EXPECT_EQ(AflaDosarSpecial(3), u"");
}

TEST(Dosare, TemporarulEPrivatUtilizatorului) {
    const auto baza = teste::DosarNou("tmp");
    ::setenv("TMPDIR", (baza.string() + "//").c_str(), 1);
    const TextLat temporar = AflaDosarSpecial(5);
    ASSERT_FALSE(temporar.empty());
    EXPECT_FALSE(EsteSeparator(temporar.back()));
    EXPECT_NE(temporar, Lat(baza));
    struct stat s {};
    ASSERT_EQ(::stat(Utf8DinUtf16(temporar).c_str(), &s), 0);
    EXPECT_EQ(s.st_mode & 0777, 0700u);
    EXPECT_EQ(s.st_uid, ::geteuid());

    // Someone else's link in its place is refused rather than followed.
    const auto alta_baza = teste::DosarNou("tmp-capcana");
    fs::create_directory_symlink(baza, alta_baza / ("kervo-" + std::to_string(::geteuid())));
    ::setenv("TMPDIR", alta_baza.c_str(), 1);
    EXPECT_EQ(AflaDosarSpecial(5), u"");
    ::setenv("TMPDIR", (teste::DosarulDeTest() / "casa/tmp").c_str(), 1);
}

TEST(Dosare, CaleaAddOnuluiSiAProgramului) {
    const auto cale = AflaCaleaAddOnului();
    EXPECT_TRUE(EsteFisier(cale)) << Utf8DinUtf16(cale);
    EXPECT_TRUE(EsteDosar(AflaDosarulArchicad()));
    EXPECT_EQ(ListeazaDosareleArchicad().size(), 2u);
}

}  // namespace
