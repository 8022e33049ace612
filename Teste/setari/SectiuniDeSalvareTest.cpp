// The sections that save the open project into a file for people, "sablon" and "versiune_veche", with the real
// add-on in the stand-in host and the sample house, in a home of the test's own: the checks of the name, the
// folder and an existing file, the save the host makes after the request's undo step, and which file is open
// afterwards; and, with the transfer file and the IFC, the name they take from the project's file.
#include <gtest/gtest.h>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platforma/Cai.hpp"
#include "Comun/ContinutulFisierului.hpp"
#include "Comun/Gazda/PasAnulabil.hpp"
#include "Comun/Mediu.hpp"
#include "Comun/VariabileDeMediu.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "modelare/Modifica.hpp"
#include "setari/FisierPentruOameni.hpp"
#include "setari/OperatiaSetare.hpp"
#include "setari/SectiuneSetari.hpp"
#include "setari/sectiuni/SectiuneaSablon.hpp"
#include "text/Text.hpp"

namespace {

// A path as the add-on shows it on this system.
std::string Afisat(const std::string& cale) { return platforma::CaleDeAfisat(platforma::Utf16DinUtf8(cale)); }

namespace fs = std::filesystem;
using teste::Json;

constexpr char kCodRefuzatLaSalvare[] = "-2130313211";  // the host's refusal, 0x81060005, as a signed number

// A value as compact JSON, for the messages of failed checks and for short arrays.
std::string Text(const rapidjson::Value& valoare) {
    rapidjson::StringBuffer tampon;
    rapidjson::Writer<rapidjson::StringBuffer> scriitor(tampon);
    valoare.Accept(scriitor);
    return tampon.GetString();
}

std::string Sablon(const std::string& rest, const std::string& actiune = "salveaza") {
    return R"({"tip":"setare","sectiune":"sablon","actiune":")" + actiune + "\"" + (rest.empty() ? "" : "," + rest) + "}";
}
std::string Veche(const std::string& rest, const std::string& actiune = "salveaza") {
    return R"({"tip":"setare","sectiune":"versiune_veche","actiune":")" + actiune + "\"" +
           (rest.empty() ? "" : "," + rest) + "}";
}

// The house open in the host, and a home whose documents folder is the test's.
class SectiuniDeSalvare : public ::testing::Test {
protected:
    SectiuniDeSalvare() : acasa_(teste::DosarNou("salvari")) {
        fs::create_directories(acasa_ / "Documents");
        mediu_.Pune("HOME", acasa_.string());
        mediu_.Pune("XDG_CONFIG_HOME", (acasa_ / ".config").string());
        casa_pln_ = platforma::Utf8DinUtf16(casa_.gazda.Modelul().proiect.cale);
        octeti_casa_ = teste::ContinutulFisierului(casa_pln_);
    }
    void TearDown() override { EXPECT_EQ(teste::ContinutulFisierului(casa_pln_), octeti_casa_) << "the open project's own file"; }

    // The add-on's folder under Documents/Kervo-ai, as the add-on writes its path.
    std::string Kervo(const std::string& dosar) const { return (acasa_ / "Documents").string() + "\\Kervo-ai\\" + dosar; }
    fs::path KervoNativ(const std::string& dosar) const { return acasa_ / "Documents" / "Kervo-ai" / dosar; }

    rapidjson::Document Modifica(const std::string& operatie) {
        casa_.Raspunde(true);
        return casa_.ModificaJson(teste::Cerere(operatie));
    }
    // The propose step alone, as the change command runs it: "" or the refusal.
    std::string Propune(const std::string& operatie, setari::SchimbareSetare& schimbare) {
        return setari::PropuneOperatiaSetare(Json(operatie), schimbare);
    }
    std::string Propune(const std::string& operatie) {
        setari::SchimbareSetare schimbare;
        return Propune(operatie, schimbare);
    }
    rapidjson::Document Citeste(const std::string& sectiune) {
        return Json(casa_.Ruleaza("setari", R"({"sectiune":")" + sectiune + "\"}"));
    }
    // The house saved as `fisier` in a folder of the test's: the project the host has open from then on.
    fs::path SalveazaCasaCa(const std::string& fisier) {
        const fs::path cale = acasa_ / "proiecte" / fisier;
        fs::create_directories(cale.parent_path());
        std::string eroare;
        EXPECT_TRUE(casa_.gazda.SalveazaProiectul(platforma::Utf16DinUtf8(cale.string()), eroare)) << eroare;
        return cale;
    }

    teste::VariabileDeMediu mediu_;
    fs::path acasa_;
    teste::CasaDeModificat casa_;
    std::string casa_pln_, octeti_casa_;
};

// The consent dialog does not promise one Undo for a save, which no Undo takes back.
TEST_F(SectiuniDeSalvare, AcordulNuPromiteUndoPentruSalvare) {
    casa_.Raspunde(false);
    casa_.Modifica(teste::Cerere(teste::kPereteNou + "," + Sablon(R"("nume":"Birou")")));
    const std::string dialog = casa_.UltimulDialog();
    EXPECT_TRUE(dialog.ends_with("\n\nToate se anulează dintr-o dată cu Undo, în afară de cele marcate „Nu se anulează "
                                 "cu Undo.”. Proiectul nu se salvează singur."))
        << dialog;
}

simulata::Model Incarca(const fs::path& cale) {
    simulata::Model model;
    std::string eroare;
    EXPECT_TRUE(simulata::IncarcaProiectul(platforma::Utf16DinUtf8(cale.string()), model, eroare)) << eroare;
    return model;
}

TEST_F(SectiuniDeSalvare, SablonulDevineProiectulDeschis) {
    const rapidjson::Document r = Modifica(Sablon(R"("nume":"Birou RO 2026.tpl")"));
    const std::string tinta = Kervo("Sabloane") + "\\Birou RO 2026.tpl";
    ASSERT_EQ(r["facute"].GetInt(), 1) << Text(r);
    EXPECT_EQ(std::string(r["schimbari"][0]["descriere"].GetString()),
              "Proiectul deschis (cu etajele, straturile, combinațiile, atributele și elementele lui) se salvează ca "
              "șablon „" + Afisat(tinta) + "”. După salvare, proiectul deschis E șablonul (ca la Save As); fișierul „" +
                  casa_pln_ + "” rămâne cum era la ultima salvare. Nu se anulează cu Undo.");
    EXPECT_EQ(std::string(r["schimbari"][0]["atentie"].GetString()),
              "șablonul e „" + Afisat(tinta) + "”; proiectul deschis e acum șablonul: ce schimbi de aici intră în el la "
              "salvare. Proiectele noi: File > New > Use a Template > Browse");
    EXPECT_NE(casa_.JurnalulNou().find("sablon: salvat " + tinta + ", cod 0"), std::string::npos);
    EXPECT_NE(casa_.JurnalulNou().find("proiect: Birou RO 2026"), std::string::npos) << "the service is told";

    // The template holds the house, still finds its library from its own folder, and is what the host has open.
    const fs::path fisier = KervoNativ("Sabloane") / "Birou RO 2026.tpl";
    const simulata::Model sablon = Incarca(fisier);
    EXPECT_EQ(sablon.proiect.fel, simulata::FelFisierProiect::Sablon);
    EXPECT_EQ(sablon.elemente.Numar(), casa_.gazda.Modelul().elemente.Numar());
    EXPECT_TRUE(sablon.biblioteca.negasite.empty());
    EXPECT_FALSE(sablon.biblioteca.din_fisiere.empty());
    const rapidjson::Document citit = Citeste("sablon");
    EXPECT_EQ(std::string(citit["sablon"]["fisier"].GetString()), fisier.string());
    EXPECT_STREQ(citit["sablon"]["proiect"].GetString(), "Birou RO 2026");
    EXPECT_STREQ(citit["sablon"]["sabloane"][0]["nume"].GetString(), "Birou RO 2026.tpl");

    // Saved again over it, with consent: the description says a file goes; the open project has no other file
    // to keep now.
    setari::SchimbareSetare schimbare;
    schimbare.actiune = "salveaza";
    EXPECT_EQ(setari::PropuneSablon(Json(Sablon(R"("nume":"Birou RO 2026","suprascrie":true)")), schimbare), "");
    EXPECT_EQ(schimbare.descriere,
              "Proiectul deschis (cu etajele, straturile, combinațiile, atributele și elementele lui) se salvează ca "
              "șablon „" + Afisat(tinta) + "” (înlocuiește fișierul existent). După salvare, proiectul deschis E șablonul (ca la "
              "Save As); fișierul „" + fisier.string() + "” rămâne cum era la ultima salvare");
}

// The refusals the two sections share (name, folder, existing file), and each one's own, in their order.
TEST_F(SectiuniDeSalvare, RefuzurileDinainteDeSalvare) {
    fs::create_directories(acasa_ / "dosar" / "Existent.tpl");
    std::ofstream(acasa_ / "dosar" / "casa AC27.pln") << "x";
    const std::string dosar = (acasa_ / "dosar").string();
    const std::string unde = R"("unde":")" + dosar + "\"";
    const std::string nume = setari::NumeDeFisierGresit(setari::SursaNumelui::Cererea);
    const std::string ascuns = "`nume` are caractere de control sau de direcție";
    const std::string o120(120, 'a');
    const struct {
        std::string operatie;
        std::string eroare;
    } cazuri[] = {
        {Sablon(""), "dai `nume`: numele șablonului (de pildă „Birou RO 2026”)"},
        {Sablon(R"("nume":"x")", "Salveaza"), "la șablon, `actiune` e salveaza"},
        {Sablon(R"("nume":")" + o120 + R"(a")"), nume},
        {Sablon(R"("nume":")" + o120 + R"(.tpl",)" + unde), ""},
        {Sablon(R"("nume":"nul")"), nume},
        {Sablon(R"("nume":"COM1.tpl")"), nume},
        // A name that shows as something else is refused as what it is, in either section.
        {Sablon(R"("nume":"a\u0001b")"), ascuns},
        {Sablon(R"("nume":"a\tb")"), ascuns},
        {Sablon(R"("nume":"\u202egpj.exe")"), ascuns},
        {Veche(R"("versiune":26,"nume":"casa\u200b")"), ascuns},
        {Veche(R"("versiune":26,"nume":"a\u0000b")"), ascuns},
        {Sablon(R"("nume":"x","unde":"dosar")"), "folderul „dosar” nu există"},
        {Sablon(R"("nume":"x","unde":"\\\\server\\share")"), "folderul „" + Afisat("\\\\server\\share") + "” nu există"},
        {Sablon(R"("nume":"x","unde":"//server/share")"), "folderul „//server/share” nu există"},
        {Sablon(R"("nume":"x","unde":")" + dosar + R"(/lipsa")"), "folderul „" + dosar + "/lipsa” nu există"},
        // A folder of the template's name is something at the target too.
        {Sablon(R"("nume":"Existent",)" + unde), "există deja „" + Afisat(dosar + "\\Existent.tpl") + "”: alt `nume` sau "
                                                 "`suprascrie`: true (cu acordul omului)"},
        {Veche(R"("versiune":27,"suprascrie":false,)" + unde), "există deja „" + Afisat(dosar + "\\casa AC27.pln") + "”: alt "
                                                                "`nume` sau `suprascrie`: true (cu acordul omului)"},
        {Veche(R"("versiune":27,"suprascrie":"true",)" + unde), "există deja „" + Afisat(dosar + "\\casa AC27.pln") + "”: alt "
                                                                 "`nume` sau `suprascrie`: true (cu acordul omului)"},
        {Veche(R"("versiune":27,"suprascrie":true,)" + unde), ""},
        {Veche(""), "dai `versiune`: Archicad-ul pentru care se salvează (de pildă 27)"},
        {Veche(R"("versiune":27.0)"), "dai `versiune`: Archicad-ul pentru care se salvează (de pildă 27)"},
        {Veche(R"("versiune":"27")"), "dai `versiune`: Archicad-ul pentru care se salvează (de pildă 27)"},
        {Veche(R"("versiune":4294967323)"), "dai `versiune`: Archicad-ul pentru care se salvează (de pildă 27)"},
        {Veche(R"("versiune":28,"format":"zip")"), "acesta e Archicad 28: salvează doar pentru versiuni mai vechi"},
        {Veche(R"("versiune":24,"format":"PLA")"), "`format` e pln sau pla (arhiva, cu obiectele de bibliotecă folosite)"},
        {Veche(R"("versiune":24)"), "Archicad 28 nu cunoaște formatul Archicad 24"},
        {Veche(R"("versiune":-27)"), "Archicad 28 nu cunoaște formatul Archicad -27"},
        {Veche(R"("versiune":26,"nume":".ab")"), nume},
        {Veche(R"("versiune":26,"nume":"a/b.pln")"), nume},
        {Veche(R"("versiune":26,"nume":")" + o120 + R"(a")"), nume},
        {Veche(R"("versiune":26,"nume":")" + o120 + R"(.pln",)" + unde), ""},
        {Veche(R"("versiune":26,"nume":"x")", "salvează"), "la versiune_veche, `actiune` e salveaza"},
    };
    // Each of the nine characters Windows refuses in a name, in either section.
    for (const char* c : {"\\\\", "/", ":", "*", "?", "\\\"", "<", ">", "|"}) {
        EXPECT_EQ(Propune(Sablon(R"("nume":"a)" + std::string(c) + R"(b")")), nume) << c;
        EXPECT_EQ(Propune(Veche(R"("versiune":27,"nume":"a)" + std::string(c) + R"(b")")), nume) << c;
    }
    for (const auto& caz : cazuri) {
        setari::SchimbareSetare schimbare;
        EXPECT_EQ(Propune(caz.operatie, schimbare), caz.eroare) << caz.operatie;
        EXPECT_TRUE(schimbare.anulare.Separat()) << caz.operatie;
        EXPECT_EQ(schimbare.descriere.empty(), !caz.eroare.empty()) << caz.operatie;
    }
    EXPECT_EQ(casa_.gazda.NumarApeluri(api::IdOperatie::Salveaza), 0);
}

// Without `unde`, a host that gives no documents folder leaves no folder to save in.
TEST_F(SectiuniDeSalvare, FaraDosarulDocumentelor) {
    casa_.gazda.RefuzaDosarulSpecial(API_UserDocumentsFolderID, true);
    EXPECT_EQ(Propune(Sablon(R"("nume":"x")")), "folderul „” nu există");
    EXPECT_EQ(Propune(Veche(R"("versiune":27)")), "folderul „” nu există");
    const rapidjson::Document r = Citeste("sablon");
    EXPECT_STREQ(r["sablon"]["folder_sabloane_kervo"].GetString(), "");
    EXPECT_FALSE(fs::exists(acasa_ / "Documents" / "Kervo-ai"));
}

// Reading makes the add-on's folders; the list takes templates of any letter case, files only, at most 100,
// the add-on's before the host's.
TEST_F(SectiuniDeSalvare, CitireaListeazaSabloanele) {
    const rapidjson::Document gol = Citeste("sablon");
    EXPECT_EQ(std::string(gol["sablon"]["folder_sabloane_kervo"].GetString()), Kervo("Sabloane"));
    EXPECT_TRUE(fs::is_directory(KervoNativ("Sabloane")));
    const fs::path gazdei = acasa_ / "Archicad 28" / "Templates";
    EXPECT_EQ(std::string(gol["sablon"]["folder_sabloane_archicad"].GetString()), gazdei.string());
    EXPECT_EQ(gol["sablon"]["sabloane"].Size(), 0u);

    for (int i = 0; i < 150; ++i) std::ofstream(KervoNativ("Sabloane") / ("S" + std::to_string(i) + ".tpl")) << "x";
    std::ofstream(gazdei / "Archicad.TPL") << "x";
    std::ofstream(gazdei / "nota.txt") << "x";
    fs::create_directories(gazdei / "Dosar.tpl");
    EXPECT_EQ(setari::ListeazaSabloaneleDinDosar(KervoNativ("Sabloane").string()).size(), 100u);
    EXPECT_EQ(setari::ListeazaSabloaneleDinDosar(gazdei.string()), std::vector<std::string>{"Archicad.TPL"});
    EXPECT_TRUE(setari::ListeazaSabloaneleDinDosar("").empty());

    const rapidjson::Document plin = Citeste("sablon");
    const rapidjson::Value& sabloane = plin["sablon"]["sabloane"];
    ASSERT_EQ(sabloane.Size(), 101u);
    EXPECT_EQ(std::string(sabloane[100]["cale"].GetString()), gazdei.string() + "\\Archicad.TPL");
    EXPECT_STREQ(sabloane[100]["nume"].GetString(), "Archicad.TPL");
    EXPECT_EQ(std::string(sabloane[0]["cale"].GetString()).rfind(Kervo("Sabloane") + "\\S", 0), 0u);

    // No template folder from the host: the add-on's templates alone.
    casa_.gazda.RefuzaDosarulSpecial(API_TemplatesFolderID, true);
    const rapidjson::Document fara = Citeste("sablon");
    EXPECT_STREQ(fara["sablon"]["folder_sabloane_archicad"].GetString(), "");
    EXPECT_EQ(fara["sablon"]["sabloane"].Size(), 100u);
}

// The host refuses, or says it saved without a file: the log line is written and the apply fails; and a save
// asked for inside an undo step, as a section that left `separat` unset would be run, is refused by the host.
TEST_F(SectiuniDeSalvare, SalvareaRefuzata) {
    const rapidjson::Document op = Json(Sablon(R"("nume":"Refuzat")"));
    const std::string tinta = Kervo("Sabloane") + "\\Refuzat.tpl";
    setari::SchimbareSetare schimbare;
    casa_.gazda.ImpuneCodul(api::IdOperatie::Salveaza, 1, api::kRefuzat);
    EXPECT_EQ(setari::AplicaSablon(op, schimbare), std::string("Archicad n-a salvat șablonul (cod ") + kCodRefuzatLaSalvare + ")");
    EXPECT_NE(casa_.JurnalulNou().find("sablon: salvat " + tinta + ", cod " + kCodRefuzatLaSalvare), std::string::npos);
    casa_.gazda.ImpuneCodul(api::IdOperatie::Salveaza, 1, NoError);
    EXPECT_EQ(setari::AplicaSablon(op, schimbare),
              "Archicad a spus că a salvat, dar fișierul „" + Afisat(tinta) + "” nu există");
    EXPECT_TRUE(schimbare.atentie.empty());

    std::string in_pas;
    EXPECT_EQ(teste::PasAnulabil([&] {
                  in_pas = setari::AplicaVersiuneVeche(Json(Veche(R"("versiune":27)")), schimbare);
                  return NoError;
              }),
              NoError);
    EXPECT_EQ(in_pas, std::string("Archicad n-a salvat pentru Archicad 27 (cod ") + kCodRefuzatLaSalvare +
                          "); dacă e mai vechi decât versiunea dinainte, salvează pas cu pas");
    EXPECT_FALSE(fs::exists(KervoNativ("Versiuni vechi") / "casa AC27.pln"));
    EXPECT_EQ(platforma::Utf8DinUtf16(casa_.gazda.Modelul().proiect.cale), casa_pln_);
}

TEST_F(SectiuniDeSalvare, CopiaVecheCuBibliotecaEiSiProiectulCareRamane) {
    const rapidjson::Document citit = Citeste("versiune_veche");
    const rapidjson::Value& v = citit["versiune_veche"];
    EXPECT_EQ(Text(v["versiuni"]), "[27,26,25]");
    EXPECT_EQ(v["archicad"].GetInt(), 28);
    EXPECT_EQ(std::string(v["folder_implicit"].GetString()), Kervo("Versiuni vechi"));
    EXPECT_TRUE(fs::is_directory(KervoNativ("Versiuni vechi")));

    const rapidjson::Document r = Modifica(Veche(R"("versiune":26,"format":"pla")"));
    const std::string tinta = Kervo("Versiuni vechi") + "\\casa AC26.pla";
    ASSERT_EQ(r["facute"].GetInt(), 1) << Text(r);
    EXPECT_EQ(std::string(r["schimbari"][0]["descriere"].GetString()),
              "Proiectul deschis se salvează pentru Archicad 26 ca „" + Afisat(tinta) +
                  "” (arhivă, cu obiectele de bibliotecă). Ce e nou față de Archicad 26 se pierde sau se simplifică "
                  "în copie. Nu se anulează cu Undo.");
    EXPECT_EQ(std::string(r["schimbari"][0]["atentie"].GetString()),
              "copia pentru Archicad 26 e „" + Afisat(tinta) + "”; proiectul deschis a rămas cel de dinainte");
    EXPECT_NE(casa_.JurnalulNou().find("versiune_veche: AC26 pla " + tinta + ", cod 0"), std::string::npos);
    EXPECT_EQ(platforma::Utf8DinUtf16(casa_.gazda.Modelul().proiect.cale), casa_pln_);

    // The archive is stamped 26 and carries the parts placed in the house (with the templates above them), and
    // no other: every placed element finds its part in it.
    const simulata::Model arhiva = Incarca(KervoNativ("Versiuni vechi") / "casa AC26.pla");
    EXPECT_EQ(arhiva.proiect.fel, simulata::FelFisierProiect::Arhiva);
    EXPECT_EQ(arhiva.proiect.versiune_archicad, 26);
    EXPECT_TRUE(arhiva.biblioteca.fisiere.empty());
    std::set<std::string> piese;
    for (const simulata::PiesaBiblioteca& piesa : arhiva.biblioteca.proprii) piese.insert(piesa.nume.InUtf8());
    for (const char* nume : {"Ușă de intrare", "Ușă interioară 1 canat", "Fereastră 1 canat", "Door", "Window",
                             "General GDL Object"})
        EXPECT_TRUE(piese.contains(nume)) << nume;
    EXPECT_LT(arhiva.biblioteca.proprii.size(), casa_.gazda.Modelul().biblioteca.Numar());
    for (const simulata::Element& element : arhiva.elemente)
        if (!element.obiect.IsEmpty()) {
            EXPECT_TRUE(piese.contains(element.obiect.InUtf8())) << element.obiect.InUtf8();
        }

    // A name given: its short extension goes; a plain project file for 27 still finds the house's library.
    const rapidjson::Document pln = Modifica(Veche(R"("versiune":27,"format":"","nume":"Casa v.1")"));
    ASSERT_EQ(pln["facute"].GetInt(), 1) << Text(pln);
    const simulata::Model copie = Incarca(KervoNativ("Versiuni vechi") / "Casa v.pln");
    EXPECT_EQ(copie.proiect.fel, simulata::FelFisierProiect::Proiect);
    EXPECT_EQ(copie.proiect.versiune_archicad, 27);
    EXPECT_TRUE(copie.biblioteca.negasite.empty());
    EXPECT_EQ(copie.biblioteca.din_fisiere, casa_.gazda.Modelul().biblioteca.din_fisiere);
}

// A host that opens the copy afterwards, and one that saves only for the version just before its own.
TEST_F(SectiuniDeSalvare, GazdeCareSalveazaAltfel) {
    casa_.gazda.DeschideCopiaVeche(true);
    const rapidjson::Document r = Modifica(Veche(R"("versiune":25)"));
    const std::string tinta = Kervo("Versiuni vechi") + "\\casa AC25.pln";
    const std::string deschis = (KervoNativ("Versiuni vechi") / "casa AC25.pln").string();
    ASSERT_EQ(r["facute"].GetInt(), 1) << Text(r);
    EXPECT_EQ(std::string(r["schimbari"][0]["atentie"].GetString()),
              "copia pentru Archicad 25 e „" + Afisat(tinta) + "”; proiectul deschis e acum copia veche („" +
                  Afisat(deschis) + "”): ce schimbi intră în ea");
    EXPECT_EQ(platforma::Utf8DinUtf16(casa_.gazda.Modelul().proiect.cale), deschis);

    casa_.gazda.DoarVersiuneaDinainte(true);
    const rapidjson::Document refuz = Modifica(Veche(R"("versiune":26)"));
    EXPECT_EQ(refuz["facute"].GetInt(), 0);
    EXPECT_EQ(std::string(refuz["erori"][0].GetString()),
              std::string("operatia 1: Archicad n-a salvat pentru Archicad 26 (cod ") + kCodRefuzatLaSalvare +
                  "); dacă e mai vechi decât versiunea dinainte, salvează pas cu pas");
    EXPECT_EQ(Modifica(Veche(R"("versiune":27)"))["facute"].GetInt(), 1);
}

// A project file whose name turns the writing round: the template's consent dialog names it with each such
// character written out, and the text after it reads as it was written.
TEST_F(SectiuniDeSalvare, DialogulArataCaractereleAscunseDinCaleaProiectului) {
    const fs::path proiect = SalveazaCasaCa("Ca\u202Esa\u2066 nou.pln");
    casa_.Raspunde(false);
    casa_.Modifica(teste::Cerere(Sablon(R"("nume":"Birou")")));
    const std::string dialog = casa_.UltimulDialog();
    EXPECT_NE(dialog.find("; fișierul „" + Afisat(proiect.parent_path().string()) +
                          "/Ca⟨U+202E⟩sa⟨U+2066⟩ nou.pln” rămâne cum era la ultima salvare"),
              std::string::npos)
        << dialog;
    for (const char* ascuns : {"\u202E", "\u2066"}) EXPECT_EQ(dialog.find(ascuns), std::string::npos) << dialog;
}

// Without `nume`, the transfer file, the IFC and the copy for an older host take the project file's name: a refusal
// of it names that file, not a `nume` the request never gave. A `nume` given is judged as ever, whatever the project
// file is called.
TEST_F(SectiuniDeSalvare, NumeleLuatDinFisierulProiectului) {
    const std::string ascuns = "numele fișierului proiectului are caractere de control sau de direcție";
    const std::string gresit = "numele fișierului proiectului nu poate avea \\ / : * ? \" < > | (e un nume de fișier)";
    const std::string transfer = R"({"tip":"setare","sectiune":"transfer","actiune":"exporta")";
    const std::string ifc = R"({"tip":"setare","sectiune":"export_ifc","actiune":"exporta")";
    const std::string veche = R"({"tip":"setare","sectiune":"versiune_veche","actiune":"salveaza","versiune":27)";
    const struct {
        const char* fisier;
        std::string transfer, ifc, veche;
    } cazuri[] = {
        {"Ca\u202Esa\u2066 nou.pln", ascuns, ascuns, ascuns},
        {"a:b.pln", gresit, gresit, gresit},
        // A device's name; the copy's "nul AC27" names none.
        {"nul.pln", gresit, gresit, ""},
        // All extension: the transfer refuses the empty name its cut leaves; the IFC goes as ".ifc", the copy as " AC27".
        {".pln", gresit, "", ""},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.fisier);
        SalveazaCasaCa(caz.fisier);
        EXPECT_EQ(Propune(transfer + "}"), caz.transfer);
        EXPECT_EQ(Propune(ifc + "}"), caz.ifc);
        EXPECT_EQ(Propune(veche + "}"), caz.veche);
        for (const std::string& operatie : {transfer, ifc, veche}) {
            EXPECT_EQ(Propune(operatie + R"(,"nume":"Casa"})"), "") << operatie;
            EXPECT_EQ(Propune(operatie + R"(,"nume":"a:b"})"),
                      "`nume` nu poate avea \\ / : * ? \" < > | (e un nume de fișier)")
                << operatie;
            EXPECT_EQ(Propune(operatie + R"(,"nume":"Ca\u202Esa"})"), "`nume` are caractere de control sau de direcție")
                << operatie;
        }
    }
}

// A project never saved has no name to give the copy, but a template needs none of it.
TEST_F(SectiuniDeSalvare, ProiectNesalvat) {
    casa_.gazda.ProiectNou(false);
    EXPECT_EQ(Propune(Veche(R"("versiune":27)")), "proiectul n-are încă nume: dai `nume` (numele copiei)");
    setari::SchimbareSetare schimbare;
    EXPECT_EQ(Propune(Sablon(R"("nume":"Gol")"), schimbare), "");
    EXPECT_EQ(schimbare.descriere.find("rămâne cum era"), std::string::npos);
}

}  // namespace
