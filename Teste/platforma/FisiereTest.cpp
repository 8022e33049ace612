// The file and folder functions where both systems behave alike; each backend's own rules are tested in
// posix/ and windows/ beside this file.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <vector>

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

TEST(Fisiere, ScrieSiCitesteIntreg) {
    const auto dosar = teste::DosarNou("scrie");
    ASSERT_TRUE(CreeazaDosar(UnesteCai(Lat(dosar), u"sub")));
    // Separators of both kinds reach the right file.
    const TextLat cale = Lat(dosar) + u"/sub\\plan ș.pln";
    std::string mare(200000, '\0');
    // As 7 is odd, the low byte of i * 7 runs through all 256 values, NUL and line endings
    // included. A write that stops at a NUL or translates line ends would change the content or
    // the size.
    for (std::size_t i = 0; i < mare.size(); ++i) mare[i] = static_cast<char>(i * 7);
    ASSERT_TRUE(ScrieFisier(cale, mare));
    // The old text must be replaced, not appended to, for the comparison with mare to hold.
    std::string citit = "de sters";
    ASSERT_TRUE(CitesteFisier(cale, citit));
    EXPECT_EQ(citit, mare);
    EXPECT_EQ(AflaMarimeaFisierului(cale), mare.size());

    ASSERT_TRUE(ScrieFisier(cale, ""));
    ASSERT_TRUE(CitesteFisier(cale, citit));
    EXPECT_TRUE(citit.empty());
    EXPECT_TRUE(EsteFisier(cale));
    EXPECT_EQ(NumeleDinDosar(dosar / "sub"), std::set<fs::path>{fs::path(u"plan ș.pln")})
        << "no temporary file remains";
}

TEST(Fisiere, CitireaEsuataNuDaJumatateDeFisier) {
    const auto dosar = teste::DosarNou("citire");
    // The buffer starts filled because a failed read must also empty it; a caller then cannot take
    // the bytes of an earlier read for this file's.
    std::string octeti = "vechi";
    EXPECT_FALSE(CitesteFisier(Lat(dosar / "lipsa"), octeti));
    EXPECT_TRUE(octeti.empty());
    octeti = "vechi";
    EXPECT_FALSE(CitesteFisier(Lat(dosar), octeti)) << "a folder is no file";
    EXPECT_TRUE(octeti.empty());
}

TEST(Fisiere, CitireaObisnuitaSeOpresteLaMaxim) {
    const auto dosar = teste::DosarNou("citire-obisnuita");
    const TextLat cale = Lat(dosar / "zece");
    ASSERT_TRUE(ScrieFisier(cale, "0123456789"));
    std::string octeti = "vechi";
    // The limit is inclusive: the ten bytes fit a maximum of 10, while a maximum of 9 gives
    // PreaMare and an emptied buffer, not the first nine bytes.
    EXPECT_EQ(CitesteFisierObisnuit(cale, 10, octeti), FisierObisnuit::Bun);
    EXPECT_EQ(octeti, "0123456789");
    EXPECT_EQ(CitesteFisierObisnuit(cale, 9, octeti), FisierObisnuit::PreaMare);
    EXPECT_TRUE(octeti.empty());
    EXPECT_EQ(CitesteFisierObisnuit(Lat(dosar / "lipsa"), 10, octeti), FisierObisnuit::Lipseste);
}

TEST(Fisiere, MutaInlocuiesteDoarLaCerere) {
    const auto dosar = teste::DosarNou("muta");
    const auto a = Lat(dosar / "a"), b = Lat(dosar / "b");
    ASSERT_TRUE(ScrieFisier(a, "A"));
    ASSERT_TRUE(ScrieFisier(b, "B"));
    // The refused move must leave both files in place, since the next one takes the same source
    // and replaces the same target.
    EXPECT_FALSE(MutaFisier(a, b, false));
    EXPECT_EQ(ContinutulFisierului(dosar / "b"), "B");
    EXPECT_TRUE(MutaFisier(a, b, true));
    EXPECT_EQ(ContinutulFisierului(dosar / "b"), "A");
    EXPECT_FALSE(Exista(a));
    // The name a was freed by the move before, so this one succeeds without leave to replace.
    EXPECT_TRUE(MutaFisier(b, a, false));
    EXPECT_FALSE(MutaFisier(b, a, true)) << "the source is gone";
    EXPECT_TRUE(StergeFisier(a));
    // Deleting what is no longer there reports false, so true means that this very call removed
    // the file.
    EXPECT_FALSE(StergeFisier(a));
}

TEST(Fisiere, DosareSiExistenta) {
    const auto dosar = teste::DosarNou("dosare");
    const auto fisier = Lat(dosar / "f.txt");
    ASSERT_TRUE(ScrieFisier(fisier, "x"));
    EXPECT_TRUE(CreeazaDosar(fisier)) << "an existing file counts as there";
    EXPECT_TRUE(CreeazaDosar(Lat(dosar)));
    // Two levels are missing here and only one may be made per call; callers build a deeper path
    // from the top down.
    EXPECT_FALSE(CreeazaDosar(Lat(dosar / "lipsa" / "sub"))) << "the parent must exist";
    EXPECT_TRUE(EsteDosar(Lat(dosar)));
    EXPECT_FALSE(EsteFisier(Lat(dosar)));
    EXPECT_TRUE(EsteFisier(fisier));
    EXPECT_FALSE(EsteDosar(fisier));
    EXPECT_FALSE(Exista(Lat(dosar / "lipsa")));
    // A missing file gives the same 0 as an empty one, so the size alone does not tell whether a
    // file exists.
    EXPECT_EQ(AflaMarimeaFisierului(Lat(dosar / "lipsa")), 0u);
}

// Where a path really leads: the folder itself, its steps ".." resolved, a link to it followed; none for a path
// that does not exist.
TEST(Fisiere, CaleaRealaUrmeazaLegaturile) {
    // The test folder may itself lie behind a link. Without canonical the expected paths would
    // keep that link while AflaCaleaReala resolves it, and the comparisons would fail.
    const auto dosar = fs::canonical(teste::DosarNou("reala"));
    fs::create_directories(dosar / "tinta" / "sub");
    const TextLat tinta = Lat(dosar / "tinta");
    EXPECT_EQ(AflaCaleaReala(tinta), tinta);
    EXPECT_EQ(AflaCaleaReala(Lat(dosar / "tinta" / "sub" / "..")), tinta);
    EXPECT_EQ(AflaCaleaReala(Lat(dosar / "lipsa")), TextLat());
    // With an error code the call does not throw where links are not allowed. The test is then
    // skipped from here on, but the checks above have already run.
    std::error_code eroare;
    fs::create_directory_symlink(dosar / "tinta", dosar / "legat", eroare);
    if (eroare) GTEST_SKIP() << "this system makes no links for the tests: " << eroare.message();
    EXPECT_EQ(AflaCaleaReala(Lat(dosar / "legat")), tinta);
    EXPECT_EQ(AflaCaleaReala(Lat(dosar / "legat" / "sub")), Lat(dosar / "tinta" / "sub"));
}

TEST(Dosare, EnumeraUnNivel) {
    const auto dosar = teste::DosarNou("enumera");
    int vizite = 0;
    // The comma expression counts the visit and then returns true, which asks for the next entry.
    EXPECT_FALSE(EnumeraDosarul(Lat(dosar / "lipsa"), [&](const Intrare&) { return ++vizite, true; }));
    EXPECT_EQ(vizite, 0);

    ASSERT_TRUE(ScrieFisier(Lat(dosar / "plan.pln"), "12345"));
    std::vector<Intrare> intrari;
    EXPECT_TRUE(EnumeraDosarul(Lat(dosar), [&](const Intrare& i) { return intrari.push_back(i), true; }));
    ASSERT_EQ(intrari.size(), 1u);
    EXPECT_EQ(intrari[0].nume, u"plan.pln");
    EXPECT_FALSE(intrari[0].dosar);
    EXPECT_EQ(intrari[0].marime, 5u);
    // Only a lower bound can be checked, as the time depends on the run; a field left at zero
    // would fail.
    EXPECT_GT(intrari[0].modificat_unix, 1700000000);

    ASSERT_TRUE(ScrieFisier(Lat(dosar / "al_doilea.pln"), ""));
    vizite = 0;
    // The folder now holds two files, so a walk that ignored the visitor's false would count 2.
    EnumeraDosarul(Lat(dosar), [&](const Intrare&) { return ++vizite, false; });
    EXPECT_EQ(vizite, 1) << "the visitor stops the walk";
}

TEST(Dosare, FelurileNecunoscuteSiTemporarul) {
    // Numbers above and below the known kinds give an empty text, which a caller has to check
    // before building a path on it.
    EXPECT_EQ(AflaDosarSpecial(9), u"");
    EXPECT_EQ(AflaDosarSpecial(-1), u"");
    const TextLat temporar = AflaDosarSpecial(5);
    ASSERT_FALSE(temporar.empty());
    // The folder comes without a separator at its end, so a caller adds one when joining a name to
    // it.
    EXPECT_FALSE(EsteSeparator(temporar.back()));
    EXPECT_TRUE(EsteDosar(temporar));
}

}  // namespace
