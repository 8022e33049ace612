// The open project saved for people at the service's request, end to end: the service reads where templates and
// copies go, asks for a copy for an older host and for a template, the user consents in the host, and the host
// writes the files after the request's undo step; the project's own file stays as it was.
#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Comun/ContinutulFisierului.hpp"
#include "Comun/Json.hpp"
#include "Comun/Legatura/LegaturaDeProba.hpp"
#include "Comun/Mediu.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "text/Text.hpp"

namespace {

namespace fs = std::filesystem;
using teste::Json;

using Salvari = teste::LegaturaDeProba;

TEST_F(Salvari, CopieVecheSiSablonCerutDeServiciu) {
    const fs::path acasa = teste::DosarNou("salvari-serviciu");
    fs::create_directories(acasa / "Documents");
    mediu.Pune("HOME", acasa.string());
    const fs::path kervo = acasa / "Documents" / "Kervo-ai";
    Porneste();
    DeschideProiectul(CaleaCasei());
    ASSERT_TRUE(AsteaptaConectarea());
    const std::string casa = teste::ContinutulFisierului(CaleaCasei());

    const rapidjson::Document citit = Json(Raspunsul("setari", R"({"sectiuni":["sablon","versiune_veche"]})"));
    ASSERT_TRUE(citit.IsObject());
    EXPECT_EQ(std::string(citit["sablon"]["folder_sabloane_kervo"].GetString()),
              (acasa / "Documents").string() + "\\Kervo-ai\\Sabloane");
    EXPECT_EQ(std::string(citit["sablon"]["folder_sabloane_archicad"].GetString()),
              (acasa / "Archicad 28" / "Templates").string());
    EXPECT_EQ(citit["versiune_veche"]["versiuni"][0].GetInt(), 27);
    EXPECT_EQ(citit["versiune_veche"]["versiuni"][2].GetInt(), 25);
    EXPECT_TRUE(fs::is_directory(kervo / "Versiuni vechi"));

    gazda->AdaugaRaspunsLaAlerta(2);
    const rapidjson::Document veche = Json(Raspunsul(
        "modifica", R"({"operatii":[{"tip":"setare","sectiune":"versiune_veche","actiune":"salveaza","versiune":26,"format":"pla"}]})"));
    ASSERT_TRUE(veche.IsObject());
    EXPECT_EQ(veche["facute"].GetInt(), 1);
    simulata::Model copie;
    std::string eroare;
    ASSERT_TRUE(simulata::IncarcaProiectul(platforma::Utf16DinUtf8((kervo / "Versiuni vechi" / "casa AC26.pla").string()),
                                           copie, eroare))
        << eroare;
    EXPECT_EQ(copie.proiect.versiune_archicad, 26);
    EXPECT_EQ(copie.proiect.fel, simulata::FelFisierProiect::Arhiva);
    EXPECT_EQ(teste::ContinutulFisierului(CaleaCasei()), casa);

    const std::size_t elemente = gazda->Modelul().elemente.Numar();
    gazda->AdaugaRaspunsLaAlerta(2);
    const rapidjson::Document sablon = Json(Raspunsul(
        "modifica", R"({"operatii":[{"tip":"setare","sectiune":"sablon","actiune":"salveaza","nume":"Birou RO 2026"},)"
                    R"({"tip":"perete","x1":0,"y1":-3,"x2":5,"y2":-3}]})"));
    ASSERT_TRUE(sablon.IsObject());
    EXPECT_EQ(sablon["facute"].GetInt(), 2);
    // The wall's undo step ran first; the template, saved after it, holds the wall.
    const fs::path tpl = kervo / "Sabloane" / "Birou RO 2026.tpl";
    EXPECT_EQ(platforma::Utf8DinUtf16(gazda->Modelul().proiect.cale), tpl.string());
    simulata::Model salvat;
    ASSERT_TRUE(simulata::IncarcaProiectul(platforma::Utf16DinUtf8(tpl.string()), salvat, eroare)) << eroare;
    EXPECT_EQ(salvat.elemente.Numar(), elemente + 1);
    EXPECT_EQ(teste::ContinutulFisierului(CaleaCasei()), casa);
    const rapidjson::Document dupa = Json(Raspunsul("setari", R"({"sectiune":"sablon"})"));
    EXPECT_EQ(std::string(dupa["sablon"]["fisier"].GetString()), tpl.string());
    EXPECT_NE(Jurnalul().find("proiect: Birou RO 2026"), std::string::npos);
}

}  // namespace
