// The host's own open of a project file for an add-on: what kind of file it takes under which file kind, the
// newest version it reads, the user who cancels saving the old project, and the project events of each open.
#include <gtest/gtest.h>

#include <filesystem>

#include "Api/ApelLegaturi.hpp"
#include "Comun/Gazda/PasAnulabil.hpp"
#include "Proba.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"

namespace {

namespace fs = std::filesystem;
using simulata::FelFisierProiect;

std::string Salvat(const std::string& nume, FelFisierProiect fel, int versiune) {
    simulata::Model model = simulata::ProiectNou();
    model.proiect.fel = fel;
    model.proiect.versiune_archicad = versiune;
    const fs::path dosar = fs::temp_directory_path() / "kervo-deschideri-gazda";
    fs::create_directories(dosar);
    const std::string cale = (dosar / nume).string();
    std::string eroare;
    EXPECT_TRUE(simulata::SalveazaProiectul(platforma::Utf16DinUtf8(cale), model, eroare)) << eroare;
    return cale;
}

GSErrCode Deschide(const std::string& cale, API_FileTypeID fel) {
    const IO::Location fisier{GS::UniString::DinUtf8(cale)};
    API_FileOpenPars deschidere;
    deschidere.fileTypeID = fel;
    deschidere.libGiven = true;
    deschidere.file = &fisier;
    return api::DeschideFisierul(&deschidere);
}

TEST(DeschidereFisier, FelulFisieruluiVersiuneaSiRenuntarea) {
    const struct {
        const char* nume;
        FelFisierProiect fel;
        int versiune;
        API_FileTypeID deschis_ca;
        int renuntari;
        GSErrCode cod;
    } cazuri[] = {
        {"Proiect.pln", FelFisierProiect::Proiect, 28, APIFType_PlanFile, 0, NoError},
        {"Sablon redenumit.pln", FelFisierProiect::Sablon, 28, APIFType_PlanFile, 0, NoError},
        {"Vechi.pln", FelFisierProiect::Proiect, 25, APIFType_PlanFile, 0, NoError},
        {"Arhiva.pla", FelFisierProiect::Arhiva, 28, APIFType_ArchiveFile, 0, NoError},
        {"Arhiva ca proiect.pla", FelFisierProiect::Arhiva, 28, APIFType_PlanFile, 0, api::kIdGresit},
        {"Proiect ca arhiva.pln", FelFisierProiect::Proiect, 28, APIFType_ArchiveFile, 0, api::kIdGresit},
        {"Nou.pln", FelFisierProiect::Proiect, 29, APIFType_PlanFile, 0, api::kVersiuneNoua},
        {"Sablon nou.pln", FelFisierProiect::Sablon, 29, APIFType_PlanFile, 0, api::kVersiuneNoua},
        {"Renuntat.pln", FelFisierProiect::Sablon, 28, APIFType_PlanFile, 1, api::kAnulat},
    };
    for (const auto& caz : cazuri) {
        proba::Setari setari;
        setari.masca = 0x24;  // open and close
        teste::Proba proba(setari);
        proba.gazda.DeschideModelul(simulata::ProiectNou());
        proba.gazda.RenuntaLaDeschideri(caz.renuntari);
        const std::string cale = Salvat(caz.nume, caz.fel, caz.versiune);
        EXPECT_EQ(Deschide(cale, caz.deschis_ca), caz.cod) << caz.nume;
        const bool deschis = caz.cod == NoError;
        EXPECT_EQ(proba.gazda.Modelul().proiect.nume.InUtf8(), deschis ? fs::path(cale).stem().string() : "")
            << caz.nume;
        // Each open closes the project before it: close, then open.
        EXPECT_EQ(proba::ObservatiileProbei().evenimente, (deschis ? std::vector<int>{4, 32, 4} : std::vector<int>{4}))
            << caz.nume;
    }
}

// The open project cannot close in the middle of a change: inside an undo step nothing opens.
TEST(DeschidereFisier, NuDinPasulAnulabil) {
    teste::Proba proba;
    proba.gazda.DeschideModelul(simulata::ProiectNou());
    const std::string cale = Salvat("Din pas.pln", FelFisierProiect::Proiect, 28);
    EXPECT_EQ(teste::PasAnulabil([&] { return Deschide(cale, APIFType_PlanFile); }), api::kRefuzat);
    EXPECT_EQ(proba.gazda.Modelul().proiect.nume.InUtf8(), "");
    EXPECT_EQ(Deschide(cale, APIFType_PlanFile), NoError);
}

TEST(DeschidereFisier, FelulSiVersiuneaRaminInFisier) {
    const std::string cale = Salvat("Sablon 29.tpl", FelFisierProiect::Sablon, 29);
    simulata::Model citit;
    std::string eroare;
    ASSERT_TRUE(simulata::IncarcaProiectul(platforma::Utf16DinUtf8(cale), citit, eroare)) << eroare;
    EXPECT_EQ(citit.proiect.fel, FelFisierProiect::Sablon);
    EXPECT_EQ(citit.proiect.versiune_archicad, 29);

    // A project of this version writes neither, so files saved before read and write back the same.
    std::string text;
    ASSERT_TRUE(simulata::ScrieProiectul(simulata::ProiectNou(), text, eroare)) << eroare;
    EXPECT_EQ(text.find("\"fel\""), std::string::npos);
    EXPECT_EQ(text.find("\"archicad\""), std::string::npos);
    for (const char* gresit : {R"("fel": "ifc")", R"("fel": 1)", R"("archicad": "28")", R"("archicad": 0)"}) {
        std::string cu = text;
        cu.insert(cu.find('\n') + 1, std::string("  ") + gresit + ",\n");
        simulata::Model model;
        EXPECT_FALSE(simulata::CitesteProiectul(cu, model, eroare)) << gresit;
    }
}

}  // namespace
