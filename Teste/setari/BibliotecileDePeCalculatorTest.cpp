// The machinery behind the section "biblioteci": a host version read from a name, the missing parts counted, the
// libraries found on disk (installations and folders beside the project), merged, ranked and given ids, and
// whether a loaded library already covers a folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Api/Apel.hpp"
#include "Comun/CaleLata.hpp"
#include "Comun/Gazda/Casa.hpp"
#include "Comun/Mediu.hpp"
#include "Comun/VariabileDeMediu.hpp"
#include "setari/biblioteci/BibliotecileDePeCalculator.hpp"
#include "setari/biblioteci/ObiecteleLipsa.hpp"
#include "text/Text.hpp"

namespace {

namespace fs = std::filesystem;
using setari::CandidatBiblioteca;

TEST(BibliotecileDePeCalculator, VersiuneaDinNume) {
    const struct {
        const char16_t* nume;
        std::int32_t versiune;
    } cazuri[] = {
        {u"Archicad 27", 27}, {u"Archicad Library 26", 26}, {u"2023", 20}, {u"Lib", 0},
        {u"12 30 x", 0},      {u"AC13", 13},               {u"x129", 29},  {u"", 0},
    };
    for (const auto& caz : cazuri) EXPECT_EQ(setari::VersiuneaDinNume(caz.nume), caz.versiune) << platforma::Utf8DinUtf16(caz.nume);
    // The running host's version comes from its own folder's name: a folder above it says nothing of it.
    EXPECT_EQ(setari::VersiuneaDinDosarulProgramului(u"C:\\Apps2019\\Archicad 27\\"), 27);
    EXPECT_EQ(setari::VersiuneaDinDosarulProgramului(u"/opt/Apps2019/kervo"), 0);
}

TEST(BibliotecileDePeCalculator, VersiunileNumelorLipsa) {
    setari::ObiecteLipsa lipsa;
    lipsa.nume = {"Scaun 26", "Masă 26", "Dulap-26", "Raft 30", "Pat\t21", "Ușă 13 x"};
    EXPECT_EQ(setari::NumaraVersiunileLipsa(lipsa), (setari::VersiuniLipsa{{21, 1}, {26, 2}}));
}

// A library of a newer installation than the running host is dropped (none when its version is unknown), one
// whose folder is listed already too; of two with one name the newest installation's folder stands for both.
TEST(BibliotecileDePeCalculator, AdaugareaCandidatilor) {
    setari::CandidatiGasiti gasiti;
    const std::vector<CandidatBiblioteca>& lista = gasiti.Lista();
    setari::AdaugaCandidatulPentru(27, gasiti, u"C:\\P\\Archicad 28\\Library", u"Library", false, "Archicad 28 (instalat)", 28);
    EXPECT_TRUE(lista.empty());
    setari::AdaugaCandidatulPentru(0, gasiti, u"C:\\P\\Archicad 28\\Library", u"Library", false, "Archicad 28 (instalat)", 28);
    ASSERT_EQ(lista.size(), 1u);
    setari::AdaugaCandidatulPentru(0, gasiti, u"c:\\p\\ARCHICAD 28\\library", u"Alta", false, "x", 29);
    EXPECT_EQ(lista.size(), 1u);
    setari::AdaugaCandidatulPentru(0, gasiti, u"C:\\P\\Archicad 27\\Migration\\Archicad Library 26",
                                   u"Archicad Library 26", true, "Archicad 27 (instalat)", 27);
    setari::AdaugaCandidatulPentru(0, gasiti, u"C:\\P\\Archicad 28\\M\\ARCHICAD LIBRARY 26", u"ARCHICAD LIBRARY 26",
                                   false, "Archicad 28 (instalat)", 28);
    ASSERT_EQ(lista.size(), 2u);
    const CandidatBiblioteca& unit = lista[1];
    EXPECT_EQ(unit.nume, "Archicad Library 26");
    EXPECT_TRUE(unit.migrare);
    EXPECT_EQ(unit.versiune_din_nume, 26);
    EXPECT_EQ(unit.dosar, u"C:\\P\\Archicad 28\\M\\ARCHICAD LIBRARY 26");
    EXPECT_EQ(unit.unde, "Archicad 28 (instalat)");
    EXPECT_EQ(unit.versiune_instalare, 28);
    // An older installation's namesake changes nothing.
    setari::AdaugaCandidatulPentru(0, gasiti, u"C:\\P\\Archicad 25\\Library", u"library", false, "Archicad 25 (instalat)", 25);
    EXPECT_EQ(lista[0].dosar, u"C:\\P\\Archicad 28\\Library");
}

TEST(BibliotecileDePeCalculator, ScorulSiOrdinea) {
    std::vector<CandidatBiblioteca> lista = {
        {"", "A", u"a", 0, false, "Archicad 27 (instalat)", 27},
        {"", "B", u"b", 0, false, "Archicad 27 (instalat)", 27},
        {"", "Lib 26", u"c", 26, true, "Archicad 27 (instalat)", 27},
        {"", "Lângă", u"d", 0, false, "lângă proiect", 0},
    };
    const setari::VersiuniLipsa versiuni{{26, 3}};
    EXPECT_EQ(setari::ScorulCandidatului(versiuni, lista[2]) - setari::ScorulCandidatului({}, lista[2]), 100030);
    EXPECT_EQ(setari::ScorulCandidatului({}, lista[2]), 20 * 26 + 27 + 5);
    setari::OrdoneazaCandidatii(lista, versiuni);
    std::string ordine;
    for (const CandidatBiblioteca& c : lista) ordine += c.id + " " + c.nume + "; ";
    EXPECT_EQ(ordine, "b1 Lib 26; b2 Lângă; b3 A; b4 B; ");
}

// A loaded library counts for the folder it is, or for the folder that holds it, whatever the separators and
// the letters; a folder whose name only begins the same does not.
TEST(BibliotecileDePeCalculator, DejaIncarcata) {
    teste::Casa casa;
    const auto Incarcate = [](std::initializer_list<const char16_t*> cai) {
        std::vector<API_LibraryInfo> lista;
        for (const char16_t* cale : cai) lista.push_back({IO::Location{GS::UniString(cale)}, GS::UniString(u"x"), API_LocalLibrary, true});
        return lista;
    };
    const CandidatBiblioteca candidat{"", "Lib", u"C:\\Biblioteci\\Lib", 0, false, "", 0};
    EXPECT_TRUE(setari::EsteDejaIncarcata(Incarcate({u"c:/biblioteci/LIB"}), candidat));
    EXPECT_TRUE(setari::EsteDejaIncarcata(Incarcate({u"C:/Biblioteci/Lib/Sub/x.lcf"}), candidat));
    EXPECT_FALSE(setari::EsteDejaIncarcata(Incarcate({u"C:\\Biblioteci\\Lib2"}), candidat));
    EXPECT_FALSE(setari::EsteDejaIncarcata({}, candidat));
}

// On disk: an installation's library and migration libraries, its other folders left out; beside the project,
// folders that hold parts (a capital extension too, or a container one level down), but not one named like an
// installed library, nor one of other files.
TEST(BibliotecileDePeCalculator, CautareaPeDisc) {
    const fs::path disc = teste::DosarNou("disc");
    const fs::path ac27 = disc / "Program Files" / "GRAPHISOFT" / "Archicad 27";
    for (const fs::path& dosar : {ac27 / "Library", ac27 / "Migration Libraries" / "Archicad Library 26", ac27 / "Documentation"})
        fs::create_directories(dosar);
    const fs::path proiect = teste::DosarNou("proiect");
    const auto Fisier = [](const fs::path& cale) {
        fs::create_directories(cale.parent_path());
        std::ofstream(cale) << "x";
    };
    Fisier(proiect / "Obiecte" / "Scaun.GSM");
    Fisier(proiect / "Container" / "Sub" / "piese.lcf");
    Fisier(proiect / "library" / "Masa.gsm");
    Fisier(proiect / "Documente" / "nota.txt");
    teste::VariabileDeMediu mediu;
    mediu.Pune("KERVO_DISC_C", disc.string());

    teste::Casa casa;
    std::string eroare;
    ASSERT_TRUE(casa.gazda.SalveazaProiectul(teste::Lat(proiect / "casa.pln"), eroare)) << eroare;
    // Folders come in the file system's order: the installations' before the project's, each set in any order.
    std::vector<std::string> gasite;
    for (const CandidatBiblioteca& c : setari::CautaBibliotecileDePeCalculator())
        gasite.push_back(c.nume + " (" + c.unde + (c.migrare ? ", migrare" : "") + ")");
    ASSERT_EQ(gasite.size(), 4u);
    std::sort(gasite.begin(), gasite.begin() + 2);
    std::sort(gasite.begin() + 2, gasite.end());
    EXPECT_EQ(gasite, (std::vector<std::string>{"Archicad Library 26 (Archicad 27 (instalat), migrare)",
                                                "Library (Archicad 27 (instalat))", "Container\\Sub (lângă proiect)",
                                                "Obiecte (lângă proiect)"}));
}

// The census reads each part by index and each element of the five kinds once: a missing part with a name counts
// once however many place it, one without a name once per element, with at most 20 GUIDs listed.
TEST(BibliotecileDePeCalculator, NumaratoareaLipsurilor) {
    teste::Casa casa;
    simulata::Model model = casa.gazda.Modelul();
    model.elemente.StergeDaca([](const simulata::Element& e) {
        return e.tip == simulata::TipElement::Obiect || e.tip == simulata::TipElement::Lampa ||
               e.tip == simulata::TipElement::Usa || e.tip == simulata::TipElement::Fereastra;
    });
    simulata::PiesaBiblioteca scaun;
    scaun.nume = GS::UniString(u"Scaun 26"), scaun.id = "{S}-{1}", scaun.fara_definitie = true;
    simulata::PiesaBiblioteca fara_nume;
    fara_nume.id = "{F}-{1}", fara_nume.fara_definitie = true;
    model.biblioteca.din_fisiere = {scaun, fara_nume};
    model.biblioteca.proprii.clear();
    for (int i = 0; i < 27; ++i) {
        simulata::Element obiect;
        obiect.tip = simulata::TipElement::Obiect;
        char guid[40];
        std::snprintf(guid, sizeof guid, "5A1C5000-0000-4000-8000-%012X", static_cast<unsigned>(i));
        ASSERT_TRUE(obiect.guid.DinText(guid));
        obiect.strat = 2;
        if (i < 2) obiect.obiect = GS::UniString(u"Scaun 26");  // found, missing; the others name no part
        ASSERT_TRUE(model.elemente.Adauga(obiect));
    }
    casa.gazda.DeschideModelul(std::move(model));
    const int elemente = casa.gazda.NumarApeluri(api::IdOperatie::CitesteElementul);
    const int piese = casa.gazda.NumarApeluri(api::IdOperatie::CitesteObiectulBibliotecii);
    const setari::ObiecteLipsa lipsa = setari::CautaObiecteleLipsa();
    EXPECT_EQ(lipsa.nume, std::vector<std::string>{"Scaun 26"});
    EXPECT_EQ(lipsa.elemente_fara_obiect, 25);
    EXPECT_EQ(lipsa.guiduri.size(), 20u);
    EXPECT_EQ(lipsa.Numar(), 26);
    EXPECT_EQ(setari::NumaraVersiunileLipsa(lipsa), (setari::VersiuniLipsa{{26, 1}}));
    EXPECT_EQ(casa.gazda.NumarApeluri(api::IdOperatie::CitesteElementul) - elemente, 27);
    EXPECT_EQ(casa.gazda.NumarApeluri(api::IdOperatie::CitesteObiectulBibliotecii) - piese, 3)
        << "the two parts, then index 0 once";
}

}  // namespace
