// "export_ifc" with the real add-on in the stand-in host and the sample house, whose four translators are
// "General Translator", "Coordination View 2.0", "Reference View" and "Design Transfer View".
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "Comun/ContinutulFisierului.hpp"
#include "Comun/Gazda/Casa.hpp"
#include "Comun/Json.hpp"
#include "citire/ComandaExportIfc.hpp"
#include "jurnal/AnuntaUtilizatorul.hpp"
#include "platforma/Dosare.hpp"
#include "text/Text.hpp"

namespace {

using teste::Casa;
using api::IdOperatie;

// Compared with the whole reply, so every letter and diacritic of it counts, unlike the journal
// checks, which look only for a part.
constexpr char kFaraTraducator[] =
    "eroare: proiectul n-are niciun traducător IFC (File > Interoperability > IFC > IFC Translators)";

// A path of the reply as this system's (the host's '\\' made '/').
std::filesystem::path Nativa(std::string cale) {
    // Off Windows std::filesystem takes '\\' for an ordinary character: the whole path would be
    // one file name, and no comparison with a path joined by "/" could hold.
    std::replace(cale.begin(), cale.end(), '\\', '/');
    return cale;
}

// Takes the first entry of "fisiere" without looking whether it is there, so the reply must
// already be known to be an object; an "eroare: ..." text has no members to index.
std::filesystem::path Cale(const rapidjson::Value& raspuns) { return Nativa(raspuns["fisiere"][0]["cale"].GetString()); }

// The export folder, as the command makes it.
std::filesystem::path DosarulIfc() {
    return Nativa(platforma::Utf8DinUtf16(
               platforma::AflaDosarSpecial(static_cast<int>(platforma::FelDosarSpecial::Temporar)))) /
           "KERVO-ifc";
}

TEST(ExportIfc, CasaIeseCuTraducatorulGeneralSiSeAnunta) {
    // Static because a lambda without captures can name it only then, and because nothing here
    // unregisters the listener, which may still be called after the test has ended.
    static std::vector<std::string> anunturi;
    legatura::PrimesteAnunturile([](const std::string& anunt) { anunturi.push_back(anunt); });
    Casa c;
    // Drops whatever was announced while the house was being set up, so that the count of exactly
    // one below belongs to the export alone.
    anunturi.clear();
    const std::string text = c.Ruleaza("export_ifc", "{}");
    const rapidjson::Document r = teste::Json(text);
    ASSERT_TRUE(r.IsObject()) << text;
    // The keys in their order.
    const std::vector<std::string> chei = {"traducator", "octeti", "secunde", "fisiere", "erori"};
    std::vector<std::string> gasite;
    // rapidjson walks the members in the order they were parsed, so comparing the vectors catches
    // a moved key as well as a missing or an extra one.
    for (const auto& m : r.GetObject()) gasite.emplace_back(m.name.GetString());
    EXPECT_EQ(gasite, chei);
    EXPECT_STREQ(r["traducator"].GetString(), "General Translator");
    EXPECT_STREQ(r["fisiere"][0]["id"].GetString(), "ifc");
    EXPECT_STREQ(r["fisiere"][0]["nume"].GetString(), "casa.ifc");
    EXPECT_EQ(Cale(r), DosarulIfc() / "casa.ifc");
    EXPECT_EQ(static_cast<std::uintmax_t>(r["octeti"].GetInt()), std::filesystem::file_size(Cale(r)));
    EXPECT_EQ(r["secunde"].GetInt(), 0);
    EXPECT_TRUE(r["erori"].IsArray() && r["erori"].Empty());
    // Both the opening of the STEP file and the translator's name must stand in the first 400
    // bytes: the choice has to reach the file itself, not just the reply.
    const std::string ifc = teste::InceputulFisierului(Cale(r), 400);
    EXPECT_TRUE(ifc.starts_with("ISO-10303-21;")) << ifc;
    EXPECT_NE(ifc.find("General Translator"), std::string::npos) << ifc;
    // The unescaped dot between the folder and "casa" accepts either path separator, and
    // [1-9][0-9]* refuses a size of 0.
    EXPECT_TRUE(std::regex_search(c.JurnalulNou(),
                                  std::regex("export_ifc \\(dosar\\): .*KERVO-ifc.casa\\.ifc \\(General Translator\\), "
                                             "cod 0, [1-9][0-9]* octeti, [0-9]+ ms")))
        << c.JurnalulNou();
    ASSERT_EQ(anunturi.size(), 1u);
    EXPECT_TRUE(anunturi[0].ends_with("am exportat modelul ca IFC în dosarul Kervo-ai, la cerere")) << anunturi[0];
    EXPECT_EQ(c.gazda.BlocuriNeeliberate(), 0u);
}

// The wanted name passes through several steps: forbidden and control characters become "_", a
// short extension such as ".pln" is dropped, though ".12345" stays, and the rest is cut to 100
// bytes before ".ifc" is added. When nothing usable is left, as for ".pln", or when the parameters
// hold no text name, the project's own name "casa" is used.
TEST(ExportIfc, NumeleFisierului) {
    struct Caz {
        std::string parametri, nume;
    };
    const std::string x150(150, 'x');
    const Caz cazuri[] = {
        {"nu e JSON", "casa.ifc"},
        {"[1,2]", "casa.ifc"},
        {R"({"nume":7})", "casa.ifc"},
        {R"({"nume":"a:b/c"})", "a_b_c.ifc"},
        {R"({"nume":"plan.pln"})", "plan.ifc"},
        {R"({"nume":"v.12345"})", "v.12345.ifc"},
        {R"({"nume":".pln"})", "casa.ifc"},
        {R"({"nume":"t\tn\u0001"})", "t_n_.ifc"},
        {R"({"nume":")" + x150 + "\"}", std::string(100, 'x') + ".ifc"},
        // The cut at 100 bytes keeps whole characters: "ă" would end at byte 101.
        {R"({"nume":")" + std::string(99, 'x') + "ăb\"}", std::string(99, 'x') + ".ifc"},
        // A name Windows keeps for a device would be written to the device.
        {R"({"nume":"CON"})", "_CON.ifc"},
        {R"({"nume":"aux.txt"})", "_aux.ifc"},
    };
    Casa c;
    for (const Caz& caz : cazuri) {
        const std::string text = c.Ruleaza("export_ifc", caz.parametri);
        const rapidjson::Document r = teste::Json(text);
        ASSERT_TRUE(r.IsObject()) << caz.parametri << " → " << text;
        // GetString gives a const char*, but the std::string on the other side makes this a
        // comparison of text, not of pointers.
        EXPECT_EQ(r["fisiere"][0]["nume"].GetString(), caz.nume) << caz.parametri;
        EXPECT_EQ(Cale(r), DosarulIfc() / caz.nume);
        EXPECT_TRUE(std::filesystem::exists(Cale(r))) << caz.nume;
    }
    EXPECT_EQ(c.gazda.BlocuriNeeliberate(), 0u);
}

// A wanted translator is matched without regard to case and on a part of its name, with * for a
// run of characters and ? for one: "d?sign" finds "Design Transfer View". A text that matches
// nothing is an error listing the available names, not a silent fall back to the default.
TEST(ExportIfc, AlegereaTraducatorului) {
    Casa c;
    const struct {
        std::string parametri, raspuns;
    } cazuri[] = {
        {R"({"traducator":"coord"})", "Coordination View 2.0"},
        {R"({"traducator":"REF*view"})", "Reference View"},
        {R"({"traducator":"d?sign"})", "Design Transfer View"},
        {R"({"traducator":"xyz"})",
         "eroare: nu găsesc traducătorul „xyz”; are: „General Translator”, „Coordination View 2.0”, „Reference View”, "
         "„Design Transfer View”"},
    };
    for (const auto& caz : cazuri) {
        const std::string text = c.Ruleaza("export_ifc", caz.parametri);
        // The expected text itself says which kind of case it is: an error is compared whole,
        // while for a success it is just the translator's name.
        if (caz.raspuns.starts_with("eroare: ")) {
            EXPECT_EQ(text, caz.raspuns);
        } else {
            const rapidjson::Document r = teste::Json(text);
            ASSERT_TRUE(r.IsObject()) << text;
            EXPECT_EQ(r["traducator"].GetString(), caz.raspuns);
            EXPECT_NE(teste::InceputulFisierului(Cale(r), 400).find(caz.raspuns), std::string::npos);
        }
        EXPECT_EQ(c.gazda.BlocuriNeeliberate(), 0u) << caz.parametri;
    }
    // Only "Design Transfer" and "Reference": the command's list has "Reference" first.
    simulata::Model model = c.gazda.Modelul();
    // The host lists "Design Transfer View" first on purpose: a command that simply took the
    // host's first translator would fail the check below.
    model.traducatori_ifc = {GS::UniString::DinUtf8("Design Transfer View"), GS::UniString::DinUtf8("Reference View")};
    c.gazda.DeschideModelul(model);
    const rapidjson::Document r = teste::Json(c.Ruleaza("export_ifc", "{}"));
    EXPECT_STREQ(r["traducator"].GetString(), "Reference View");
}

TEST(ExportIfc, FaraTraducatoriNiciFisier) {
    Casa c;
    c.gazda.Vederea().documentare.fara_traducatori = true;
    // A translator is asked for by name, yet the reply is not "nu găsesc traducătorul": an empty
    // list is reported before any name is looked up.
    EXPECT_EQ(c.Ruleaza("export_ifc", R"({"traducator":"xyz"})"), kFaraTraducator);
    c.gazda.Vederea().documentare.fara_traducatori = false;
    // A listing the host refuses counts as none, and what it handed out before refusing goes back.
    c.gazda.ImpuneCodul(IdOperatie::TraducatoriiIfc, 1, api::kRefuzat);
    EXPECT_EQ(c.Ruleaza("export_ifc", "{}"), kFaraTraducator);
    // A failed allocation while listing ends in the same reply as a refusal, and the count of
    // blocks below covers all three attempts together.
    c.gazda.EsueazaAlocarea(3);
    EXPECT_EQ(c.Ruleaza("export_ifc", "{}"), kFaraTraducator);
    EXPECT_EQ(c.gazda.BlocuriNeeliberate(), 0u);
    EXPECT_FALSE(std::filesystem::exists(DosarulIfc() / "casa.ifc"));
}

TEST(ExportIfc, UnExportEsuatNuLasaFisier) {
    Casa c;
    // An earlier export of the same name: a failed one takes it away rather than leave the old model there.
    ASSERT_TRUE(teste::Json(c.Ruleaza("export_ifc", "{}")).IsObject());
    ASSERT_TRUE(std::filesystem::exists(DosarulIfc() / "casa.ifc"));
    c.gazda.ImpuneCodul(IdOperatie::Salveaza, 1, api::kRefuzat);
    // The code forced on the save reaches the user unchanged, and the journal line checked below
    // carries the same number beside a size of 0.
    EXPECT_EQ(c.Ruleaza("export_ifc", "{}"), "eroare: Archicad n-a exportat IFC-ul (cod -2130313211)");
    EXPECT_FALSE(std::filesystem::exists(DosarulIfc() / "casa.ifc"));
    EXPECT_NE(c.JurnalulNou().find("(General Translator), cod -2130313211, 0 octeti, "), std::string::npos);
    // The host answers 0 but writes nothing.
    c.gazda.Vederea().documentare.salvare_fara_fisier = true;
    // A code of 0 is not enough for success: the file must be there too, which is why this error
    // can carry "cod 0".
    EXPECT_EQ(c.Ruleaza("export_ifc", "{}"), "eroare: Archicad n-a exportat IFC-ul (cod 0)");
    c.gazda.Vederea().documentare.salvare_fara_fisier = false;
    EXPECT_EQ(c.gazda.BlocuriNeeliberate(), 0u);
}

TEST(ExportIfc, CincizeciDeMiBIncapUnOctetInPlusNu) {
    Casa c;
    // 50 * 1024 * 1024 = 52428800 bytes, the largest size still accepted.
    c.gazda.Vederea().documentare.marimea_ifc = 52428800;
    const rapidjson::Document r = teste::Json(c.Ruleaza("export_ifc", "{}"));
    ASSERT_TRUE(r.IsObject());
    EXPECT_EQ(r["octeti"].GetInt(), 52428800);
    c.gazda.Vederea().documentare.marimea_ifc = 52428801;
    // One byte over the limit still reads "50 MB", since 52428801 / 1048576 is 50 in whole units;
    // both numbers of the message are therefore the same.
    EXPECT_EQ(c.Ruleaza("export_ifc", "{}"),
              "eroare: IFC-ul are 50 MB, peste cei 50 MB pe care îi primește dosarul. Exportul local (secțiunea "
              "export_ifc din setări) n-are limită");
    // The accepted export above had left a casa.ifc here, so the refused one must also clear the
    // file away.
    EXPECT_FALSE(std::filesystem::exists(DosarulIfc() / "casa.ifc"));
}

TEST(ExportIfc, ProiectulNesalvatIaNumeleDatDeGazda) {
    Casa c;
    c.gazda.ProiectNou();
    simulata::Model model = c.gazda.Modelul();
    // The model gets a translator of its own, because with an empty list the command would stop at
    // kFaraTraducator before any file name was chosen.
    model.traducatori_ifc = {GS::UniString::DinUtf8("General Translator")};
    c.gazda.DeschideModelul(model);
    const rapidjson::Document r = teste::Json(c.Ruleaza("export_ifc", "{}"));
    ASSERT_TRUE(r.IsObject());
    // Spaces and parentheses are allowed in a file name, so the host's text goes through as it is.
    EXPECT_STREQ(r["fisiere"][0]["nume"].GetString(), "(proiect nesalvat).ifc");
    // No name to read at all: "Model".
    c.gazda.ImpuneCodul(IdOperatie::InformatiiProiect, 1, api::kRefuzat);
    const rapidjson::Document m = teste::Json(c.Ruleaza("export_ifc", "{}"));
    ASSERT_TRUE(m.IsObject());
    EXPECT_STREQ(m["fisiere"][0]["nume"].GetString(), "Model.ifc");
}

}  // namespace
