// The exports end to end: the service asks, the host draws real files, the connection uploads them and
// empties the export folder, and the reply names what went up.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "Comun/Legatura/LegaturaDeProba.hpp"
#include "Comun/LimiteDeProba.hpp"
#include "legatura/Transferuri.hpp"
#include "platforma/Amprenta.hpp"
#include "platforma/Cai.hpp"
#include "platforma/Dosare.hpp"
#include "text/Text.hpp"

namespace {

using Conexiune = teste::LegaturaDeProba;

// pdfinfo reads the bytes as a PDF of one page.
bool EstePdf(const std::string& octeti) {
    const std::string cale = std::string(std::getenv("TMPDIR") != nullptr ? std::getenv("TMPDIR") : "/tmp") +
                             "/kervo-primit.pdf";
    std::ofstream(cale, std::ios::binary) << octeti;
    const std::string comanda = "pdfinfo '" + cale + "' 2>/dev/null | grep -q '^Pages: *1$'";
    const bool bun = std::system(comanda.c_str()) == 0;
    std::remove(cale.c_str());
    return bun;
}

int FisiereInExport() {
    int numar = 0;
    platforma::EnumeraDosarul(legatura::DosareleDeExport().at(0), [&](const platforma::Intrare&) {
        ++numar;
        return true;
    });
    return numar;
}

TEST_F(Conexiune, ExporturileAjungLaServiciuCaFisiereReale) {
    Porneste();
    DeschideProiectul(CaleaCasei());
    ASSERT_TRUE(AsteaptaConectarea());
    const std::string planse = fals.PuneComanda("ia_planse", R"({"dosar":"D-12"})");
    const std::string plan = fals.PuneComanda("plan_etaj", R"({"etaj":0})");
    const std::string foaie = fals.PuneComanda("foaie", R"({"id":"14FEA20B-BBB0-5DDC-AF93-A91AB7ABA118"})");
    const std::string trei_d = fals.PuneComanda("vedere_3d", R"({"dinspre":"NE"})");
    ASSERT_TRUE(Pana([&] { return fals.Raspunsurile().size() >= 4; }, std::chrono::seconds(60)));

    const auto incarcari = fals.Incarcarile();
    ASSERT_EQ(incarcari.size(), 8u);  // four layouts, the plan and its image, the worksheet, the 3D view
    for (const auto& incarcare : incarcari) {
        EXPECT_EQ(incarcare.cale, "/archicad/plansa");
        if (incarcare.nume.ends_with(".pdf")) {
            EXPECT_TRUE(EstePdf(incarcare.continut)) << incarcare.nume;
        } else {
            EXPECT_EQ(incarcare.continut.substr(0, 8), "\x89PNG\r\n\x1A\n") << incarcare.nume;
        }
    }
    EXPECT_EQ(incarcari[0].comanda, planse);
    EXPECT_EQ(incarcari[0].nume, "A.01 Plan parter.pdf");
    EXPECT_EQ(incarcari[5].nume, "Plan Parter (cladirea).png");
    const auto raspunsuri = fals.Raspunsurile();
    EXPECT_EQ(raspunsuri[0].comanda, planse);
    EXPECT_EQ(raspunsuri[0].rezultat.rfind(R"({"trimise":[{"nume":"A.01 Plan parter.pdf","document":1,"octeti":)", 0), 0u)
        << raspunsuri[0].rezultat;
    EXPECT_NE(raspunsuri[3].rezultat.find(R"("nume":"Vedere 3D.png")"), std::string::npos);
    EXPECT_EQ(FisiereInExport(), 0);
    // The window, the story and the camera are the user's again.
    EXPECT_EQ(gazda->Vederea().InFata().tip, APIWind_FloorPlanID);
    EXPECT_EQ(gazda->Modelul().etaj_curent, 0);
    EXPECT_EQ(gazda->Vederea().documentare.camera.cameraX, simulata::StareDocumentare::CameraImplicita().cameraX);
    (void)plan, (void)foaie, (void)trei_d;
}

// The template download reaches the main thread's handler, which finds no Documents folder in the test's home
// to start the new project in: its answer comes back, and no template is left on disk.
TEST_F(Conexiune, SablonulDescarcatNuRamanePeDisc) {
    fals.SeteazaSablonul("sablon");
    Porneste();
    ASSERT_TRUE(AsteaptaConectarea());
    const std::string id =
        fals.PuneComanda("sablon_deschide", R"({"sha256":")" + platforma::CalculeazaAmprentaHex("sablon") + "\"}");
    ASSERT_TRUE(Pana([&] { return !fals.Raspunsurile().empty(); }, std::chrono::seconds(20)));
    EXPECT_EQ(fals.Raspunsurile()[0].comanda, id);
    EXPECT_EQ(fals.Raspunsurile()[0].eroare, "nu pot face dosarul Documente/Kervo-ai/Proiecte noi");
    EXPECT_EQ(fals.Cererile("/archicad/sablon-tpl").size(), 1u);
    int ramase = 0;
    platforma::EnumeraDosarul(
        platforma::UnesteCai(platforma::AflaDosarSpecial(static_cast<int>(platforma::FelDosarSpecial::Temporar)),
                             u"KERVO-sabloane"),
        [&](const platforma::Intrare&) {
            ++ramase;
            return true;
        });
    EXPECT_EQ(ramase, 0);
}

// A template that comes slowly but steadily is downloaded whole, though it takes longer than its silence
// limit and the margin; one that drips under the floor of pace is given up.
TEST_F(Conexiune, SablonulLentSeDescarcaCelPicuratNu) {
    using std::chrono::milliseconds;
    teste::LimiteDeProba limite;
    limite.liniste_sablon = milliseconds(200);
    limite.fereastra_transfer = milliseconds(300);
    limite.octeti_pe_fereastra = 3;
    const std::string sablon(30, 's');  // a byte every 50 ms: a second and a half
    fals.SeteazaSablonul(sablon);
    Porneste();
    ASSERT_TRUE(AsteaptaConectarea());
    const std::string parametri = R"({"sha256":")" + platforma::CalculeazaAmprentaHex(sablon) + "\"}";

    fals.Abate("/archicad/sablon-tpl", serviciu_fals::Abatere::Picura(milliseconds(50)));
    const std::string lent = fals.PuneComanda("sablon_deschide", parametri);
    ASSERT_TRUE(Pana([&] { return fals.Raspunsurile().size() == 1; }, std::chrono::seconds(20)));
    EXPECT_EQ(fals.Raspunsurile()[0].comanda, lent);
    // Downloaded and checked, it went on to the main thread's handler (which has no Documents folder here).
    EXPECT_EQ(fals.Raspunsurile()[0].eroare, "nu pot face dosarul Documente/Kervo-ai/Proiecte noi");

    // Two bytes in a window, under the floor of three.
    fals.Abate("/archicad/sablon-tpl", serviciu_fals::Abatere::Picura(milliseconds(150)));
    const std::string picurat = fals.PuneComanda("sablon_deschide", parametri);
    ASSERT_TRUE(Pana([&] { return fals.Raspunsurile().size() == 2; }, std::chrono::seconds(20)));
    EXPECT_EQ(fals.Raspunsurile()[1].comanda, picurat);
    EXPECT_EQ(fals.Raspunsurile()[1].eroare, "sablonul nu s-a descarcat (fara legatura)");
}

}  // namespace
