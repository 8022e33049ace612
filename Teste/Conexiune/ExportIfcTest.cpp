// "export_ifc" end to end: the service asks, the host saves the model as IFC with the project's translator, the
// connection uploads the file and empties the export folder.
#include <gtest/gtest.h>

#include "Comun/Legatura/LegaturaDeProba.hpp"
#include "legatura/Transferuri.hpp"
#include "platforma/Dosare.hpp"

namespace {

using ConexiuneIfc = teste::LegaturaDeProba;

// Sums the entries over the export folders whose path ends in KERVO-ifc, so the result is also 0
// when no folder in the list matches.
int FisiereInDosarulIfc() {
    int numar = 0;
    for (const platforma::TextLat& dosar : legatura::DosareleDeExport())
        if (dosar.ends_with(u"KERVO-ifc"))
            platforma::EnumeraDosarul(dosar, [&](const platforma::Intrare&) {
                ++numar;
                return true;
            });
    return numar;
}

TEST_F(ConexiuneIfc, ModelulAjungeLaServiciuCaIfc) {
    Porneste();
    DeschideProiectul(CaleaCasei());
    ASSERT_TRUE(AsteaptaConectarea());
    // The checks below index uploads and replies by position, so they rely on the order in which
    // these three commands are queued. The first names neither translator nor file, and the
    // expected results are General Translator and casa.ifc.
    const std::string general = fals.PuneComanda("export_ifc", "{}");
    const std::string coord = fals.PuneComanda("export_ifc", R"({"traducator":"coord","nume":"coord"})");
    const std::string lipsa = fals.PuneComanda("export_ifc", R"({"traducator":"xyz"})");
    ASSERT_TRUE(Pana([&] { return fals.Raspunsurile().size() >= 3; }, std::chrono::seconds(60)));

    const auto incarcari = fals.Incarcarile();
    // Two uploads for three commands: the one with the unknown translator gets only an error
    // reply. The assertion also guards the indexing below.
    ASSERT_EQ(incarcari.size(), 2u);
    EXPECT_EQ(incarcari[0].comanda, general);
    EXPECT_EQ(incarcari[0].nume, "casa.ifc");
    EXPECT_TRUE(incarcari[0].continut.starts_with("ISO-10303-21;"));
    // The translator's name must stand ahead of the data section. Were it missing, find would give
    // npos, the largest value, and the comparison would fail.
    EXPECT_LT(incarcari[0].continut.find("General Translator"), incarcari[0].continut.find("DATA;"));
    EXPECT_EQ(incarcari[1].nume, "coord.ifc");
    EXPECT_NE(incarcari[1].continut.find("Coordination View 2.0"), std::string::npos);
    const auto raspunsuri = fals.Raspunsurile();
    // With start position 0, rfind can match only at the beginning, so this is a prefix test that
    // leaves the rest of the reply free.
    EXPECT_EQ(raspunsuri[0].rezultat.rfind(R"({"trimise":[{"nume":"casa.ifc",)", 0), 0u) << raspunsuri[0].rezultat;
    EXPECT_NE(raspunsuri[0].rezultat.find(R"("erori":[])"), std::string::npos) << raspunsuri[0].rezultat;
    EXPECT_EQ(raspunsuri[2].comanda, lipsa);
    EXPECT_EQ(raspunsuri[2].eroare,
              "nu găsesc traducătorul „xyz”; are: „General Translator”, „Coordination View 2.0”, „Reference View”, "
              "„Design Transfer View”");
    EXPECT_EQ(FisiereInDosarulIfc(), 0);
    EXPECT_EQ(gazda->BlocuriNeeliberate(), 0u);
    (void)coord;
}

// A file of exactly 50 MiB goes up; one byte more is refused and deleted, and nothing goes up.
TEST_F(ConexiuneIfc, CincizeciDeMiBSiUnOctetInPlus) {
    Porneste();
    DeschideProiectul(CaleaCasei());
    ASSERT_TRUE(AsteaptaConectarea());
    // 50 * 1024 * 1024 is 52428800, so this is one byte over. In whole MB it is still 50, which is
    // why the expected message gives the same figure twice.
    gazda->Vederea().documentare.marimea_ifc = 52428801;
    fals.PuneComanda("export_ifc", "{}");
    ASSERT_TRUE(Pana([&] { return fals.Raspunsurile().size() >= 1; }, std::chrono::seconds(60)));
    EXPECT_EQ(fals.Raspunsurile()[0].eroare,
              "IFC-ul are 50 MB, peste cei 50 MB pe care îi primește dosarul. Exportul local (secțiunea export_ifc "
              "din setări) n-are limită");
    EXPECT_TRUE(fals.Incarcarile().empty());
    EXPECT_EQ(FisiereInDosarulIfc(), 0);
    // Changed only after the first reply has arrived, so the refused export cannot pick up the
    // smaller size.
    gazda->Vederea().documentare.marimea_ifc = 52428800;
    fals.PuneComanda("export_ifc", "{}");
    ASSERT_TRUE(Pana([&] { return fals.Raspunsurile().size() >= 2; }, std::chrono::seconds(120)));
    // The list covers the whole test, so a single upload also confirms that the refused export
    // sent nothing.
    ASSERT_EQ(fals.Incarcarile().size(), 1u) << fals.Raspunsurile()[1].eroare;
    EXPECT_EQ(fals.Incarcarile()[0].continut.size(), 52428800u);
    EXPECT_EQ(FisiereInDosarulIfc(), 0);
}

}  // namespace
