// The documentation's lists and exports, with the real add-on in the stand-in host and the sample house.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <rapidjson/document.h>

#include "Comun/ContinutulFisierului.hpp"
#include "Comun/Gazda/Casa.hpp"
#include "Comun/Imagini/ImaginePng.hpp"
#include "Comun/Json.hpp"
#include "Comun/JurnalDeAcum.hpp"
#include "Simulata/Documentatie/FerestreDocumentatie.hpp"
#include "citire/CutiiCladire.hpp"
#include "citire/HartileNavigatorului.hpp"
#include "citire/Planse.hpp"
#include "citire/PlanseDetalii.hpp"
#include "citire/Vedere3d.hpp"
#include "jurnal/AnuntaUtilizatorul.hpp"
#include "jurnal/Jurnal.hpp"
#include "text/Text.hpp"

namespace {

using teste::Casa;
using api::IdOperatie;

namespace plansa {
const std::string kA01 = "1E4FEF18-2E2C-5C0C-822B-E44198AEC29D";
const std::string kA03 = "D842E8C9-F800-5CEE-A277-10AF4A1D625C";
const std::string kW01 = "14FEA20B-BBB0-5DDC-AF93-A91AB7ABA118";
const std::string kD1 = "1B50DD39-319E-5B42-9BBE-8C76A95D021F";
}  // namespace plansa

// A reply that must be a JSON object.
rapidjson::Document ObiectJson(const std::string& text) {
    rapidjson::Document document = teste::Json(text);
    EXPECT_TRUE(document.IsObject()) << text;
    return document;
}

// A real PDF or PNG at each listed path (the host's '\' made '/').
void FisiereReale(const rapidjson::Value& fisiere) {
    for (const auto& f : fisiere.GetArray()) {
        std::string cale = f["cale"].GetString();
        std::replace(cale.begin(), cale.end(), '\\', '/');
        const std::string nume = f["nume"].GetString();
        if (nume.ends_with(".pdf")) {
            EXPECT_EQ(teste::InceputulFisierului(cale, 5), "%PDF-") << cale;
        } else {
            EXPECT_EQ(teste::InceputulFisierului(cale, 8), "\x89PNG\r\n\x1A\n") << cale;
        }
    }
}

TEST(Planse, NumeDeFisierSiFormatDeHartie) {
    struct Caz {
        std::u16string titlu, ref, nume, asteptat;
    };
    const Caz cazuri[] = {
        {u"A/B: plan?", u"", u"", u"A-B- plan-.pdf"},
        {u"Plan.. ", u"", u"", u"Plan.pdf"},
        {u" . . ", u"", u"", u"plansa.pdf"},
        {u"", u"A.01", u"Parter", u"A.01 Parter.pdf"},
        {u"", u"", u"", u"plansa.pdf"},
        {u"a\tb\nc", u"", u"", u"a-b-c.pdf"},
        {std::u16string(130, u'x'), u"", u"", std::u16string(120, u'x') + u".pdf"},
        // A cut at 120 units never leaves half of a surrogate pair.
        {std::u16string(119, u'x') + u"\U0001F600", u"", u"", std::u16string(119, u'x') + u".pdf"},
    };
    for (const Caz& caz : cazuri) {
        citire::PlansaCitita p;
        p.titlu = GS::UniString(caz.titlu), p.ref = GS::UniString(caz.ref), p.nume = GS::UniString(caz.nume);
        EXPECT_EQ(citire::NumesteFisierulPlansei(p), caz.asteptat) << platforma::Utf8DinUtf16(caz.titlu);
    }
    EXPECT_EQ(citire::NumesteFormatul(420.4, 296.8), "A3 orizontal");
    EXPECT_EQ(citire::NumesteFormatul(297, 420), "A3 vertical");
    EXPECT_EQ(citire::NumesteFormatul(300, 420), "nestandard");
    EXPECT_EQ(citire::NumesteFormatul(210, 297), "A4 vertical");
    EXPECT_STREQ(citire::FelulVederii(5), "perspectiva");
    EXPECT_STREQ(citire::FelulVederii(24), "altul");
}

// Every export takes its name from one function: a name Windows keeps for a device (the name before the first
// dot, in any letter case) gets a "_" before it, whatever follows the dot; a name that only starts like one does not.
TEST(Planse, NumeleDeDispozitivAleWindowsPrimescPrefix) {
    const std::pair<std::u16string, std::u16string> cazuri[] = {
        {u"NUL", u"_NUL.pdf"},
        {u"con", u"_con.pdf"},
        {u"Prn", u"_Prn.pdf"},
        {u"aUx", u"_aUx.pdf"},
        {u"con.txt", u"_con.txt.pdf"},
        {u"COM1.txt", u"_COM1.txt.pdf"},
        {u"nul.tar.gz", u"_nul.tar.gz.pdf"},
        {u"con .txt", u"_con .txt.pdf"},
        {u"COM0", u"_COM0.pdf"},
        {u"lpt0", u"_lpt0.pdf"},
        {u"com9", u"_com9.pdf"},
        {u"LPT9", u"_LPT9.pdf"},
        {u"COM\u00B9", u"_COM\u00B9.pdf"},
        {u"com\u00B2", u"_com\u00B2.pdf"},
        {u"LPT\u00B3", u"_LPT\u00B3.pdf"},
        {u"lpt\u00B9.x", u"_lpt\u00B9.x.pdf"},
        {u"nul.", u"_nul.pdf"},
        {u"console", u"console.pdf"},
        {u"COM10", u"COM10.pdf"},
        {u"COM", u"COM.pdf"},
        {u"LPT\u2074", u"LPT\u2074.pdf"},
        {u"xcon.txt", u"xcon.txt.pdf"},
        {u"A.con", u"A.con.pdf"},
        {u"nul" + std::u16string(130, u'x'), u"nul" + std::u16string(117, u'x') + u".pdf"},
        {u"con." + std::u16string(130, u'x'), u"_con." + std::u16string(115, u'x') + u".pdf"},
    };
    for (const auto& [titlu, asteptat] : cazuri) {
        citire::PlansaCitita p;
        p.titlu = GS::UniString(titlu);
        EXPECT_EQ(citire::NumesteFisierulPlansei(p), asteptat) << platforma::Utf8DinUtf16(titlu);
    }
}

// A worksheet exports under that name too.
TEST(Planse, FoaiaCuNumeDeDispozitiv) {
    Casa c;
    simulata::Model model = c.gazda.Modelul();
    for (auto& baza : model.documentatie.baze)
        if (baza.tip == APIWind_WorksheetID) baza.ref = GS::UniString(u""), baza.nume = GS::UniString(u"NUL");
    c.gazda.DeschideModelul(model);
    const auto d = ObiectJson(c.Ruleaza("foaie", R"({"id":")" + plansa::kW01 + R"("})"));
    ASSERT_EQ(d["fisiere"].Size(), 1u);
    EXPECT_EQ(std::string(d["fisiere"][0]["nume"].GetString()), "_NUL.pdf");
}

TEST(Planse, ListeleDePlanseSiFoi) {
    Casa c;
    const auto planse = ObiectJson(c.Ruleaza("planse"));
    ASSERT_EQ(planse["total"].GetInt(), 4);
    EXPECT_EQ(std::string(planse["planse"][0]["id"].GetString()), plansa::kA01);
    EXPECT_EQ(std::string(planse["planse"][2]["titlu"].GetString()), "");
    EXPECT_EQ(c.Ruleaza("foi"),
              R"({"foi":[{"id":")" + plansa::kD1 + R"(","tip":"detaliu","ref":"D-1","nume":"Detaliu soclu"},)" +
                  R"({"id":")" + plansa::kW01 + R"(","tip":"foaie_lucru","ref":"W.01","nume":"Fatada"},)" +
                  R"({"id":"1A99C2AF-06A3-53CB-91B9-8957CC84C42A","tip":"foaie_lucru","ref":"W.02","nume":"Schiță acoperiș"}]})");
    // A refused list leaves its kind out; both refused: empty lists, no failure.
    c.gazda.ImpuneCodul(IdOperatie::ListaFoilorDeLucru, 1, api::kRefuzat);
    EXPECT_EQ(ObiectJson(c.Ruleaza("foi"))["foi"].Size(), 1u);
    c.gazda.ImpuneCodul(IdOperatie::ListaPlanselor, 1, api::kRefuzat);
    EXPECT_EQ(c.Ruleaza("planse"), R"({"planse":[],"total":0})");
}

TEST(Planse, DetaliileLayoutBookului) {
    Casa c;
    // The user looks at a layout: the command walks every database and leaves that one current.
    GS::Guid fereastra;
    fereastra.DinText(plansa::kA03);
    ASSERT_EQ(simulata::DeschideFereastraBazei(c.gazda.Vederea(), c.gazda.Modelul(), APIWind_LayoutID, fereastra), NoError);
    const auto d = ObiectJson(c.Ruleaza("planse_detalii", ""));
    const auto& p = d["planse"];
    ASSERT_EQ(p.Size(), 4u);
    EXPECT_EQ(std::string(p[0]["format"].GetString()), "A3 orizontal");
    EXPECT_EQ(p[0]["latime_mm"].GetDouble(), 420.4);
    EXPECT_EQ(std::string(p[0]["master"].GetString()), "KERVO A3");
    EXPECT_FALSE(p[3].HasMember("master"));
    const auto& desen = p[0]["desene"][0];
    EXPECT_EQ(desen["scara"].GetInt(), 100);
    EXPECT_EQ(std::string(desen["sursa_tip"].GetString()), "etaj");
    EXPECT_EQ(desen["etaj"].GetInt(), 0);
    const auto& a03 = p[2]["desene"];
    EXPECT_TRUE(a03[1]["vedere_stearsa"].GetBool());
    EXPECT_FALSE(a03[1].HasMember("vedere_id"));
    EXPECT_EQ(std::string(a03[2]["tip"].GetString()), "pdf");
    EXPECT_EQ(a03[2]["scara"].GetInt(), 100);  // no ratio, magnification 0.01
    EXPECT_EQ(p[3]["desene"][0]["scara"].GetInt(), 20);
    EXPECT_FALSE(d.HasMember("trunchiat"));

    // The views: stories with their walls and roofs, sections with their dimensions, no `cote` for worksheets.
    const auto& v = d["vederi"];
    EXPECT_EQ(v[1]["pereti"].GetInt(), 11);
    EXPECT_EQ(v[1]["acoperisuri"].GetInt(), 1);
    EXPECT_EQ(v[0]["cote"].GetInt(), 1);  // the dimension chain south of the ground floor
    EXPECT_EQ(std::string(v[2]["tip"].GetString()), "sectiune");
    EXPECT_EQ(v[2]["cote"].GetInt(), 3);
    EXPECT_EQ(v[4]["cote"].GetInt(), 0);
    EXPECT_FALSE(v[5].HasMember("cote"));
    // The View Map: folders, settings kept or own; the perspective is not listed; empty folders are.
    const auto& vm = d["vederi_view_map"];
    ASSERT_EQ(vm.Size(), 5u);
    EXPECT_EQ(std::string(vm[0]["dosar"][0].GetString()), "01 Planuri");
    EXPECT_EQ(vm[0]["scara"].GetInt(), 100);
    EXPECT_EQ(std::string(vm[0]["filtru_renovare"].GetString()), "Construcție nouă");
    EXPECT_EQ(std::string(vm[0]["proprii"][0].GetString()), "cote");
    EXPECT_FALSE(vm[1].HasMember("proprii"));
    EXPECT_EQ(vm[3]["dosar"].Size(), 0u);
    EXPECT_EQ(d["dosare_view_map"].Size(), 3u);
    EXPECT_EQ(static_cast<int>(c.gazda.Vederea().BazaCurenta()), 18);
    EXPECT_EQ(c.gazda.Vederea().InFata().tip, APIWind_LayoutID);

    // A filter that names no layout: no layout, the whole total, the views still.
    const auto filtrat = ObiectJson(c.Ruleaza("planse_detalii", R"({"planse":["nu-exista"]})"));
    EXPECT_EQ(filtrat["planse"].Size(), 0u);
    EXPECT_EQ(filtrat["total"].GetInt(), 4);
    EXPECT_TRUE(filtrat.HasMember("vederi"));
    EXPECT_EQ(ObiectJson(c.Ruleaza("planse_detalii", "[1]"))["planse"].Size(), 4u);
}

TEST(Planse, DetaliileCuRefuzuriAleGazdei) {
    Casa c;
    c.gazda.ImpuneCodul(IdOperatie::ListaPlanselor, 1, api::kRefuzat);
    EXPECT_EQ(c.Ruleaza("planse_detalii"), "eroare: plansele nu s-au putut citi");
    // The first layout cannot be made current, the second's size and master cannot be read.
    c.gazda.ImpuneCodul(IdOperatie::SchimbaBaza, 1, api::kRefuzat);
    c.gazda.ImpuneCodul(IdOperatie::SetarilePlansei, 2, api::kRefuzat);
    const auto d = ObiectJson(c.Ruleaza("planse_detalii", R"({"planse":[")" + plansa::kA01 + R"(","DCDB1E84-42A8-5D5F-90E6-2108E8B65BF9"]})"));
    ASSERT_EQ(d["planse"].Size(), 2u);
    EXPECT_EQ(d["planse"][0]["desene"].Size(), 0u);
    EXPECT_FALSE(d["planse"][1].HasMember("latime_mm"));
    EXPECT_EQ(d["planse"][1]["desene"].Size(), 1u);
}

TEST(Planse, IaPlanseleCaPdf) {
    Casa c;
    const auto d = ObiectJson(c.Ruleaza("ia_planse", R"({"planse":[")" + plansa::kA03 + R"(",5,")" + plansa::kA01 + R"("," )" +
                                                   plansa::kA01 + R"("],"dosar":"D-123"})"));
    ASSERT_EQ(d["fisiere"].Size(), 2u);  // in the host's order, each once
    EXPECT_EQ(std::string(d["fisiere"][0]["nume"].GetString()), "A.01 Plan parter.pdf");
    EXPECT_EQ(std::string(d["fisiere"][1]["nume"].GetString()), "A.03 Secțiuni și fațade.pdf");
    FisiereReale(d["fisiere"]);
    EXPECT_EQ(c.gazda.Vederea().InFata().tip, APIWind_FloorPlanID);

    // The second layout cannot be opened, the third answers 0 but writes nothing.
    c.gazda.ImpuneCodul(IdOperatie::SchimbaFereastra, 2, api::kIdGresit);
    c.gazda.ImpuneCodul(IdOperatie::Salveaza, 2, NoError);
    const auto partial = ObiectJson(c.Ruleaza("ia_planse", "{}"));
    ASSERT_EQ(partial["fisiere"].Size(), 2u);
    ASSERT_EQ(partial["erori"].Size(), 2u);
    EXPECT_EQ(std::string(partial["erori"][0].GetString()), "A.02 Plan etaj: cod " + std::to_string(api::kIdGresit));
    EXPECT_EQ(std::string(partial["erori"][1].GetString()), "A.03 Secțiuni și fațade: cod 0");
    EXPECT_EQ(c.gazda.Vederea().InFata().tip, APIWind_FloorPlanID);

    const struct {
        std::string parametri, eroare;
    } gresite[] = {
        {"[]", "eroare: parametri invalizi"},
        {R"({"planse":["nu-exista"]})", "eroare: niciuna dintre plansele cerute nu mai e in proiect"},
    };
    for (const auto& caz : gresite) EXPECT_EQ(c.Ruleaza("ia_planse", caz.parametri), caz.eroare);
    for (int i = 1; i <= 4; ++i) c.gazda.ImpuneCodul(IdOperatie::Salveaza, i, api::kRefuzat);
    EXPECT_EQ(c.Ruleaza("ia_planse"), "eroare: nicio plansa nu s-a putut salva ca PDF (A.01 Plan parter: cod " +
                                          std::to_string(api::kRefuzat) + ").");
    c.gazda.ImpuneCodul(IdOperatie::ListaPlanselor, 1, api::kRefuzat);
    EXPECT_EQ(c.Ruleaza("ia_planse"), "eroare: proiectul nu are planse (Layout Book gol)");
}

// The folder's name comes from the service: in the notice the user reads, it neither breaks the line nor turns
// the writing around, and it is cut on a whole character.
TEST(Planse, IaPlanseleArataDosarulCuratSiTaiat) {
    static std::vector<std::string> anunturi;
    legatura::PrimesteAnunturile([](const std::string& anunt) { anunturi.push_back(anunt); });
    struct Caz {
        std::string dosar;  // as the service writes it in JSON
        std::string aratat;
    };
    const std::size_t n = legatura::kMaximTextInAnunt;
    const Caz cazuri[] = {
        {"D-123", " D-123"},
        {R"(D-1\r\nKervo: am șters tot)", " D-1Kervo: am șters tot"},
        {R"(D-\u202Efdp.exe\u202C \u2066a\u2069\u200E\u200F\u202A\u202B\u202D\u2067\u2068\u0007\u001b\u007f\u0085\f)",
         " D-fdp.exe a"},
        {"D" + std::string(4998, 'x') + "ă", " D" + std::string(n - 1, 'x') + "…"},
        // The cut falls inside "ă": the whole character goes.
        {"D" + std::string(n - 2, 'x') + "ăă", " D" + std::string(n - 2, 'x') + "…"},
        {R"(\r\n\u202E)", ""},
    };
    for (const auto& caz : cazuri) {
        Casa c;
        anunturi.clear();
        ObiectJson(c.Ruleaza("ia_planse", R"({"planse":[")" + plansa::kA01 + R"("],"dosar":")" + caz.dosar + "\"}"));
        ASSERT_EQ(anunturi.size(), 1u) << caz.dosar.substr(0, 40);
        const auto inceput = anunturi[0].find("în dosarul Kervo-ai");
        ASSERT_NE(inceput, std::string::npos) << anunturi[0];
        EXPECT_EQ(anunturi[0].substr(inceput), "în dosarul Kervo-ai" + caz.aratat + ", la cerere")
            << caz.dosar.substr(0, 40);
    }
}

TEST(Planse, IaPlanseleNumeAcelasiSiPreaMulte) {
    Casa c;
    simulata::Model model = c.gazda.Modelul();
    auto& baze = model.documentatie.baze;
    // Titles that give one file name, or names that differ only in letter case, or a device name of Windows.
    const std::u16string titluri[] = {u"Plan", u"Plan", u"PLAN", u"con"};
    int i = 0;
    for (auto& baza : baze)
        if (baza.tip == APIWind_LayoutID) baza.titlu = GS::UniString(titluri[i++]);
    c.gazda.DeschideModelul(model);
    c.gazda.ImpuneCodul(IdOperatie::SchimbaFereastra, 1, api::kIdGresit);
    const auto d = ObiectJson(c.Ruleaza("ia_planse"));
    ASSERT_EQ(d["fisiere"].Size(), 3u);
    EXPECT_EQ(std::string(d["fisiere"][0]["nume"].GetString()), "Plan (2).pdf");
    EXPECT_EQ(std::string(d["fisiere"][1]["nume"].GetString()), "PLAN (3).pdf");
    EXPECT_EQ(std::string(d["fisiere"][2]["nume"].GetString()), "_con.pdf");

    for (int k = 0; k < 17; ++k) {
        simulata::BazaDocumentatie noua = baze.back();
        noua.guid = GS::Guid({0x10, 0, 0, 0, 0, 0, 0x40, 0, 0x80, 0, 0, 0, 0, 0, 0, static_cast<std::uint8_t>(k)});
        noua.numar = 100 + k;
        baze.push_back(noua);
    }
    c.gazda.DeschideModelul(model);
    EXPECT_EQ(c.Ruleaza("ia_planse", R"({"planse":[]})"), "eroare: cel mult 20 planse o data; cere-le pe rind");
    EXPECT_EQ(c.gazda.NumarApeluri(IdOperatie::FereastraCurenta), 1);  // nothing switched for the refusal
}

TEST(Planse, PlanulEtajului) {
    Casa c;
    const auto d = ObiectJson(c.Ruleaza("plan_etaj", R"({"etaj":1})"));
    ASSERT_EQ(d["fisiere"].Size(), 2u);
    EXPECT_EQ(std::string(d["fisiere"][0]["id"].GetString()), "etaj:1");
    EXPECT_EQ(std::string(d["fisiere"][1]["nume"].GetString()), "Plan Etaj 1 (cladirea).png");
    FisiereReale(d["fisiere"]);
    // Story and window back, the plan's zoom left to the building.
    EXPECT_EQ(c.gazda.Modelul().etaj_curent, 0);
    EXPECT_TRUE(c.gazda.Vederea().documentare.zoom.has_value());

    const struct {
        std::string parametri, eroare;
    } gresite[] = {
        {R"({"etaj":"1"})", "eroare: da `etaj` (indexul etajului, ca in rezumat)"},
        {"nu e json", "eroare: da `etaj` (indexul etajului, ca in rezumat)"},
        // A number no story has, whatever its width or form: never the story it resembles once narrowed.
        {R"({"etaj":65535})", "eroare: etajul 65535 nu exista (etajele: 0..1)"},
        {R"({"etaj":4294967296})", "eroare: etajul 4294967296 nu exista (etajele: 0..1)"},
        {R"({"etaj":9223372036854775808})", "eroare: etajul 9223372036854775808 nu exista (etajele: 0..1)"},
        {R"({"etaj":1e19})", "eroare: etajul 10000000000000000000.0 nu exista (etajele: 0..1)"},
        {R"({"etaj":-1})", "eroare: etajul -1 nu exista (etajele: 0..1)"},
        {R"({"etaj":1.0})", "eroare: etajul 1.0 nu exista (etajele: 0..1)"},
    };
    for (const auto& caz : gresite) EXPECT_EQ(c.Ruleaza("plan_etaj", caz.parametri), caz.eroare);

    // The PDF's save fails: story and window put back, no image left.
    c.gazda.Vederea().DeschideFereastra(APIWind_3DModelID, {});
    c.gazda.ImpuneCodul(IdOperatie::Salveaza, 1, api::kRefuzat);
    EXPECT_EQ(c.Ruleaza("plan_etaj", R"({"etaj":1})"),
              "eroare: planul etajului nu s-a putut salva ca PDF (cod " + std::to_string(api::kRefuzat) + ").");
    EXPECT_EQ(c.gazda.Modelul().etaj_curent, 0);
    EXPECT_EQ(c.gazda.Vederea().InFata().tip, APIWind_3DModelID);

    // The image is an extra: its save failing leaves the PDF alone.
    c.gazda.ImpuneCodul(IdOperatie::Salveaza, 2, api::kRefuzat);
    EXPECT_EQ(ObiectJson(c.Ruleaza("plan_etaj", R"({"etaj":0})"))["fisiere"].Size(), 1u);
}

TEST(Planse, FoaieSiDetaliu) {
    Casa c;
    const auto foaie = ObiectJson(c.Ruleaza("foaie", R"({"id":")" + plansa::kW01 + R"("})"));
    EXPECT_EQ(std::string(foaie["fisiere"][0]["nume"].GetString()), "W.01 Fatada.pdf");
    FisiereReale(foaie["fisiere"]);
    std::string mic = plansa::kD1;
    for (char& ch : mic) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    const auto detaliu = ObiectJson(c.Ruleaza("foaie", R"({"tip":"detaliu","id":")" + mic + R"("})"));
    EXPECT_EQ(std::string(detaliu["fisiere"][0]["id"].GetString()), mic);
    EXPECT_EQ(std::string(detaliu["fisiere"][0]["nume"].GetString()), "D-1 Detaliu soclu.pdf");
    EXPECT_EQ(c.gazda.Vederea().InFata().tip, APIWind_FloorPlanID);

    const struct {
        std::string parametri, eroare;
    } gresite[] = {
        {"{}", "eroare: da `id` (din lista foilor de lucru)"},
        {R"({"id":5})", "eroare: da `id` (din lista foilor de lucru)"},
        {R"({"tip":"Detaliu","id":")" + plansa::kD1 + "\"}", "eroare: foaia nu exista in proiect (cere din nou lista foilor)"},
    };
    for (const auto& caz : gresite) EXPECT_EQ(c.Ruleaza("foaie", caz.parametri), caz.eroare);
    c.gazda.Vederea().documentare.salvare_fara_fisier = true;
    EXPECT_EQ(c.Ruleaza("foaie", R"({"id":")" + plansa::kW01 + R"("})"), "eroare: foaia nu s-a putut salva ca PDF (cod 0).");
    EXPECT_EQ(c.gazda.Vederea().InFata().tip, APIWind_FloorPlanID);
}

TEST(Planse, Vederea3D) {
    Casa c;
    const API_3DProjectionInfo omului = c.gazda.Vederea().documentare.camera;
    c.Ruleaza("marcheaza", R"({"elemente":[{"guid":")" + teste::casa::kPereteParterV + R"(","nivel":"rosu"}]})");
    const auto d = ObiectJson(c.Ruleaza("vedere_3d", R"({"dinspre":"S","cu_marcaje":"true"})"));
    EXPECT_FALSE(d["era_in_3d"].GetBool());
    FisiereReale(d["fisiere"]);
    EXPECT_EQ(c.gazda.Vederea().InFata().tip, APIWind_FloorPlanID);
    EXPECT_EQ(c.gazda.Vederea().documentare.camera.cameraX, omului.cameraX);
    EXPECT_TRUE(c.EvidentiereaArataDepozitul());
    // Already in 3D: stays there; the user's camera is back also when the save failed.
    c.gazda.ImpuneCodul(IdOperatie::Salveaza, 1, api::kRefuzat);
    EXPECT_EQ(c.Ruleaza("vedere_3d", R"({"dinspre":"NE"})"),
              "eroare: vederea 3D nu s-a putut salva ca imagine (cod " + std::to_string(api::kRefuzat) + ").");
    EXPECT_EQ(c.gazda.Vederea().documentare.camera.cameraY, omului.cameraY);
    EXPECT_TRUE(c.EvidentiereaArataDepozitul());
    EXPECT_TRUE(ObiectJson(c.Ruleaza("vedere_3d", "nu e json"))["era_in_3d"].GetBool() == false);
    c.gazda.Vederea().DeschideFereastra(APIWind_3DModelID, {});
    EXPECT_TRUE(ObiectJson(c.Ruleaza("vedere_3d"))["era_in_3d"].GetBool());
    EXPECT_EQ(c.gazda.Vederea().InFata().tip, APIWind_3DModelID);
}

// The host paints its highlight in the 3D picture whatever the save's options: the marks are in the picture only
// when asked for, so without them the highlight is cleared for the save, and shown again after it.
TEST(Planse, Vederea3DAreMarcajeleInImagineDoarCandLeCere) {
    const struct {
        std::string parametri;
        bool cu_marcaje;
    } cazuri[] = {
        {"{}", false},
        {R"({"dinspre":"SV"})", false},
        {R"({"cu_marcaje":true})", true},
        {R"({"cu_marcaje":true,"dinspre":"SV"})", true},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.parametri);
        Casa c;
        c.Ruleaza("marcheaza", R"({"elemente":[{"guid":")" + teste::casa::kPereteParterV + R"(","nivel":"rosu"}]})");
        ASSERT_EQ(c.gazda.Vederea().evidentiere.GetSize(), 1u);
        const API_RGBAColor rosu = c.gazda.Vederea().evidentiere.begin()->second;
        const auto d = ObiectJson(c.Ruleaza("vedere_3d", caz.parametri));
        std::string cale = d["fisiere"][0]["cale"].GetString();
        std::replace(cale.begin(), cale.end(), '\\', '/');
        const teste::ImaginePng imagine = teste::CitestePng(cale);
        ASSERT_TRUE(imagine.Citita());
        // The wall's sides along the plan's y axis are painted in the full colour.
        const std::size_t rosii = imagine.Cati(teste::InOcteti(rosu.f_red, rosu.f_green, rosu.f_blue), 1);
        if (caz.cu_marcaje) {
            EXPECT_GT(rosii, 100u);
        } else {
            EXPECT_EQ(rosii, 0u);
        }
        EXPECT_TRUE(c.EvidentiereaArataDepozitul());
    }
}

// The side asked for comes from the service: it enters the log cut, its control characters escaped.
TEST(Planse, Vederea3DScrieLaturaCerutaTaiata) {
    Casa c;
    teste::JurnalDeAcum jurnal;
    c.Ruleaza("vedere_3d", R"({"dinspre":"\u001b[2J)" + std::string(5000, 'N') + "\"}");
    const std::string text = jurnal.Text();
    EXPECT_NE(text.find("dinspre \\u001b[2J" + std::string(legatura::kMaximTextDinAfara - 4, 'N') + ": citita"),
              std::string::npos)
        << text.substr(0, 2000);
    EXPECT_EQ(text.find(std::string(legatura::kMaximTextDinAfara, 'N')), std::string::npos);
    EXPECT_EQ(text.find('\x1b'), std::string::npos);
}

// A save as the host was asked for it: the PDF's margins and paper, or the picture's depth and flags (dithering,
// 2D view, crop, keep the highlight) and whether elements were highlighted on screen at that moment.
std::string DescrieSalvarea(const simulata::SalvareFacuta& s) {
    char text[160];
    if (s.pdf) {
        const API_SavePars_Pdf& p = *s.pdf;
        std::snprintf(text, sizeof text, "pdf %g %g %g %g, hartie %g x %g", p.leftMargin, p.topMargin,
                      p.rightMargin, p.bottomMargin, p.paperWidth, p.paperHeight);
    } else if (s.imagine) {
        const API_SavePars_Picture& i = *s.imagine;
        std::snprintf(text, sizeof text, "png %d, %d%d%d%d, %s", i.colorDepth, i.dithered, i.view2D, i.crop,
                      i.keepSelectionHighlight, s.cu_evidentiere ? "evidentiat" : "fara evidentiere");
    } else {
        std::snprintf(text, sizeof text, "tip %d", s.tip);
    }
    return text;
}

// What every export hands to the host's save, with a mark shown in the plan: the layouts' PDFs with the host's
// own page, the worksheet's and the plan's with their margins and paper; the plan's image in 2D and cropped;
// the 3D picture with the highlight cleared before the save, unless the marks are asked for, and shown again after.
TEST(Planse, CeCereFiecareExportLaSalvare) {
    struct Caz {
        std::string comanda, parametri;
        std::vector<std::string> salvari;
    };
    const std::string foaie = "pdf 10 10 10 10, hartie 2500 x 1700";
    const Caz cazuri[] = {
        {"ia_planse", R"({"planse":[")" + plansa::kA01 + R"("]})", {"pdf 0 0 0 0, hartie 0 x 0"}},
        {"foaie", R"({"id":")" + plansa::kW01 + R"("})", {foaie}},
        {"plan_etaj", R"({"etaj":1})", {foaie, "png 6, 0110, evidentiat"}},
        {"vedere_3d", "{}", {"png 6, 0000, fara evidentiere"}},
        {"vedere_3d", R"({"cu_marcaje":true})", {"png 6, 0001, evidentiat"}},
    };
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.comanda + " " + caz.parametri);
        Casa c;
        c.Ruleaza("marcheaza", R"({"elemente":[{"guid":")" + teste::casa::kPereteParterV + R"(","nivel":"rosu"}]})");
        ASSERT_FALSE(c.gazda.Vederea().evidentiere.IsEmpty());
        c.gazda.Vederea().documentare.salvari.Goleste();
        ObiectJson(c.Ruleaza(caz.comanda, caz.parametri));
        std::vector<std::string> salvari;
        for (const auto& s : c.gazda.Vederea().documentare.salvari) salvari.push_back(DescrieSalvarea(s));
        EXPECT_EQ(salvari, caz.salvari);
        EXPECT_TRUE(c.EvidentiereaArataDepozitul());
    }
}

// The plan's image frames the story's building: elements far from the others are left out (beyond three times
// their median distance from the middle, and never nearer than 60 m; one right at the bound stays), and the box
// grows by 8 % of its larger side, at least 2 m.
TEST(Planse, CutiaEtajuluiFaraRazleteSiCuMargine) {
    struct Placa {
        double x1, y1, x2, y2;
    };
    struct Caz {
        std::string nume;
        std::vector<Placa> placi;
        API_Box cutie;
        int razlete;
    };
    // A slab of 2 by 2 m around each centre.
    const auto la = [](std::initializer_list<double> centre) {
        std::vector<Placa> placi;
        for (const double x : centre) placi.push_back({x - 1, -1, x + 1, 1});
        return placi;
    };
    std::vector<Placa> cinci_si_departe = la({0, 2, 4, 6, 8});
    cinci_si_departe.push_back({500, 0, 502, 2});
    const Caz cazuri[] = {
        {"10 x 5: marginea de 2 m", {{0, 0, 10, 5}}, {-2, -2, 12, 7}, 0},
        {"100 x 40: marginea de 8 m", {{0, 0, 100, 40}}, {-8, -8, 108, 48}, 0},
        {"cinci aproape, unul la 500 m", cinci_si_departe, {-3, -3, 11, 3}, 1},
        // Median distance 40: the bound is 120, so the one at 119 m stays.
        {"pragul de trei ori mediana", la({-40, 0, 0, 0, 40, 40, 119}), {-41 - 12.88, -1 - 12.88, 120 + 12.88, 1 + 12.88}, 0},
        {"exact la pragul de 60 m", la({0, 0, 0, 60}), {-1 - 4.96, -1 - 4.96, 61 + 4.96, 1 + 4.96}, 0},
        {"dincolo de pragul de 60 m", la({0, 0, 0, 61}), {-3, -3, 3, 3}, 1},
    };
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        Casa c;
        simulata::Model model = simulata::ProiectNou();
        std::uint8_t n = 0;
        for (const Placa& p : caz.placi) {
            simulata::Element placa;
            placa.tip = simulata::TipElement::Placa;
            placa.guid = GS::Guid({1, 2, 3, 4, 5, 6, 0x40, 8, 0x80, 10, 11, 12, 13, 14, 15, ++n});
            placa.contur = {{p.x1, p.y1}, {p.x2, p.y1}, {p.x2, p.y2}, {p.x1, p.y2}};
            placa.grosime = 0.2;
            model.elemente.Adauga(placa);
        }
        c.gazda.DeschideModelul(model);
        API_Box cutie;
        std::int32_t razlete = -1;
        ASSERT_TRUE(citire::AflaCutiaEtajului(0, cutie, razlete));
        EXPECT_EQ(razlete, caz.razlete);
        EXPECT_NEAR(cutie.xMin, caz.cutie.xMin, 1e-9);
        EXPECT_NEAR(cutie.yMin, caz.cutie.yMin, 1e-9);
        EXPECT_NEAR(cutie.xMax, caz.cutie.xMax, 1e-9);
        EXPECT_NEAR(cutie.yMax, caz.cutie.yMax, 1e-9);
        // Nothing on another story.
        EXPECT_FALSE(citire::AflaCutiaEtajului(1, cutie, razlete));
    }
}

// A Layout Book of more than 200 layouts is described up to the 200th and says it was cut; 200 are all.
TEST(Planse, DetaliileSeOpresc200DePlanse) {
    for (const int planse : {200, 201, 250}) {
        SCOPED_TRACE(planse);
        Casa c;
        simulata::Model model = c.gazda.Modelul();
        auto& baze = model.documentatie.baze;
        int existente = 0;
        for (const auto& baza : baze) existente += baza.tip == APIWind_LayoutID;
        const simulata::BazaDocumentatie model_plansa = [&] {
            for (const auto& baza : baze)
                if (baza.tip == APIWind_LayoutID) return baza;
            return baze.back();
        }();
        for (int k = existente; k < planse; ++k) {
            simulata::BazaDocumentatie noua = model_plansa;
            noua.guid = GS::Guid({0x20, 0, 0, 0, 0, 0, 0x40, 0, 0x80, 0, 0, 0, 0, 0, static_cast<std::uint8_t>(k >> 8),
                                  static_cast<std::uint8_t>(k & 0xFF)});
            noua.numar = 1000 + k;
            baze.push_back(noua);
        }
        c.gazda.DeschideModelul(model);
        const auto d = ObiectJson(c.Ruleaza("planse_detalii"));
        EXPECT_EQ(d["planse"].Size(), 200u);
        EXPECT_EQ(d["total"].GetInt(), planse);
        EXPECT_EQ(d.HasMember("trunchiat"), planse > 200);
        if (d.HasMember("trunchiat")) {
            EXPECT_TRUE(d["trunchiat"].GetBool());
        }
    }
}

TEST(Planse, CameraDinspre) {
    Casa c;
    simulata::Model model = simulata::ProiectNou();
    simulata::Element placa;
    placa.tip = simulata::TipElement::Placa;
    placa.guid = GS::Guid({1, 2, 3, 4, 5, 6, 0x40, 8, 0x80, 10, 11, 12, 13, 14, 15, 16});
    placa.contur = {{0, 0}, {30, 0}, {30, 40}, {0, 40}};
    placa.cota = 10, placa.grosime = 10;
    model.elemente.Adauga(placa);
    c.gazda.DeschideModelul(model);
    API_3DProjectionInfo camera;
    for (const char* anulate : {"NS", "EW", "n", ""}) EXPECT_FALSE(citire::CalculeazaCameraDinspre(anulate, camera));
    ASSERT_TRUE(citire::CalculeazaCameraDinspre("S", camera));
    EXPECT_DOUBLE_EQ(camera.targetX, 15.0);
    EXPECT_DOUBLE_EQ(camera.targetZ, 5.0);
    EXPECT_DOUBLE_EQ(camera.cameraY, -45.0);
    EXPECT_DOUBLE_EQ(camera.cameraZ, 45.0);
    EXPECT_DOUBLE_EQ(camera.distance, 65.0);
    EXPECT_DOUBLE_EQ(camera.azimuth, 270.0);
    EXPECT_TRUE(camera.isPersp);
}

}  // namespace
