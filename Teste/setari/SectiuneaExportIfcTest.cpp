// The section "export_ifc" through "setari" and the change command, with the real add-on in the stand-in host
// and the sample house (saved as casa.pln, four translators).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "text/Text.hpp"
#include "platforma/Cai.hpp"
#include "FixturaSetari.hpp"
#include "Comun/ContinutulFisierului.hpp"
#include "Comun/Mediu.hpp"
#include "modelare/Modifica.hpp"
#include "setari/AlegeTraducatorul.hpp"

namespace {

using teste::Cerere;
using teste::Json;

// Builds one export operation for the change command. `chei` is raw JSON members without a leading
// comma; when it is empty no comma is added, so the object stays valid JSON. The action is fixed
// here, which is why a case with another `actiune` has to build its own object.
std::string SetareIfc(const std::string& chei) {
    return R"({"tip":"setare","sectiune":"export_ifc","actiune":"exporta")" + (chei.empty() ? "" : "," + chei) + "}";
}

// Passes the path through the add-on's own display conversion, so an expected message holds the
// path in the form the messages show it.
std::string Citat(const std::string& cale) { return "„" + platforma::CaleDeAfisat(platforma::Utf16DinUtf8(cale)) + "”"; }

// A path the add-on gives (its separators '\\') as this system's.
std::filesystem::path Nativa(std::string cale) {
    // Paths from the add-on mix both separators. Where '/' is the separator, a backslash counts as
    // an ordinary character of a file name, and the existence checks would look for one oddly
    // named entry instead of nested folders.
    std::replace(cale.begin(), cale.end(), '\\', '/');
    return cale;
}

// Adds the export's two outcomes to the shared fixture: Exporta returns the parsed JSON reply of a
// request that ran, while RefuzulExportului returns the raw reply, because a request refused at
// the check answers with plain text starting with "eroare:" and not with JSON.
class SectiuneaExportIfc : public teste::FixturaSetari {
protected:
    rapidjson::Document Exporta(const std::string& chei) { return Ruleaza(SetareIfc(chei)); }
    std::string RefuzulExportului(const std::string& chei) { return casa_.Modifica(Cerere(SetareIfc(chei))); }
    // The user's documents folder is there, as on every computer; the add-on makes its own folders in it.
    void SetUp() override { std::filesystem::create_directories(std::filesystem::path(std::getenv("HOME")) / "Documents"); }
    // The collaborators' folder as the add-on names it, and a file in it.
    static std::string Colaboratori(const std::string& fisier = "") {
        // The mixed separators are deliberate: the tests compare this text exactly with the
        // add-on's reply. Pass it through Nativa before touching the disk.
        const std::string dosar = std::string(std::getenv("HOME")) + "/Documents\\Kervo-ai\\Pentru colaboratori";
        return fisier.empty() ? dosar : dosar + "\\" + fisier;
    }
};

TEST_F(SectiuneaExportIfc, SeCitesteCuTraducatorulImplicit) {
    const rapidjson::Document r = Json(casa_.Ruleaza("setari", R"({"sectiuni":["export_ifc"]})"));
    const rapidjson::Value& s = r["export_ifc"];
    EXPECT_STREQ(s["proiect"].GetString(), "casa");
    EXPECT_EQ(s["folder_implicit"].GetString(), Colaboratori());
    // No export has run in this test, yet the folder must already exist on disk, since the reply
    // offers it as the default.
    EXPECT_TRUE(std::filesystem::is_directory(Nativa(Colaboratori())));
    ASSERT_EQ(s["traducatori"].Size(), 4u);
    EXPECT_STREQ(s["traducatori"][2].GetString(), "Reference View");
    EXPECT_FALSE(s.HasMember("eroare_traducatori"));
    // The fourth of the list, not the first: the section has its own order of preference, the one
    // tested below as PreferinteTraducator::Sectiune.
    EXPECT_STREQ(s["traducator_implicit"].GetString(), "Design Transfer View");
    EXPECT_TRUE(std::string(s["nota"].GetString()).starts_with("IFC-ul se deschide în orice Archicad"));

    // The count starts at this call: the reading above has already listed the translators, and 1
    // still means the next listing.
    casa_.gazda.ImpuneCodul(api::IdOperatie::TraducatoriiIfc, 1, api::kRefuzat);
    const rapidjson::Document f = Json(casa_.Ruleaza("setari", R"({"sectiuni":["export_ifc"]})"));
    // A refused listing does not fail the whole section: the list comes back empty, the host's
    // code goes beside it, and the default translator is an empty string.
    EXPECT_EQ(f["export_ifc"]["traducatori"].Size(), 0u);
    EXPECT_EQ(f["export_ifc"]["eroare_traducatori"].GetInt(), api::kRefuzat);
    EXPECT_STREQ(f["export_ifc"]["traducator_implicit"].GetString(), "");
    EXPECT_EQ(casa_.gazda.BlocuriNeeliberate(), 0u);
}

// The export runs after the request's undo step, the project unchanged; a second one to the same file needs
// `suprascrie`, and its consent says the file goes.
TEST_F(SectiuneaExportIfc, ExportulComprimatApoiSuprascrierea) {
    const std::string casa_inainte = teste::ModelulSalvat(casa_.gazda.Modelul());
    const rapidjson::Document r = Exporta(R"("format":"ifczip")");
    // The request gives neither name nor folder: the name comes from the project, casa, the
    // extension from `format`, and the folder is the default one.
    const std::string tinta = Colaboratori("casa.ifczip");
    ASSERT_EQ(r["facute"].GetInt(), 1);
    EXPECT_EQ(std::string(r["schimbari"][0]["descriere"].GetString()),
              "Proiectul se exportă ca IFC în " + Citat(tinta) +
                  ", cu traducătorul „Design Transfer View”. Proiectul deschis nu se schimbă.");
    EXPECT_EQ(std::string(r["schimbari"][0]["atentie"].GetString()),
              "IFC-ul e " + Citat(tinta) +
                  " (traducătorul „Design Transfer View”); colaboratorul îl deschide cu File > Open. Planșele, cotele "
                  "și textele nu sunt în el");
    // These four bytes open a ZIP archive, so the check covers the content and not just the
    // extension.
    EXPECT_EQ(teste::InceputulFisierului(Nativa(tinta), 4), "PK\x03\x04");
    EXPECT_EQ(teste::ModelulSalvat(casa_.gazda.Modelul()), casa_inainte);
    // The log holds the path as the add-on builds it, not the display form that Citat gives.
    EXPECT_NE(casa_.JurnalulNou().find("export_ifc: " + tinta + " (Design Transfer View), cod 0"),
              std::string::npos);

    // The file from the first export is still there, so the same request is now refused at the
    // check, before any consent or save.
    EXPECT_EQ(RefuzulExportului(R"("format":"ifczip")"),
              "eroare: operatia 1: există deja " + Citat(tinta) +
                  ": alt `nume` sau `suprascrie`: true (cu acordul omului); nu s-a modificat nimic");
    // "coord" is enough for „Coordination View 2.0”: part of the name will do, in either case.
    const rapidjson::Document s = Exporta(R"("format":"ifczip","suprascrie":true,"traducator":"coord")");
    ASSERT_EQ(s["facute"].GetInt(), 1);
    EXPECT_EQ(std::string(s["schimbari"][0]["descriere"].GetString()),
              "Proiectul se exportă ca IFC în " + Citat(tinta) +
                  " (înlocuiește fișierul existent), cu traducătorul „Coordination View 2.0”. Proiectul deschis nu "
                  "se schimbă.");
    EXPECT_EQ(casa_.gazda.BlocuriNeeliberate(), 0u);
}

TEST_F(SectiuneaExportIfc, RefuzurileLaPropunere) {
    // One message answers three causes in the table: a forbidden character, the reserved Windows
    // device name nul, and a name of 121 bytes.
    const std::string nume_rau = "`nume` nu poate avea \\ / : * ? \" < > | (e un nume de fișier)";
    // An existing folder with no `lipsa` in it; the exports at the end of the test write into it
    // as well.
    const std::string dosar = teste::DosarNou("unde").string();
    const struct {
        std::string chei, eroare;
    } cazuri[] = {
        {R"("actiune":"exporta","format":"IFC")", "`format` e ifc sau ifczip (același IFC, comprimat)"},
        {R"("nume":"a:b")", nume_rau},
        {R"("nume":"nul")", nume_rau},
        {R"("nume":"a\u0007b")", "`nume` are caractere de control sau de direcție"},
        {R"("nume":")" + std::string(121, 'n') + "\"", nume_rau},
        {R"("unde":"relativ")", "folderul „relativ” nu există"},
        {R"("unde":"\\\\server\\share")", "folderul " + Citat("\\\\server\\share") + " nu există"},
        {R"("unde":")" + dosar + "/lipsa\"", "folderul „" + dosar + "/lipsa” nu există"},
        {R"("traducator":"xyz")",
         "nu găsesc traducătorul „xyz”; are: „General Translator”, „Coordination View 2.0”, „Reference View”, "
         "„Design Transfer View”"},
    };
    // A row that starts with `actiune` brings its own action, so it is wrapped without SetareIfc,
    // which would put the key in the object twice.
    for (const auto& caz : cazuri)
        EXPECT_EQ(casa_.Modifica(Cerere(caz.chei.starts_with("\"actiune\"")
                                            ? R"({"tip":"setare","sectiune":"export_ifc",)" + caz.chei + "}"
                                            : SetareIfc(caz.chei))),
                  "eroare: operatia 1: " + caz.eroare + "; nu s-a modificat nimic")
            << caz.chei;
    EXPECT_EQ(casa_.Modifica(Cerere(R"({"tip":"setare","sectiune":"export_ifc","actiune":"export"})")),
              "eroare: operatia 1: la export_ifc, `actiune` e exporta; nu s-a modificat nimic");
    // 120 bytes pass; a name that the extension's cut leaves empty names the file ".ifc".
    EXPECT_EQ(Exporta(R"("nume":")" + std::string(120, 'n') + "\",\"unde\":\"" + dosar + "\"")["facute"].GetInt(), 1);
    // The limit applies to the name before the extension: 120 bytes pass although the file's full
    // name has 124.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dosar) / (std::string(120, 'n') + ".ifc")));
    EXPECT_EQ(Exporta(R"("nume":".ab","unde":")" + dosar + "\"")["facute"].GetInt(), 1);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dosar) / ".ifc"));
    // Stays set for the rest of the test, so the exports that must succeed come before it.
    casa_.gazda.Vederea().documentare.fara_traducatori = true;
    EXPECT_EQ(RefuzulExportului(""), "eroare: operatia 1: proiectul n-are niciun traducător IFC (File > Interoperability > IFC > "
                           "IFC Translators); nu s-a modificat nimic");
    EXPECT_EQ(casa_.gazda.BlocuriNeeliberate(), 0u);
}

TEST_F(SectiuneaExportIfc, ProiectulNesalvatCereNume) {
    // A copy, so clearing its path and name does not touch the host's project until
    // DeschideModelul hands it over.
    simulata::Model model = casa_.gazda.Modelul();
    casa_.gazda.ProiectNou();
    model.proiect.cale.clear();
    model.proiect.nume = GS::UniString();
    casa_.gazda.DeschideModelul(model);
    EXPECT_EQ(RefuzulExportului(""), "eroare: operatia 1: proiectul n-are încă nume: dai `nume` (numele fișierului IFC); nu "
                           "s-a modificat nimic");
    // The extension given in `nume` is cut before the format's own is added: "Casa.pln" becomes
    // Casa.ifc, not Casa.pln.ifc. Without `format` the export is a plain ifc.
    EXPECT_EQ(Exporta(R"("nume":"Casa.pln")")["facute"].GetInt(), 1);
    EXPECT_TRUE(std::filesystem::exists(Nativa(Colaboratori("Casa.ifc"))));
}

// What the host does when the change runs: a refusal of the save (after consent), a translator gone since the
// consent, a save that answers 0 and writes nothing.
TEST_F(SectiuneaExportIfc, EsecurileLaAplicare) {
    casa_.gazda.ImpuneCodul(api::IdOperatie::Salveaza, 1, api::kRefuzat);
    rapidjson::Document r = Exporta("");
    ASSERT_EQ(r["erori"].Size(), 1u);
    EXPECT_STREQ(r["erori"][0].GetString(), "operatia 1: Archicad n-a exportat IFC-ul (cod -2130313211)");
    // The listing at apply (the second) gives none.
    casa_.gazda.ImpuneCodul(api::IdOperatie::TraducatoriiIfc, 2, api::kRefuzat);
    r = Exporta("");
    ASSERT_EQ(r["erori"].Size(), 1u);
    // Nothing follows "are: " because the refused listing leaves no translators to name.
    EXPECT_STREQ(r["erori"][0].GetString(), "operatia 1: nu găsesc traducătorul IFC; are: ");
    // The save now reports success without writing, so only the add-on's own look at the disk can
    // tell. This needs casa.ifc to be absent: neither export above wrote it, and an existing one
    // would be refused at the check, for lack of `suprascrie`.
    casa_.gazda.Vederea().documentare.salvare_fara_fisier = true;
    r = Exporta("");
    ASSERT_EQ(r["erori"].Size(), 1u);
    EXPECT_EQ(std::string(r["erori"][0].GetString()), "operatia 1: Archicad a spus că a exportat, dar fișierul " +
                                                          Citat(Colaboratori("casa.ifc")) + " nu există");
    EXPECT_EQ(casa_.gazda.BlocuriNeeliberate(), 0u);
}

// The choice among translators by the two preference lists, and the list as the messages give it.
TEST(AlegeTraducatorul, PreferinteleSiNumeleDorit) {
    // The first member of each entry is null, so the choice can rest on the names alone.
    auto lista = [](std::initializer_list<const char*> nume) {
        API_ListaTraducatoriIfc l;
        for (const char* n : nume) l.push_back({nullptr, GS::UniString::DinUtf8(n)});
        return l;
    };
    using setari::PreferinteTraducator;
    const API_ListaTraducatoriIfc casa =
        lista({"General Translator", "Coordination View 2.0", "Reference View", "Design Transfer View"});
    // `ales` is an index in the list, -1 for none. With no wish the preference decides: in the
    // sample list Export takes 0 and Sectiune 3; a preferred name may stand inside a longer one,
    // and with no preferred name present the first entry wins. A wish overrides the preference:
    // "r?f" finds "Ref" at 2, "tr*view" finds "Transfer View" at 3, and "*" takes 0 even under
    // Sectiune. A wish that matches nothing gives -1, with no fall back to the preference.
    const struct {
        API_ListaTraducatoriIfc lista;
        std::string dorit;
        PreferinteTraducator preferinte;
        int ales;
    } cazuri[] = {
        {casa, "", PreferinteTraducator::Export, 0},
        {casa, "", PreferinteTraducator::Sectiune, 3},
        {lista({"Design Transfer View", "Reference View"}), "", PreferinteTraducator::Export, 1},
        {lista({"Coordination", "Copie pentru Design Transfer"}), "", PreferinteTraducator::Sectiune, 1},
        {lista({"Alfa", "Beta"}), "", PreferinteTraducator::Export, 0},
        {lista({}), "", PreferinteTraducator::Export, -1},
        {lista({}), "x", PreferinteTraducator::Sectiune, -1},
        {casa, "COORD", PreferinteTraducator::Sectiune, 1},
        {casa, "r?f", PreferinteTraducator::Export, 2},
        {casa, "tr*view", PreferinteTraducator::Export, 3},
        {casa, "*", PreferinteTraducator::Sectiune, 0},
        {casa, "xyz", PreferinteTraducator::Export, -1},
    };
    for (const auto& caz : cazuri)
        EXPECT_EQ(setari::AlegeTraducatorul(caz.lista, caz.dorit, caz.preferinte), caz.ales) << caz.dorit;
    // An empty list gives an empty text, with no quotes or separator, which the message for a
    // translator missing at apply relies on.
    EXPECT_EQ(setari::ListeazaTraducatorii(lista({})), "");
    EXPECT_EQ(setari::ListeazaTraducatorii(lista({"A", "B c"})), "„A”, „B c”");
}

}  // namespace
