// The section "biblioteci": the house whose three objects no loaded library gives, the folder beside it proposed
// first and added (the missing objects down to 0, the libraries left by Undo), a local library taken out in any
// letters, the host's own refused, a reload, and the host's refusals of each call.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "Api/Apel.hpp"
#include "Comun/CaleLata.hpp"
#include "Comun/Mediu.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "Comun/VariabileDeMediu.hpp"
#include "FixturaSetari.hpp"
#include "OperatiiSetare.hpp"
#include "json/ParseazaJson.hpp"
#include "setari/SectiuneSetari.hpp"

namespace {

using teste::Setare;
using teste::TextJson;

class SectiuneaBiblioteci : public teste::FixturaSetari {
protected:
    SectiuneaBiblioteci() {
        // The computer's installations: the sample tree.
        mediu_.Pune("KERVO_DISC_C", KERVO_PROIECTE "/../Instalare");
    }
    void DeschideCasaLipsa() {
        std::string eroare;
        ASSERT_TRUE(casa_.gazda.DeschideProiectul(teste::Lat(KERVO_PROIECTE "/casa-lipsa.pln"), eroare)) << eroare;
    }
    static std::string Biblioteca(const std::string& actiune, const std::string& rest = "") {
        return Setare("biblioteci", actiune, rest.empty() ? R"("x":0)" : rest);
    }
    rapidjson::Document Sectiunea() { return Citeste("biblioteci"); }

    teste::VariabileDeMediu mediu_;
};

TEST_F(SectiuneaBiblioteci, BibliotecaDeLangaProiectAduceLipsaLaZero) {
    DeschideCasaLipsa();
    rapidjson::Document r = Sectiunea();
    const rapidjson::Value& s = r["biblioteci"];
    EXPECT_EQ(TextJson(s["incarcate"]),
              R"([{"nume":"biblioteca-casa.json","tip":"locala","disponibila":true},)"
              R"({"nume":"Embedded Library","tip":"inglobata in proiect","disponibila":true},)"
              R"({"nume":"Built-in Library","tip":"inclusa in Archicad","disponibila":true}])");
    EXPECT_EQ(TextJson(s["lipsa"]), R"({"numar":3,"obiecte":["Canapea veche","Fotoliu pliant","Lampă de birou"]})");
    // Beside the project first; then the installations' libraries, the newest installation's folder standing for
    // a name two of them hold.
    EXPECT_EQ(TextJson(s["propuneri"]),
              R"x([{"id":"b1","nume":"Biblioteca suplimentară","unde":"lângă proiect"},)x"
              R"x({"id":"b2","nume":"Archicad Library 27","unde":"Archicad 28 (instalat)","migrare":true},)x"
              R"x({"id":"b3","nume":"Archicad Library 26","unde":"Archicad 28 (instalat)","migrare":true},)x"
              R"x({"id":"b4","nume":"Library","unde":"Archicad 28 (instalat)"}])x");

    Ruleaza(Setare("straturi", "creeaza", R"("nume":"Înainte")"));
    r = Ruleaza(Biblioteca("adauga", R"("id":"b1")"));
    ASSERT_TRUE(r["modificat"].GetBool()) << TextJson(r);
    EXPECT_EQ(std::string(r["schimbari"][0]["descriere"].GetString()),
              "Biblioteca „Biblioteca suplimentară” (lângă proiect) se adaugă în proiect și bibliotecile se reîncărcă "
              "(se scoate la fel). Nu se anulează cu Undo.");
    EXPECT_EQ(std::string(r["schimbari"][0]["atentie"].GetString()), "obiecte lipsă: 3 → 0");
    r = Sectiunea();
    EXPECT_EQ(TextJson(r["biblioteci"]["lipsa"]), R"({"numar":0,"obiecte":[]})");
    EXPECT_EQ(std::string(r["biblioteci"]["incarcate"][1]["nume"].GetString()), "Biblioteca suplimentară");
    EXPECT_EQ(std::string(r["biblioteci"]["propuneri"][0]["nume"].GetString()), "Archicad Library 27") << "loaded now";
    // Undo takes back the layer made before, and leaves the libraries be.
    ASSERT_TRUE(casa_.gazda.Anuleaza());
    EXPECT_EQ(Atributul(simulata::TipAtribut::Strat, "Înainte"), nullptr);
    EXPECT_EQ(TextJson(Sectiunea()["biblioteci"]["lipsa"]), R"({"numar":0,"obiecte":[]})");
}

TEST_F(SectiuneaBiblioteci, ScoateReincarcaSiRefuzurile) {
    rapidjson::Document r = Ruleaza(Biblioteca("scoate", R"("nume":"BIBLIOTECA-CASA.JSON")"));
    EXPECT_EQ(std::string(r["schimbari"][0]["descriere"].GetString()),
              "Biblioteca „BIBLIOTECA-CASA.JSON” se scoate din proiect (obiectele din ea devin lipsă). Nu se anulează cu Undo.");
    EXPECT_EQ(std::string(r["schimbari"][0]["atentie"].GetString()), "obiecte lipsă: 1 → 7");
    r = Ruleaza(Biblioteca("reincarca"));
    EXPECT_EQ(std::string(r["schimbari"][0]["descriere"].GetString()), "Bibliotecile proiectului se reîncărcă (Reload Libraries). Nu se anulează cu Undo.");
    EXPECT_EQ(std::string(r["schimbari"][0]["atentie"].GetString()), "obiecte lipsă: 7 → 7");
    const std::string id = "dai `id`-ul unei propuneri din secțiunea biblioteci (citește-o întâi: id-urile vin de acolo)";
    RefuzateDupaOperatieValida({
        {Biblioteca("scoate", R"("nume":"built-in library")"),
         "doar bibliotecile locale se scot de aici („built-in library” e inclusa in Archicad)"},
        {Biblioteca("scoate", R"("nume":"biblioteca-casa.json")"), "nu e încărcată biblioteca „biblioteca-casa.json”"},
        {Biblioteca("adauga"), id},
        {Biblioteca("adauga", R"("id":"b0")"), id},
        {Biblioteca("Reincarca"), "la biblioteci, `actiune` e adauga, scoate sau reincarca"},
    });
    // Every change runs apart from the undo step, whatever it asks for.
    rapidjson::Document op;
    ASSERT_TRUE(comenzi::ParseazaJson(R"({"sectiune":"biblioteci","actiune":"x"})", op));
    setari::SchimbareSetare schimbare;
    schimbare.actiune = "x";
    EXPECT_NE(setari::PropuneBiblioteci(op, schimbare), "");
    EXPECT_TRUE(schimbare.anulare.Separat());
}

// A refused list changes nothing; a reload refused after a new list leaves the change done, with the advice.
TEST_F(SectiuneaBiblioteci, RefuzurileGazdei) {
    DeschideCasaLipsa();
    Sectiunea();
    const std::string adauga = Biblioteca("adauga", R"("id":"b1")");
    const std::string cod = std::to_string(api::kRefuzat);
    casa_.gazda.ImpuneCodul(api::IdOperatie::BibliotecileIncarcate, 1, api::kRefuzat);
    rapidjson::Document r = Ruleaza(adauga);
    EXPECT_EQ(TextJson(r["erori"]), "[\"operatia 1: Archicad n-a dat bibliotecile (cod " + cod + ")\"]");
    casa_.gazda.ImpuneCodul(api::IdOperatie::SchimbaBibliotecile, 1, api::kRefuzat);
    r = Ruleaza(adauga);
    EXPECT_EQ(TextJson(r["erori"]), "[\"operatia 1: Archicad a refuzat (cod " + cod + ")\"]");
    EXPECT_EQ(casa_.gazda.Modelul().biblioteca.fisiere.size(), 1u);
    casa_.gazda.ImpuneCodul(api::IdOperatie::ReincarcaBibliotecile, 1, api::kRefuzat);
    r = Ruleaza(adauga);
    EXPECT_TRUE(r["erori"].Empty()) << TextJson(r);
    EXPECT_EQ(std::string(r["schimbari"][0]["atentie"].GetString()),
              "obiecte lipsă: 3 → 3; Archicad n-a încărcat încă obiectele: omul face File > Libraries and Objects > "
              "Reload Libraries, iar dacă tot nu apar, salvează și repornește Archicad (biblioteca rămâne în proiect)");
    EXPECT_EQ(casa_.gazda.Modelul().biblioteca.fisiere.size(), 2u);
}

// The reply shows the first 80 missing names and the first 40 libraries found, while the count holds them all
// and every library found keeps its id until the next read.
TEST_F(SectiuneaBiblioteci, ListeleAratateSuntMarginite) {
    mediu_.Pune("KERVO_DISC_C", teste::DosarNou("fara-instalari").string());
    const std::filesystem::path dosar = teste::DosarNou("proiect-mare");
    for (int i = 1; i <= 45; ++i) {
        char nume[32];
        std::snprintf(nume, sizeof nume, "Colecția %02d", i);
        std::filesystem::create_directories(dosar / nume);
        std::ofstream(dosar / nume / "piesa.gsm") << "x";
    }
    simulata::Model model = casa_.gazda.Modelul();
    for (int i = 0; i < 100; ++i) {
        simulata::Element obiect;
        obiect.tip = simulata::TipElement::Obiect;
        char guid[40];
        std::snprintf(guid, sizeof guid, "5A1C6000-0000-4000-8000-%012X", static_cast<unsigned>(i));
        ASSERT_TRUE(obiect.guid.DinText(guid));
        obiect.strat = 2;
        obiect.obiect = GS::UniString::DinUtf8("Piesă " + std::to_string(1000 + i));
        ASSERT_TRUE(model.elemente.Adauga(obiect));
    }
    model.biblioteca.fisiere.clear();
    std::string text, eroare;
    ASSERT_TRUE(simulata::ScrieProiectul(model, text, eroare)) << eroare;
    std::ofstream(dosar / "mare.pln") << text;
    ASSERT_TRUE(casa_.gazda.DeschideProiectul(teste::Lat(dosar / "mare.pln"), eroare)) << eroare;

    const rapidjson::Document r = Sectiunea();
    const rapidjson::Value& s = r["biblioteci"];
    EXPECT_EQ(s["lipsa"]["numar"].GetInt(), 107) << "the house's seven placed parts are missing too";
    EXPECT_EQ(s["lipsa"]["obiecte"].Size(), 80u);
    ASSERT_EQ(s["propuneri"].Size(), 40u);
    // The 45th, which the reply leaves out, is added by its id.
    const rapidjson::Document adaugat = Ruleaza(Biblioteca("adauga", R"("id":"b45")"));
    ASSERT_TRUE(adaugat["modificat"].GetBool()) << TextJson(adaugat);
    EXPECT_EQ(std::string(adaugat["schimbari"][0]["descriere"].GetString()).find("Biblioteca „Colecția "), 0u);
    EXPECT_EQ(casa_.gazda.Modelul().biblioteca.fisiere.size(), 1u);
}

}  // namespace
