// The project as IFC, as a user meets it: kervo-gazda with the real add-on and the sample house, connected to the
// fake service. The assistant takes the model as IFC into the user's folder of the service, then saves it zipped
// for a collaborator, which the user accepts in Archicad; the same again is refused, and the project's file is
// the same bytes afterwards.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>

#include "CapLaCap/Program.hpp"
#include "Comun/ContinutulFisierului.hpp"
#include "Comun/Mediu.hpp"
#include "ServiciuFals/ServiciuFals.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string CereIfc(serviciu_fals::ServiciuFals& fals, const std::string& fel, const std::string& parametri) {
    const auto raspuns = fals.AsteaptaRaspunsul(fals.PuneComanda(fel, parametri), 60s);
    if (!raspuns) return "fara raspuns";
    return raspuns->are_rezultat ? raspuns->rezultat : "eroare: " + raspuns->eroare;
}

std::string Octetii(const fs::path& cale) {
    return teste::ContinutulFisierului(cale);
}

constexpr char kExportZip[] =
    R"({"operatii":[{"tip":"setare","sectiune":"export_ifc","actiune":"exporta","format":"ifczip"}]})";

TEST(CapLaCapIfc, PentruServiciuSiPentruColaborator) {
    serviciu_fals::ServiciuFals fals;
    const fs::path dosar = teste::DosarNou("ifc");
    const fs::path casa = dosar / "casa";
    fs::create_directories(casa / "tmp");
    fs::create_directories(casa / "Documents");
    // The user accepts the export in Archicad's dialog; once the refusals are answered, the project is saved.
    std::ofstream(dosar / "ifc.scenariu") << "raspuns 2\n"
                                             "asteapta-jurnal comanda modifica: eroare 60\n"
                                             "asteapta-jurnal comanda modifica: eroare 60\n"
                                             "salveaza " + (dosar / "dupa.pln").string() + "\n"
                                             "iesire\n";
    auto program = std::async(std::launch::async, [&] {
        return teste::RuleazaProgramul(
            {KERVO_GAZDA, "--addon", KERVO_APX, "--proiect", KERVO_PROIECTE "/casa.pln", "--scenariu",
             (dosar / "ifc.scenariu").string()},
            {},
            {"HOME=" + casa.string(), "XDG_DATA_HOME=" + (casa / ".local/share").string(),
             "XDG_CONFIG_HOME=" + (casa / ".config").string(), "TMPDIR=" + (casa / "tmp").string(),
             "KERVO_SERVER=" + fals.Adresa(), "KERVO_CHEIE_PROBA=" + fals.Cheia(), "DBUS_SESSION_BUS_ADDRESS",
             "DISPLAY", "KERVO_PALETA_AUTO", "KERVO_PORTAL"});
    });
    ASSERT_TRUE(fals.AsteaptaCererile("/archicad/asteapta", 1, 60s));

    const std::string trimis = CereIfc(fals, "export_ifc", "{}");
    EXPECT_EQ(trimis.rfind(R"({"trimise":[{"nume":"casa.ifc",)", 0), 0u) << trimis;
    const auto incarcari = fals.Incarcarile();
    ASSERT_EQ(incarcari.size(), 1u);
    EXPECT_TRUE(incarcari[0].continut.starts_with("ISO-10303-21;"));
    EXPECT_NE(incarcari[0].continut.find("General Translator"), std::string::npos);

    const std::string setari = CereIfc(fals, "setari", R"({"sectiuni":["export_ifc"]})");
    EXPECT_NE(setari.find(R"("traducator_implicit":"Design Transfer View")"), std::string::npos) << setari;

    const std::string exportat = CereIfc(fals, "modifica", kExportZip);
    const fs::path zip = casa / "Documents" / "Kervo-ai" / "Pentru colaboratori" / "casa.ifczip";
    EXPECT_NE(exportat.find(R"("facute":1)"), std::string::npos) << exportat;
    EXPECT_NE(exportat.find(R"("atentie":"IFC-ul e „)"), std::string::npos) << exportat;
    EXPECT_EQ(Octetii(zip).substr(0, 4), "PK\x03\x04");
    const std::string din_nou = CereIfc(fals, "modifica", kExportZip);
    EXPECT_TRUE(din_nou.starts_with("eroare: operatia 1: există deja „")) << din_nou;
    EXPECT_TRUE(din_nou.ends_with("”: alt `nume` sau `suprascrie`: true (cu acordul omului); nu s-a modificat nimic"));
    EXPECT_EQ(CereIfc(fals, "modifica",
                      R"({"operatii":[{"tip":"setare","sectiune":"export_ifc","actiune":"exporta","format":"IFC"}]})"),
              "eroare: operatia 1: `format` e ifc sau ifczip (același IFC, comprimat); nu s-a modificat nimic");

    const auto rulare = program.get();
    EXPECT_EQ(rulare.cod, 0) << rulare.iesire;
    // The export folder (in the add-on's private temporary folder) is empty after the upload.
    int dosare_ifc = 0;
    for (const auto& intrare : fs::recursive_directory_iterator(casa / "tmp"))
        if (intrare.path().filename() == "KERVO-ifc") {
            ++dosare_ifc;
            EXPECT_TRUE(fs::is_empty(intrare.path()));
        }
    EXPECT_EQ(dosare_ifc, 1);
    EXPECT_EQ(Octetii(dosar / "dupa.pln"), Octetii(KERVO_PROIECTE "/casa.pln"));
}

}  // namespace
