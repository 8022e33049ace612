// The file and folder functions' rules of the POSIX backend: paths made native, a rewrite that fails
// half-way, links, the XDG folders and the private temporary folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "Comun/VariabileDeMediu.hpp"
#include "Comun/CaleLata.hpp"
#include "Comun/Mediu.hpp"
#include "platforma/Cai.hpp"
#include "platforma/Dosare.hpp"
#include "platforma/Fisiere.hpp"

namespace {

using namespace platforma;
using teste::ContinutulFisierului;
using teste::Lat;
using teste::NumeleDinDosar;
namespace fs = std::filesystem;

TEST(FisierePosix, RescriereaEsuataLasaFisierulVechiIntreg) {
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
    EXPECT_EQ(ContinutulFisierului(cale), "continutul vechi");
    EXPECT_EQ(NumeleDinDosar(dosar), std::set<fs::path>{"folosit.json"}) << "no temporary file remains";
}

TEST(FisierePosix, CitireaObisnuitaNuUrmeazaLegaturiSiNuAsteapta) {
    const auto dosar = teste::DosarNou("citire-obisnuita-posix");
    const auto fisier = dosar / "bun.kervo";
    ASSERT_TRUE(ScrieFisier(Lat(fisier), "{}"));
    fs::create_symlink(fisier, dosar / "legatura.kervo");
    fs::create_symlink("/dev/zero", dosar / "zero.kervo");
    ASSERT_EQ(::mkfifo((dosar / "conducta.kervo").c_str(), 0600), 0);
    // A pipe nobody writes to would hold the read for good; a folder and the devices are no file either.
    for (const fs::path& cale : {dosar / "legatura.kervo", dosar / "zero.kervo", dosar / "conducta.kervo", dosar,
                                 fs::path("/dev/null")}) {
        SCOPED_TRACE(cale.string());
        std::string octeti = "vechi";
        EXPECT_EQ(CitesteFisierObisnuit(Lat(cale), 100, octeti), FisierObisnuit::NuEObisnuit);
        EXPECT_TRUE(octeti.empty());
        EXPECT_EQ(VerificaFisierObisnuit(Lat(cale), 100), FisierObisnuit::NuEObisnuit);
    }
    EXPECT_EQ(VerificaFisierObisnuit(Lat(fisier), 2), FisierObisnuit::Bun);
    EXPECT_EQ(VerificaFisierObisnuit(Lat(fisier), 1), FisierObisnuit::PreaMare);
    EXPECT_EQ(VerificaFisierObisnuit(Lat(dosar / "lipsa"), 1), FisierObisnuit::Lipseste);
    // A file whose size reads 0 yet holds more: the bound holds for the bytes read.
    std::string octeti;
    EXPECT_EQ(CitesteFisierObisnuit(u"/proc/self/maps", 10, octeti), FisierObisnuit::PreaMare);
    EXPECT_TRUE(octeti.empty());
    EXPECT_EQ(CitesteFisierObisnuit(u"/proc/self/maps", 1 << 20, octeti), FisierObisnuit::Bun);
    EXPECT_GT(octeti.size(), 10u);
}

TEST(FisierePosix, CaleaCompletaRezolvaPunctele) {
    EXPECT_EQ(AflaCaleaCompleta(u"/a/b/../c/./d"), u"/a/c/d");
    EXPECT_EQ(AflaCaleaCompleta(u"\\a\\..\\..\\b"), u"/b");
    EXPECT_EQ(AflaCaleaCompleta(u"/a/b/"), u"/a/b/");
    EXPECT_EQ(AflaCaleaCompleta(Lat(fs::current_path() / "x")), Lat(fs::current_path() / "x"));
    EXPECT_EQ(AflaCaleaCompleta(u"relativ"), Lat(fs::current_path() / "relativ"));
    EXPECT_EQ(AflaCaleaCompleta(u"/" + TextLat(1100, u'a')), u"");
    EXPECT_EQ(AflaCaleaCompleta(u""), u"");
}

TEST(DosarePosix, AscunseSiLegaturi) {
    const auto dosar = teste::DosarNou("enumera");
    fs::create_directory(dosar / ".ascuns");
    fs::create_directory_symlink(dosar / ".ascuns", dosar / "legatura");
    std::vector<Intrare> intrari;
    EnumeraDosarul(Lat(dosar), [&](const Intrare& i) { return intrari.push_back(i), true; });
    ASSERT_EQ(intrari.size(), 2u);
    for (const auto& i : intrari) {
        if (i.nume == u".ascuns") {
            EXPECT_TRUE(i.dosar && i.ascuns_sau_sistem && !i.reparse);
        }
        if (i.nume == u"legatura") {
            EXPECT_TRUE(i.dosar && i.reparse);
        }
    }
}

TEST(DosarePosix, DosareleXdg) {
    const auto casa = teste::DosarulDeTest() / "casa";
    EXPECT_EQ(AflaDosarSpecial(1), Lat(casa / "Documents"));
    EXPECT_EQ(AflaDosarSpecial(4), Lat(casa / ".local/share"));
    EXPECT_TRUE(EsteDosar(AflaDosarSpecial(4))) << "created when missing";

    fs::create_directories(casa / ".config");
    std::ofstream(casa / ".config/user-dirs.dirs") << "# comentariu\nXDG_DOCUMENTS_DIR=\"$HOME/Documente\"\n";
    EXPECT_EQ(AflaDosarSpecial(1), Lat(casa / "Documente"));
    fs::remove(casa / ".config/user-dirs.dirs");

    teste::VariabileDeMediu mediu;
    mediu.Pune("OneDrive", "/nor/OneDrive");
    EXPECT_EQ(AflaDosarSpecial(3), u"/nor/OneDrive");
    mediu.Pune("OneDrive", std::string(2047, 'o'));
    EXPECT_EQ(AflaDosarSpecial(3), u"");
    mediu.Pune("OneDrive", std::nullopt);
    EXPECT_EQ(AflaDosarSpecial(3), u"");
}

TEST(DosarePosix, TemporarulEPrivatUtilizatorului) {
    const auto baza = teste::DosarNou("tmp");
    teste::VariabileDeMediu mediu;
    mediu.Pune("TMPDIR", baza.string() + "//");
    const TextLat temporar = AflaDosarSpecial(5);
    ASSERT_FALSE(temporar.empty());
    EXPECT_FALSE(EsteSeparator(temporar.back()));
    EXPECT_NE(temporar, Lat(baza));
    struct stat s {};
    ASSERT_EQ(::stat(Utf8DinUtf16(temporar).c_str(), &s), 0);
    EXPECT_EQ(s.st_mode & 0777, 0700u);
    EXPECT_EQ(s.st_uid, ::geteuid());
    // "." and ".." steps in the variable do not come into the folder's path, which is the same folder.
    mediu.Pune("TMPDIR", baza.string() + "/./alt/..//");
    EXPECT_EQ(AflaDosarSpecial(5), temporar);

    // Someone else's link in its place is refused rather than followed.
    const auto alta_baza = teste::DosarNou("tmp-capcana");
    fs::create_directory_symlink(baza, alta_baza / ("kervo-" + std::to_string(::geteuid())));
    mediu.Pune("TMPDIR", alta_baza.string());
    EXPECT_EQ(AflaDosarSpecial(5), u"");
}

// The drive C: of a Windows path is the folder KERVO_DISC_C names, the host maker's folder in either spelling;
// without it, and on another drive, a path stays as it is.
TEST(DosarePosix, DisculCEDosarulDinMediu) {
    const auto disc = teste::DosarNou("disc-c");
    fs::create_directories(disc / "Program Files" / "GRAPHISOFT" / "Archicad 28" / "Library");
    std::ofstream(disc / "Program Files" / "GRAPHISOFT" / "Archicad 28" / "Library" / "Scaun.gsm") << "x";
    const auto Nume = [](const TextLat& dosar) {
        std::vector<std::string> nume;
        EnumeraDosarul(dosar, [&](const Intrare& intrare) { return nume.push_back(Utf8DinUtf16(intrare.nume)), true; });
        return nume;
    };
    teste::VariabileDeMediu mediu;
    mediu.Pune("KERVO_DISC_C", disc.string());
    for (const char16_t* cale : {u"C:\\Program Files\\Graphisoft\\Archicad 28\\Library",
                                 u"c:/PROGRAM FILES/GRAPHISOFT/Archicad 28/Library/"})
        EXPECT_EQ(Nume(cale), std::vector<std::string>{"Scaun.gsm"}) << Utf8DinUtf16(cale);
    EXPECT_TRUE(EsteDosar(u"C:\\Program Files\\GRAPHISOFT"));
    EXPECT_FALSE(Exista(u"D:\\Program Files\\GRAPHISOFT"));
    mediu.Pune("KERVO_DISC_C", std::nullopt);
    EXPECT_FALSE(EsteDosar(u"C:\\Program Files\\GRAPHISOFT"));
}

TEST(DosarePosix, CaleaAddOnuluiSiAProgramului) {
    const auto cale = AflaCaleaAddOnului();
    EXPECT_TRUE(EsteFisier(cale)) << Utf8DinUtf16(cale);
    EXPECT_TRUE(EsteDosar(AflaDosarulArchicad()));
    EXPECT_EQ(ListeazaDosareleArchicad().size(), 2u);
}

}  // namespace
