// The section "import_atribute": the sources beside the sample house, fills and the four kinds brought from the
// office's template (created, or replaced in place), the refusals before any change, a host that will not read
// one kind, a creation refused among five, and each request undone by one Undo.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "Api/Apel.hpp"
#include "Comun/Json.hpp"
#include "Comun/Mediu.hpp"
#include "fisiere/RegistrulFisierelor.hpp"
#include "setari/OperatiaSetare.hpp"
#include "setari/SchimbareSetare.hpp"
#include "FixturaSetari.hpp"
#include "OperatiiSetare.hpp"

namespace {

using simulata::TipAtribut;
using teste::Setare;

class SectiuneaImportAtribute : public teste::FixturaSetari {
protected:
    // The id the read gives birou.tpl (the read comes first, as it does for the assistant).
    std::string IdulBiroului() {
        const rapidjson::Document r = Citeste("import_atribute");
        for (const rapidjson::Value& s : r["import_atribute"]["surse"].GetArray())
            if (std::string(s["nume"].GetString()) == "birou.tpl") return s["id"].GetString();
        ADD_FAILURE() << "birou.tpl nu e printre surse";
        return "";
    }
    std::string Importa(const std::string& rest) { return Setare("import_atribute", "importa", rest); }
    // The import of one kind from the file proposed, the file changed by `schimba` (as while the dialog is open),
    // then applied: the apply's answer.
    template <class Schimba>
    std::string AplicaDupaSchimbare(const std::filesystem::path& fisier, const std::string& tip, Schimba schimba) {
        const std::string id = fisiere::InregistreazaFisierul(platforma::Utf16DinUtf8(fisier.string()));
        const rapidjson::Document op = teste::Json(Importa(R"("sursa":")" + id + R"(","tipuri":[")" + tip + R"("])"));
        setari::SchimbareSetare schimbare;
        schimbare.sectiune = "import_atribute";
        schimbare.actiune = "importa";
        if (const std::string propusa = setari::PropuneOperatiaSetare(op, schimbare); !propusa.empty()) return propusa;
        schimba();
        return setari::AplicaOperatiaSetare(op, schimbare);
    }
};

TEST_F(SectiuneaImportAtribute, SurseleDeLangaProiect) {
    const rapidjson::Document citit = Citeste("import_atribute");
    const rapidjson::Value& r = citit["import_atribute"];
    std::string surse;
    for (const rapidjson::Value& s : r["surse"].GetArray())
        surse += std::string(s["id"].GetString()) + " " + s["nume"].GetString() + " (" + s["unde"].GetString() + "); ";
    // The templates before the projects, each numbered in order.
    EXPECT_NE(surse.find("birou.tpl (lângă proiect); "), std::string::npos) << surse;
    EXPECT_NE(surse.find("casa.pln (lângă proiect); "), std::string::npos) << surse;
    EXPECT_LT(surse.find("birou.tpl"), surse.find("casa.pln"));
    EXPECT_EQ(std::string(r["ce_se_aduce"].GetString()), "creioane, linii, hasuri, categorii_zone");
    EXPECT_EQ(std::string(r["alte_proiecte"].GetString()),
              "orice .pln / .pla găsit cu kervo_archicad_fisiere (id-ul „f…”) merge ca sursă");
    EXPECT_FALSE(r.HasMember("se_poate_schimba"));
}

TEST_F(SectiuneaImportAtribute, HasurileNoiSiCeleCuAcelasiNume) {
    const std::string sursa = IdulBiroului();
    const simulata::Atribut beton_inainte = *Atributul(TipAtribut::Hasura, "Beton");
    rapidjson::Document r = Ruleaza(Importa(R"("sursa":")" + sursa + R"(","tipuri":["hasuri","hasuri"])"));
    ASSERT_TRUE(r["modificat"].GetBool()) << teste::TextJson(r);
    EXPECT_EQ(std::string(r["schimbari"][0]["descriere"].GetString()),
              "Din „birou.tpl” se aduc: 2 hasuri; rămân neatinse 1 cu același nume");
    ASSERT_NE(Atributul(TipAtribut::Hasura, "Pietriș"), nullptr);
    EXPECT_EQ(Atributul(TipAtribut::Hasura, "Pietriș")->tipizate.Ale<simulata::atribute::CampuriTipHasura>().puncte_citit().size(), 2u);
    ASSERT_NE(Atributul(TipAtribut::Hasura, "OSB"), nullptr);
    EXPECT_EQ(*Atributul(TipAtribut::Hasura, "Beton"), beton_inainte) << "left alone";
    EXPECT_EQ(Atributul(TipAtribut::Linie, "Linie punct"), nullptr) << "only the fills were asked for";
    UndoRefaceOctetii();

    // Replaced in place: the same index, the source's pattern.
    r = Ruleaza(Importa(R"("sursa":")" + sursa + R"(","tipuri":["hasuri"],"nume":["beton*"],"suprascrie":true)"));
    EXPECT_EQ(std::string(r["schimbari"][0]["descriere"].GetString()),
              "Din „birou.tpl” se aduc: nimic nou; se înlocuiesc 1 existente („Beton”)");
    const simulata::Atribut* beton = Atributul(TipAtribut::Hasura, "Beton");
    ASSERT_NE(beton, nullptr);
    EXPECT_EQ(beton->index, beton_inainte.index);
    EXPECT_EQ(beton->tipizate.Ale<simulata::atribute::CampuriTipHasura>().lungimi_citit(), (simulata::Numere{0.3, 0.1}));
    UndoRefaceOctetii();

    EXPECT_EQ(Refuzul(Importa(R"("sursa":")" + sursa + R"(","tipuri":["hasuri"],"nume":["BETON"])")),
              "eroare: operatia 1: n-am ce aduce din „birou.tpl”: tot ce s-a cerut există deja (1 cu același nume; "
              "`suprascrie`: true le-ar înlocui); nu s-a modificat nimic");
}

TEST_F(SectiuneaImportAtribute, ToateFelurileCuOCreareRefuzata) {
    const std::string sursa = IdulBiroului();
    casa_.gazda.ImpuneCodul(api::IdOperatie::CreeazaAtributulCuDefinitii, 3, api::kRefuzat);
    const rapidjson::Document r = Ruleaza(Importa(R"("sursa":")" + sursa + "\""));
    ASSERT_TRUE(r["modificat"].GetBool()) << teste::TextJson(r);
    EXPECT_EQ(std::string(r["schimbari"][0]["descriere"].GetString()),
              "Din „birou.tpl” se aduc: 1 categorii_zone, 1 creioane, 2 hasuri, 1 linii; rămân neatinse 1 cu același "
              "nume");
    EXPECT_EQ(std::string(r["schimbari"][0]["atentie"].GetString()),
              "4 aduse, 1 refuzate (cod " + std::to_string(api::kRefuzat) + ")");
    EXPECT_NE(Atributul(TipAtribut::SetCreioane, "Creioane birou"), nullptr);
    EXPECT_NE(Atributul(TipAtribut::Linie, "Linie punct"), nullptr);
    EXPECT_NE(Atributul(TipAtribut::CategorieZona, "Tehnic"), nullptr);
    UndoRefaceOctetii();
}

// The same import twice in one request: the second finds everything brought by the first, which is no refusal.
TEST_F(SectiuneaImportAtribute, ADouaOaraNuMaiENimicDeAdus) {
    const std::string sursa = IdulBiroului();
    const std::string importa = Importa(R"("sursa":")" + sursa + R"(","tipuri":["hasuri"])");
    const rapidjson::Document r = Ruleaza(importa + "," + importa);
    ASSERT_TRUE(r["modificat"].GetBool()) << teste::TextJson(r);
    EXPECT_EQ(r["facute"].GetInt(), 2) << teste::TextJson(r);
    EXPECT_EQ(r["erori"].Size(), 0u);
    EXPECT_EQ(std::string(r["schimbari"][1]["atentie"].GetString()), "nimic de adus: atributele sunt deja în proiect");
    UndoRefaceOctetii();
}

// A file the project-file search found serves by its own id, whether or not the section was read.
TEST_F(SectiuneaImportAtribute, FisierulGasitDeCautare) {
    const std::string id = fisiere::InregistreazaFisierul(platforma::Utf16DinUtf8(KERVO_PROIECTE "/birou.tpl"));
    const rapidjson::Document r = Ruleaza(Importa(R"("sursa":")" + id + R"(","tipuri":["categorii_zone"])"));
    ASSERT_TRUE(r["modificat"].GetBool()) << teste::TextJson(r);
    EXPECT_EQ(std::string(r["schimbari"][0]["descriere"].GetString()), "Din „birou.tpl” se aduc: 1 categorii_zone");
    EXPECT_NE(Atributul(TipAtribut::CategorieZona, "Tehnic"), nullptr);
    UndoRefaceOctetii();
}

// A link is never handed to the host as a source, wherever it leads: it may lead to a device or a pipe.
TEST_F(SectiuneaImportAtribute, OLegaturaNuEOSursa) {
    const auto dosar = teste::DosarNou("import-legatura");
    std::filesystem::create_symlink(KERVO_PROIECTE "/birou.tpl", dosar / "legat.tpl");
    const std::string id = fisiere::InregistreazaFisierul(platforma::Utf16DinUtf8((dosar / "legat.tpl").string()));
    EXPECT_EQ(Refuzul(Importa(R"("sursa":")" + id + R"(","tipuri":["categorii_zone"])")),
              "eroare: operatia 1: fișierul „legat.tpl” nu e un fișier obișnuit (ci o legătură, un dispozitiv sau o "
              "conductă); nu s-a modificat nimic");
    EXPECT_EQ(Atributul(TipAtribut::CategorieZona, "Tehnic"), nullptr);
}

// What the user saw described is what is brought: a source swapped for another file between the two steps is
// refused, nothing brought.
TEST_F(SectiuneaImportAtribute, SursaSchimbataDupaAcordNuSeAduce) {
    const auto dosar = teste::DosarNou("import-schimbat");
    std::filesystem::copy_file(KERVO_PROIECTE "/birou.tpl", dosar / "sursa.tpl");
    EXPECT_EQ(AplicaDupaSchimbare(dosar / "sursa.tpl", "hasuri",
                                  [&] {
                                      std::filesystem::copy_file(KERVO_PROIECTE "/casa.pln", dosar / "sursa.tpl",
                                                                 std::filesystem::copy_options::overwrite_existing);
                                  }),
              "sursa „sursa.tpl” s-a schimbat după ce ai văzut ce aduce: cere importul din nou");
    EXPECT_EQ(Atributul(TipAtribut::Hasura, "Pietriș"), nullptr);
    EXPECT_EQ(casa_.gazda.BlocuriNeeliberate(), 0u);
}

// A source with the same names and other definitions is another source: swapped while the dialog was open, it is
// refused, never built under the description the user saw.
TEST_F(SectiuneaImportAtribute, AceleasiNumeAlteDefinitiiNuSeAduc) {
    const auto dosar = teste::DosarNou("import-definitii");
    const auto scrie = [&](const std::string& fel) {
        std::ofstream(dosar / "sursa.tpl", std::ios::trunc)
            << R"({"format":"kervo-pln","versiune":1,"etaje":[{"index":0,"nume":"Parter","nivel_m":0.0}],)"
            << R"("atribute":{"linii":[{"index":1,"nume":"Linie a","campuri":)" << fel << "}]},\"fel\":\"tpl\"}";
    };
    scrie(R"({"fel":"plina"})");
    EXPECT_EQ(AplicaDupaSchimbare(dosar / "sursa.tpl", "linii", [&] { scrie(R"({"fel":"intrerupta","segmente_mm":[4.0,1.0]})"); }),
              "sursa „sursa.tpl” s-a schimbat după ce ai văzut ce aduce: cere importul din nou");
    EXPECT_EQ(Atributul(TipAtribut::Linie, "Linie a"), nullptr);
    EXPECT_EQ(casa_.gazda.BlocuriNeeliberate(), 0u);
}

// The exact name first: with fills „Cărămidă” and „Cărămidă ” in the project, a source's „Cărămidă ” replaces the
// project's „Cărămidă ” and leaves „Cărămidă” as it was; of a source's „Nou” and „Nou ”, only the first is made, the
// second is named among the same-named. The consent names what `suprascrie` replaces.
TEST_F(SectiuneaImportAtribute, NumeleExacteIntai) {
    simulata::Model model = casa_.gazda.Modelul();
    const simulata::Atribut caramida = *Atributul(TipAtribut::Hasura, "Cărămidă");
    simulata::Atribut geaman = caramida;
    geaman.index = 6;
    geaman.nume = GS::UniString::DinUtf8("Cărămidă ");
    model.atribute.insert(std::find_if(model.atribute.begin(), model.atribute.end(),
                                       [&](const simulata::Atribut& a) { return a.tip > TipAtribut::Hasura; }),
                          geaman);
    casa_.gazda.DeschideModelul(model);
    const auto dosar = teste::DosarNou("import-exacte");
    std::ofstream(dosar / "sursa.tpl")
        << R"({"format":"kervo-pln","versiune":1,"etaje":[{"index":0,"nume":"Parter","nivel_m":0.0}],"atribute":{)"
        << R"("hasuri":[{"index":1,"nume":"Cărămidă ","campuri":{"fel":"plina"}},)"
        << R"({"index":2,"nume":"Nou","campuri":{"fel":"plina"}},{"index":3,"nume":"Nou ","campuri":{"fel":"plina"}}]},)"
        << R"("fel":"tpl"})";
    const std::string id = fisiere::InregistreazaFisierul(platforma::Utf16DinUtf8((dosar / "sursa.tpl").string()));

    const rapidjson::Document r = Ruleaza(Importa(R"("sursa":")" + id + R"(","suprascrie":true)"));
    ASSERT_TRUE(r["modificat"].GetBool()) << teste::TextJson(r);
    EXPECT_EQ(std::string(r["schimbari"][0]["descriere"].GetString()),
              "Din „sursa.tpl” se aduc: 1 hasuri; se înlocuiesc 1 existente („Cărămidă ”); rămân neatinse 1 cu același "
              "nume (din sursă nu se aduc nici „Nou ”: în sursă e deja un nume la fel)");
    EXPECT_TRUE(*Atributul(TipAtribut::Hasura, "Cărămidă") == caramida);
    ASSERT_NE(Atributul(TipAtribut::Hasura, "Cărămidă "), nullptr);
    EXPECT_EQ(Atributul(TipAtribut::Hasura, "Cărămidă ")->index, 6);
    EXPECT_FALSE(*Atributul(TipAtribut::Hasura, "Cărămidă ") == geaman) << "the twin's definition is the source's";
    EXPECT_NE(Atributul(TipAtribut::Hasura, "Nou"), nullptr);
    EXPECT_EQ(Atributul(TipAtribut::Hasura, "Nou "), nullptr);
    EXPECT_EQ(casa_.gazda.BlocuriNeeliberate(), 0u);
}

// The source's names become the project's: each is read as a name, and those that do not show as themselves (a line
// of their own, a turn of the writing, a zero-width space beside a name the project has) stay out, counted.
TEST_F(SectiuneaImportAtribute, NumeleSurseiSeCitescCaNume) {
    const auto dosar = teste::DosarNou("import-nume");
    std::ofstream(dosar / "ascunse.tpl")
        << R"({"format":"kervo-pln","versiune":1,"etaje":[{"index":0,"nume":"Parter","nivel_m":0.0}],"atribute":{)"
        << R"("linii":[{"index":1,"nume":"x\r\n2099 [proba]","campuri":{"fel":"plina"}},)"
        << R"({"index":2,"nume":"\u202Eanil","campuri":{"fel":"plina"}},{"index":3,"nume":"Bună","campuri":{"fel":"plina"}}],)"
        << R"("hasuri":[{"index":1,"nume":"Beton\u200B","campuri":{"fel":"plina"}}],)"
        << R"("categorii_zone":[{"index":1,"nume":"Z\u0007","campuri":{"cod":"Z"}}]},"fel":"tpl"})";
    const std::string id = fisiere::InregistreazaFisierul(platforma::Utf16DinUtf8((dosar / "ascunse.tpl").string()));
    const rapidjson::Document r = Ruleaza(Importa(R"("sursa":")" + id + "\""));
    ASSERT_TRUE(r["modificat"].GetBool()) << teste::TextJson(r);
    EXPECT_EQ(std::string(r["schimbari"][0]["descriere"].GetString()),
              "Din „ascunse.tpl” se aduc: 1 linii; refuzate: 4 (nume cu caractere ascunse sau prea lungi)");
    EXPECT_NE(Atributul(TipAtribut::Linie, "Bună"), nullptr);
    EXPECT_EQ(Atributul(TipAtribut::Hasura, "Beton\u200B"), nullptr);
    UndoRefaceOctetii();
}

// A source name that only looks other than one of the project's (written decomposed, with a space or a no-break
// space at its end or a no-break space inside, in capitals) is that name: counted as same-named, never brought as its twin; replaced, the
// attribute keeps the project's name and index. A file's name is not refused for its ends.
TEST_F(SectiuneaImportAtribute, NumeleCareSeamanaSuntAleProiectului) {
    const auto dosar = teste::DosarNou("import-gemeni");
    std::ofstream(dosar / "gemeni.tpl")
        << R"({"format":"kervo-pln","versiune":1,"etaje":[{"index":0,"nume":"Parter","nivel_m":0.0}],"atribute":{)"
        << R"("linii":[{"index":1,"nume":"Linie continuă ","campuri":{"fel":"plina"}},)"
        << R"({"index":4,"nume":"LINIE\u00A0întreruptă","campuri":{"fel":"plina"}},)"
        << R"({"index":2,"nume":"Linie ax\u034F","campuri":{"fel":"plina"}},{"index":3,"nume":"Bună","campuri":{"fel":"plina"}}],)"
        << R"("hasuri":[{"index":1,"nume":"Ca\u0306ra\u0306mida\u0306","campuri":{"fel":"plina"}}],)"
        << R"("categorii_zone":[{"index":1,"nume":"DORMITOR\u00A0","campuri":{"cod":"Z"}}]},"fel":"tpl"})";
    const std::string id = fisiere::InregistreazaFisierul(platforma::Utf16DinUtf8((dosar / "gemeni.tpl").string()));
    ASSERT_NE(Atributul(TipAtribut::Hasura, "Cărămidă"), nullptr);
    ASSERT_NE(Atributul(TipAtribut::CategorieZona, "Dormitor"), nullptr);
    const simulata::Atribut caramida = *Atributul(TipAtribut::Hasura, "Cărămidă");
    const simulata::Atribut dormitor = *Atributul(TipAtribut::CategorieZona, "Dormitor");
    const std::string refuzate = "refuzate: 1 (nume cu caractere ascunse sau prea lungi)";

    rapidjson::Document r = Ruleaza(Importa(R"("sursa":")" + id + "\""));
    ASSERT_TRUE(r["modificat"].GetBool()) << teste::TextJson(r);
    EXPECT_EQ(std::string(r["schimbari"][0]["descriere"].GetString()),
              "Din „gemeni.tpl” se aduc: 1 linii; rămân neatinse 4 cu același nume; " + refuzate);
    EXPECT_NE(Atributul(TipAtribut::Linie, "Bună"), nullptr);
    EXPECT_EQ(Atributul(TipAtribut::Linie, "Linie continuă "), nullptr);
    EXPECT_EQ(Atributul(TipAtribut::Hasura, "Ca\u0306ra\u0306mida\u0306"), nullptr);
    EXPECT_EQ(Atributul(TipAtribut::CategorieZona, "DORMITOR\u00A0"), nullptr);
    EXPECT_EQ(Atributul(TipAtribut::Linie, "LINIE\u00A0întreruptă"), nullptr);
    UndoRefaceOctetii();

    r = Ruleaza(Importa(R"("sursa":")" + id + R"(","suprascrie":true)"));
    ASSERT_TRUE(r["modificat"].GetBool()) << teste::TextJson(r);
    EXPECT_EQ(std::string(r["schimbari"][0]["descriere"].GetString()),
              "Din „gemeni.tpl” se aduc: 1 linii; se înlocuiesc 4 existente („Linie continuă”, „Linie întreruptă”, "
              "„Cărămidă”, „Dormitor”); " +
                  refuzate);
    const simulata::Atribut* inlocuita = Atributul(TipAtribut::Hasura, "Cărămidă");
    ASSERT_NE(inlocuita, nullptr) << "the project's name stays";
    EXPECT_EQ(inlocuita->index, caramida.index);
    EXPECT_FALSE(*inlocuita == caramida) << "its definition is the source's";
    EXPECT_EQ(Atributul(TipAtribut::Hasura, "Ca\u0306ra\u0306mida\u0306"), nullptr);
    const simulata::Atribut* categoria = Atributul(TipAtribut::CategorieZona, "Dormitor");
    ASSERT_NE(categoria, nullptr);
    EXPECT_EQ(categoria->index, dormitor.index);
    EXPECT_FALSE(*categoria == dormitor) << "its definition is the source's";
    EXPECT_NE(Atributul(TipAtribut::Linie, "Linie continuă"), nullptr);
    EXPECT_EQ(Atributul(TipAtribut::Linie, "Linie continuă "), nullptr);
    UndoRefaceOctetii();
}

TEST_F(SectiuneaImportAtribute, RefuzateInainteDeOriceSchimbare) {
    const std::string sursa = IdulBiroului();
    const std::string tipuri = "se aduc doar creioane, linii, hasuri, categorii_zone; suprafețele, materialele, "
                               "compozitele, straturile și combinațiile le aduce omul cu File > Attribute Manager "
                               "(API-ul nu dă din sursă materialele și straturile la care trimit)";
    const std::string fara_sursa = "dai `sursa` = id-ul unei surse din secțiunea import_atribute („a1”) sau al unui "
                                   "fișier din kervo_archicad_fisiere („f3”)";
    RefuzateDupaOperatieValida({
        {Importa(R"("sursa":")" + sursa + R"(","tipuri":["hasuri","materiale"])"), tipuri},
        {Importa(R"("sursa":")" + sursa + R"(","tipuri":["Hasuri"])"), tipuri},
        {Importa(R"("sursa":"a9")"), fara_sursa},
        {Importa(R"("sursa":"f77")"), fara_sursa},
        {Importa(R"("sursa":"/home/birou.tpl")"), fara_sursa},
        {Importa(R"("sursa":"Gazda/Proiecte/birou.tpl")"), fara_sursa},
        {Setare("import_atribute", "Importa", R"("sursa":")" + sursa + "\""), "la import_atribute, `actiune` e importa"},
    });
    // The host will not read the source's line types: a fills-only import fails too, naming the source.
    casa_.gazda.RefuzaAtributeleDinFisier(API_LinetypeID, true);
    EXPECT_EQ(Refuzul(Importa(R"("sursa":")" + sursa + R"(","tipuri":["hasuri"])")),
              "eroare: operatia 1: Archicad n-a putut citi atributele din „birou.tpl” (cod " +
                  std::to_string(api::kRefuzat) + "); nu s-a modificat nimic");
    EXPECT_EQ(casa_.gazda.BlocuriNeeliberate(), 0u);
}

}  // namespace
