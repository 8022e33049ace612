// "harta_sub" in the stand-in host with the sample house: a small JPEG laid under the plan on its layer, at the
// back and then just above the story's other pictures, laid again from another story, reported with the window's
// box and the plan's trace reference, and taken away, every step undone back to the house; and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "Api/Atribute.hpp"
#include "Api/Operatii.hpp"
#include "Comun/Gazda/Casa.hpp"
#include "Comun/Gazda/PasAnulabil.hpp"
#include "Comun/Imagini/ImaginePng.hpp"
#include "Comun/Imagini/AntetJpeg.hpp"
#include "Comun/InBase64.hpp"
#include "Comun/Json.hpp"
#include "Simulata/Model.hpp"
#include "surse/harta/Base64.hpp"
#include "surse/harta/MarimeaJpeg.hpp"
#include "text/Text.hpp"

namespace {

using teste::Json;

// An 8 x 6 picture, made with libjpeg.
constexpr char kJpeg[] = "/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDABALDA4MChAODQ4SERATGCgaGBYWGDEjJR0oOjM9PDkzODdASFxOQERXRTc4UG1RV19iZ2hnPk1xeXBkeFxlZ2P/2wBDARESEhgVGC8aGi9jQjhCY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2P/wAARCAAGAAgDASIAAhEBAxEB/8QAHwAAAQUBAQEBAQEAAAAAAAAAAAECAwQFBgcICQoL/8QAtRAAAgEDAwIEAwUFBAQAAAF9AQIDAAQRBRIhMUEGE1FhByJxFDKBkaEII0KxwRVS0fAkM2JyggkKFhcYGRolJicoKSo0NTY3ODk6Q0RFRkdISUpTVFVWV1hZWmNkZWZnaGlqc3R1dnd4eXqDhIWGh4iJipKTlJWWl5iZmqKjpKWmp6ipqrKztLW2t7i5usLDxMXGx8jJytLT1NXW19jZ2uHi4+Tl5ufo6erx8vP09fb3+Pn6/8QAHwEAAwEBAQEBAQEBAQAAAAAAAAECAwQFBgcICQoL/8QAtREAAgECBAQDBAcFBAQAAQJ3AAECAxEEBSExBhJBUQdhcRMiMoEIFEKRobHBCSMzUvAVYnLRChYkNOEl8RcYGRomJygpKjU2Nzg5OkNERUZHSElKU1RVVldYWVpjZGVmZ2hpanN0dXZ3eHl6goOEhYaHiImKkpOUlZaXmJmaoqOkpaanqKmqsrO0tba3uLm6wsPExcbHyMnK0tPU1dbX2Nna4uPk5ebn6Onq8vP09fb3+Pn6/9oADAMBAAIRAxEAPwCO1c8UUUUp1J33NsMv3aP/2Q==";

// Wraps raw bytes in a "pune" request, encoding them to Base64 on the way, so a case can vary the
// picture alone. The place and the 10 x 10 size stay acceptable, which leaves the bytes as the
// cause of a refusal.
std::string PuneJpeg(const std::string& octeti) {
    return R"({"actiune":"pune","jpeg_b64":")" + teste::InBase64(octeti) + R"(","x":0,"y":0,"latime":10,"inaltime":10})";
}

// `altele` is pasted right after the last field, inside the object, so it must be empty or begin
// with a comma. Other tests alter this text by searching for exact pieces such as "x":-50 and
// replacing a fixed count of characters; if a number here is respelled, find() gives npos and
// replace() throws.
std::string Pune(const std::string& altele = "") {
    return std::string(R"({"actiune":"pune","jpeg_b64":")") + kJpeg + R"(","x":-50,"y":-50,"latime":200,"inaltime":150)" +
           altele + "}";
}

class HartaSub : public ::testing::Test, public teste::Casa {
protected:
    // Gives the layer's attribute index, the value elements carry in `strat`, or -1 while the
    // model has no such layer.
    int StratulHartii() const {
        for (const auto& a : gazda.Modelul().atribute)
            if (a.tip == simulata::TipAtribut::Strat && a.nume.InUtf8() == "KERVO-Harta") return a.index;
        return -1;
    }
    // The pointers lead into the host's own model, so the tests ask again after a command instead
    // of keeping an old list.
    std::vector<const simulata::Element*> Harti() const {
        std::vector<const simulata::Element*> harti;
        for (const simulata::Element& e : gazda.Modelul().elemente)
            if (e.tip == simulata::TipElement::Imagine && e.strat == StratulHartii()) harti.push_back(&e);
        return harti;
    }
};

// One long run on one model: each stage builds on what the earlier ones left, so the stages can't
// be reordered or split without setting up their state again.
TEST_F(HartaSub, PuneRaporteazaOrdoneazaSiScoateHartaApoiUndoDaCasaInapoi) {
    // A copy by value, kept for the comparison after the last undo.
    const simulata::Model inainte = gazda.Modelul();
    // With no parameters the command reports and lays nothing.
    rapidjson::Document r = Json(Ruleaza("harta_sub"));
    EXPECT_FALSE(r["pe_model"].GetBool());
    ASSERT_TRUE(r["vedere"].IsArray());
    EXPECT_EQ(r["vedere"].Size(), 4u);
    // Entries 0 and 2 are the low and high ends of the same axis, so this also catches a box given
    // back to front.
    EXPECT_LT(r["vedere"][0].GetDouble(), r["vedere"][2].GetDouble());
    EXPECT_EQ(r["scoase"].GetInt(), 0);
    EXPECT_FALSE(r.HasMember("etaj"));
    EXPECT_FALSE(r.HasMember("referinta"));

    // Another picture of the user's at index 5 and a drawing order of -3 elsewhere on the story.
    ASSERT_EQ(teste::PasAnulabil([&] { return gazda.SchimbaModelul([](simulata::Model& m) {
        simulata::Element poza;
        poza.tip = simulata::TipElement::Imagine;
        poza.guid = GS::Guid();
        static_cast<void>(poza.guid.DinText("5A1C00AA-7E11-5C0A-8A00-00000000C0AA"));
        // The map must end one above this: 5 + 1 = 6, checked below.
        poza.tipizate.Comune().ordine = 5;
        m.elemente.Adauga(poza);
    }); }), NoError);

    r = Json(Ruleaza("harta_sub", Pune(R"(,"rotatie_rad":0.1,"nume":"Ortofoto")")));
    EXPECT_TRUE(r["pe_model"].GetBool());
    EXPECT_EQ(r["scoase"].GetInt(), 0);
    EXPECT_EQ(r["etaj"].GetInt(), 0);
    ASSERT_EQ(Harti().size(), 1u);
    // This reference is read before the next command changes the model; later checks call Harti()
    // again.
    const simulata::Element& harta = *Harti()[0];
    EXPECT_EQ(harta.etaj, 0);
    EXPECT_EQ(harta.nume.InUtf8(), "Ortofoto");
    EXPECT_DOUBLE_EQ(harta.rotire, 0.1);
    // The request gives a corner and a size, the element holds two corners: -50 + 200 = 150 and
    // -50 + 150 = 100. The turn is kept apart in `rotire` and does not alter this box.
    EXPECT_EQ(harta.tipizate.Ale<simulata::CampuriImagine>().loc_citit(), (simulata::Numere{-50, -50, 150, 100}));
    // Pixels come from the picture itself (8 wide), not from the 200 asked for on the plan.
    EXPECT_EQ(harta.tipizate.Ale<simulata::CampuriImagine>().latime_px_citit(), 8);
    EXPECT_EQ(harta.tipizate.Comune().ordine_citit(), 6) << "just above the other picture";
    // The log line is matched in two pieces, which leaves open the order the map had before it was
    // moved to 6.
    EXPECT_NE(JurnalulNou().find("harta_sub: ordinea "), std::string::npos);
    EXPECT_NE(JurnalulNou().find(" -> 6, scanari 1 pina la 5"), std::string::npos) << JurnalulNou();
    // The picture holds less than 1024 bytes, so its size in whole kilobytes is 0.
    EXPECT_NE(JurnalulNou().find("harta_sub: pusa pe etajul 0, 0 KB"), std::string::npos);
    EXPECT_EQ(gazda.NumelePasilor().back().InUtf8(), "KERVO: harta satelit sub proiect");
    // The story's plan shows the picture's pixels under the house.
    const std::string text_plan = Ruleaza("plan_etaj", R"({"etaj":0})");
    const rapidjson::Document plan = Json(text_plan);
    std::string cale;
    for (const auto& f : plan["fisiere"].GetArray())
        if (std::string(f["nume"].GetString()).ends_with(".png")) cale = f["cale"].GetString();
    // Backslashes become slashes so that the path reported by the command can be opened here.
    std::replace(cale.begin(), cale.end(), '\\', '/');
    const teste::ImaginePng png = teste::CitestePng(cale);
    ASSERT_TRUE(png.Citita()) << text_plan;
    std::size_t din_harta = 0;
    // Counts the pixels with the map's tint: green from 105 to 135 and blue more than 20 above
    // red. For example (100, 120, 140) counts, while a grey (120, 120, 120) does not, its blue and
    // red being equal.
    for (const teste::Rgb& p : png.pixeli) din_harta += p[1] >= 105 && p[1] <= 135 && p[2] - p[0] > 20;
    // A quarter is enough, since the house's own drawing covers part of the picture.
    EXPECT_GT(din_harta, png.pixeli.size() / 4);

    // The user hides and locks the map's layer and goes to the upper story: the next map replaces the first there.
    ASSERT_EQ(teste::PasAnulabil([&] { return gazda.SchimbaModelul([&](simulata::Model& m) {
        // The flags are added with OR, so the layer's other bits stay as they were.
        for (auto& a : m.atribute)
            if (a.tip == simulata::TipAtribut::Strat && a.nume.InUtf8() == "KERVO-Harta")
                a.flaguri.biti |= APILay_Hidden | APILay_Locked;
        // The requests name no story; the map goes to the current one, so this is what moves the
        // next map to story 1.
        m.etaj_curent = 1;
    }); }), NoError);
    r = Json(Ruleaza("harta_sub", Pune()));
    // The one taken away is the map on story 0, found although another story is current and its
    // layer was hidden and locked.
    EXPECT_EQ(r["scoase"].GetInt(), 1);
    EXPECT_EQ(r["etaj"].GetInt(), 1);
    ASSERT_EQ(Harti().size(), 1u);
    EXPECT_EQ(Harti()[0]->etaj, 1);
    for (const auto& a : gazda.Modelul().atribute)
        if (a.tip == simulata::TipAtribut::Strat && a.index == StratulHartii()) {
            // Laying a map must leave its layer visible and unlocked; the mask ignores the other
            // flags.
            EXPECT_EQ(a.flaguri.biti & (APILay_Hidden | APILay_Locked), 0u);
        }

    EXPECT_TRUE(Json(Ruleaza("harta_sub", R"({"actiune":"stare"})"))["pe_model"].GetBool());
    r = Json(Ruleaza("harta_sub", R"({"actiune":"scoate"})"));
    EXPECT_FALSE(r["pe_model"].GetBool());
    EXPECT_EQ(r["scoase"].GetInt(), 1);
    EXPECT_TRUE(Harti().empty());
    // Taking away a map that isn't there is no error: the answer is a count of 0.
    EXPECT_EQ(Json(Ruleaza("harta_sub", R"({"actiune":"scoate"})"))["scoase"].GetInt(), 0);
    EXPECT_NE(JurnalulNou().find("harta_sub: scoase 0"), std::string::npos);
    EXPECT_EQ(gazda.BlocuriNeeliberate(), 0u);
    // Anuleaza() returns false once nothing is left to undo. The loop also takes back the steps
    // this test made itself through PasAnulabil, the added picture and the layer's flags, without
    // which the model could not equal the first copy.
    while (gazda.Anuleaza()) {
    }
    EXPECT_TRUE(gazda.Modelul() == inainte);
}

TEST_F(HartaSub, ReferintaDeUrmarireDinPlanNuDinPlansa) {
    // A reference to the host's live view: each change made through `ref` is seen by the next
    // command with no further call.
    API_TraceReference& ref = gazda.Vederea().documentare.urmarire;
    ref.isTraceOn = ref.isTraceShown = true;
    ref.refOnTop = true;
    // The host keeps opacity, the answer gives transparency in percent: (1 - 0.7) x 100 = 30.
    ref.activeAlpha = 0.7;
    ref.refKind = APITraceRef_Story;
    ref.refStory = 1;
    rapidjson::Document r = Json(Ruleaza("harta_sub"));
    ASSERT_TRUE(r.HasMember("referinta"));
    EXPECT_TRUE(r["referinta"]["deasupra"].GetBool());
    EXPECT_EQ(r["referinta"]["transparenta_activ_pct"].GetInt(), 30);
    EXPECT_EQ(r["referinta"]["etaj"].GetInt(), 1);
    EXPECT_NE(JurnalulNou().find("harta_sub: trace etaj 1, deasupra 1, activ alfa 0.700000"), std::string::npos);
    // The trace is still on but no longer shown, and that alone removes the field; it is left out,
    // not set to false.
    ref.isTraceShown = false;
    EXPECT_FALSE(Json(Ruleaza("harta_sub")).HasMember("referinta"));
    // Shown again, so that the layout window opened next is the one reason left for the field to
    // be missing.
    ref.isTraceShown = true;
    gazda.Vederea().DeschideFereastra(APIWind_LayoutID, GS::UniString(u"Plansa"));
    EXPECT_FALSE(Json(Ruleaza("harta_sub")).HasMember("referinta"));
}

TEST_F(HartaSub, RefuzuriInainteDeOriceSchimbare) {
    const simulata::Model inainte = gazda.Modelul();
    const std::string png = "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==";
    struct Caz {
        std::string parametri, eroare;
    };
    // Action names are matched with their case ("Stare" is unknown), while the reserved layer
    // prefix is matched without it. A coordinate given as text counts as missing, and a "data:"
    // prefix before the Base64 is not accepted. The layer's name is checked for "scoate" and for a
    // plain report too, not just when a map is laid.
    const std::vector<Caz> cazuri = {
        {R"({"actiune":"Stare"})", "actiune necunoscuta: Stare"},
        {"[1]", "parametri invalizi"},
        {R"({"actiune":"pune","x":1})", "lipseste imaginea"},
        {R"({"actiune":"pune","jpeg_b64":")" + png + R"(","x":0,"y":0,"latime":1,"inaltime":1})", "imaginea nu e JPEG"},
        {R"({"actiune":"pune","jpeg_b64":"data:image/jpeg;base64,)" + std::string(kJpeg) + R"(","x":0,"y":0,"latime":1,"inaltime":1})",
         "imaginea nu e JPEG"},
        {Pune().replace(Pune().find("\"latime\":200"), 12, "\"latime\":0"), "marimea hartii e gresita"},
        {Pune().replace(Pune().find("\"latime\":200"), 12, "\"latime\":5000.5"), "marimea hartii e gresita"},
        {Pune().replace(Pune().find("\"inaltime\":150"), 14, "\"inaltime\":-1"), "marimea hartii e gresita"},
        {Pune().replace(Pune().find("\"x\":-50"), 7, "\"x\":\"-50\""), "lipseste `x`"},
        {R"({"strat":"Harta mea"})", "`strat` e stratul hărții: începe cu „KERVO-”"},
        {R"({"strat":"KERVO-PDF R-1 - ascuns"})", "`strat` e stratul hărții: începe cu „KERVO-”, nu cu „KERVO-PDF ”"},
        {R"({"strat":"KERVO-PDF R-1 - Cotare","actiune":"scoate"})",
         "`strat` e stratul hărții: începe cu „KERVO-”, nu cu „KERVO-PDF ”"},
        // The host's names are one ignoring case: these are the redraws' layers too.
        {Pune(R"(,"strat":"KERVO-pdf R-1 - ascuns")"), "`strat` e stratul hărții: începe cu „KERVO-”, nu cu „KERVO-PDF ”"},
        {R"({"strat":"KERVO-Pdf R-1 - Cotare","actiune":"scoate"})",
         "`strat` e stratul hărții: începe cu „KERVO-”, nu cu „KERVO-PDF ”"},
    };
    for (const Caz& c : cazuri) EXPECT_EQ(Ruleaza("harta_sub", c.parametri), "eroare: " + c.eroare) << c.parametri;
    // One comparison after the whole list is enough: a change left by any case would still show
    // here.
    EXPECT_TRUE(gazda.Modelul() == inainte);
    // 5000 is the greatest size taken; a Base64 text with line breaks and padding decodes as without them.
    std::string rupt = kJpeg;
    // Two characters, a backslash and an n: the JSON parser turns them into a line break, which
    // may not stand raw inside a JSON string.
    rupt.insert(40, "\\n");
    // A refusal would come back as plain "eroare: ..." text with no `scoase` to read, so reading 0
    // also shows that the request was accepted and that no earlier map stood there.
    EXPECT_EQ(Json(Ruleaza("harta_sub", R"({"actiune":"pune","jpeg_b64":")" + rupt +
                                             R"(","x":0,"y":0,"latime":5000,"inaltime":1})"))["scoase"].GetInt(), 0);
}

TEST_F(HartaSub, StratulSiNumeleLungiSeTaieLaCaractereIntregi) {
    // The prefix takes 6 bytes and each "ă" takes 2, so the loop stops at 130 bytes with 62
    // letters. The cut to 120 keeps the prefix and 57 letters: 6 + 57 x 2.
    std::string strat = "KERVO-";
    while (strat.size() < 130) strat += "ă";
    // 300 letters of 2 bytes; the 200 bytes kept are 100 whole letters.
    std::string nume;
    while (nume.size() < 600) nume += "ș";
    const rapidjson::Document r = Json(Ruleaza("harta_sub", Pune(R"(,"strat":")" + strat + R"(","nume":")" + nume + "\"")));
    ASSERT_TRUE(r["pe_model"].GetBool());
    // Without this flag the loop would pass silently if no layer matched.
    bool gasit = false;
    for (const auto& a : gazda.Modelul().atribute)
        if (a.tip == simulata::TipAtribut::Strat && a.nume.InUtf8().starts_with("KERVO-ă")) {
            gasit = true;
            EXPECT_EQ(a.nume.InUtf8(), platforma::TaieUtf8(strat, 120));
            EXPECT_EQ(a.nume.InUtf8().size(), 120u);
        }
    EXPECT_TRUE(gasit);
    for (const simulata::Element& e : gazda.Modelul().elemente)
        if (e.tip == simulata::TipElement::Imagine) {
            EXPECT_EQ(e.nume.InUtf8().size(), 200u);
        }
}

// The frame header is found past other segments, fill bytes and stray bytes, as a decoder finds it; bytes whose
// scan or end comes first, or that end inside a segment, have no size.
TEST(MarimeaJpeg, CititaDinAntetulCadrului) {
    struct Caz {
        std::string octeti;
        std::optional<std::pair<int, int>> marime;
    };
    // The length is passed because a zero byte would end a C string early. The segment's own
    // length, 4, counts its two length bytes and the two data bytes after them.
    const std::string app = std::string("\xFF\xE0\x00\x04\xAB\xCD", 6);
    // Both markers lie between C0 and CF, among the frame markers, so a reader that took the whole
    // range as frames would read a wrong size here.
    const std::string tabele = std::string("\xFF\xC4\x00\x02\xFF\xCC\x00\x02", 8);  // not frames: C4, CC
    // A scan begins here, so the 9000 x 9000 frame joined after it must not be reached. The join
    // drops that header's first two bytes, its own start marker.
    const std::string sos = std::string("\xFF\xD8\xFF\xDA\x00\x02", 6);
    const std::vector<Caz> cazuri = {
        {teste::AntetJpeg(8, 6, '\xC0'), std::pair{8, 6}},
        {teste::AntetJpeg(12000, 12000), std::pair{12000, 12000}},
        {teste::AntetJpeg(65535, 3, '\xC2', app + "\xFF\xFF" + tabele + "xyz"), std::pair{65535, 3}},
        {sos + teste::AntetJpeg(9000, 9000).substr(2), std::nullopt},
        {teste::AntetJpeg(9000, 9000).substr(0, 8), std::nullopt},
        {std::string("\xFF\xD8\xFF\xE0\x00", 5), std::nullopt},
        {std::string("\xFF\xD8\xFF\xD9", 4) + teste::AntetJpeg(9000, 9000), std::nullopt},
    };
    for (std::size_t i = 0; i < cazuri.size(); ++i) {
        const std::optional<surse::MarimeJpeg> m = surse::CitesteMarimeaJpeg(cazuri[i].octeti);
        // Must stop the test on a mismatch: the lines below read both optionals after testing just
        // one of them.
        ASSERT_EQ(m.has_value(), cazuri[i].marime.has_value()) << i;
        if (m) {
            EXPECT_EQ(m->latime, cazuri[i].marime->first) << i;
            EXPECT_EQ(m->inaltime, cazuri[i].marime->second) << i;
        }
    }
    // The picture the other tests lay: 8 x 6, its frame after its tables.
    const std::optional<surse::MarimeJpeg> m = surse::CitesteMarimeaJpeg(surse::DecodeazaBase64(kJpeg, sizeof kJpeg - 1));
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->latime, 8);
    EXPECT_EQ(m->inaltime, 6);
}

// A map whose frame states more than 8192 pixels a side is refused from its header, before the undo step, however
// small its file; so are bytes with no frame, a corner past 100 km and a turn past a double's range.
TEST_F(HartaSub, ImagineaPreaMareSiLoculGresitRefuzateInainteDePas) {
    const simulata::Model inainte = gazda.Modelul();
    // Counted apart from the model, because a step opened and left empty would not show in the
    // model's comparison.
    const std::size_t pasi = gazda.NumelePasilor().size();
    struct Caz {
        std::string parametri, eroare;
    };
    // Each side is held to the limit by itself, not the product: 8193 x 1 is refused although it
    // has few pixels. 1e308 still fits a double and fails as a coordinate, -100000.5 is half a
    // metre past the limit, and 1e400 does not fit a double at all.
    const std::vector<Caz> cazuri = {
        {PuneJpeg(teste::AntetJpeg(12000, 12000)), "imaginea e prea mare"},
        {PuneJpeg(teste::AntetJpeg(65500, 65500)), "imaginea e prea mare"},
        {PuneJpeg(teste::AntetJpeg(8193, 1, '\xC0')), "imaginea e prea mare"},
        {PuneJpeg(teste::AntetJpeg(1, 8193)), "imaginea e prea mare"},
        {PuneJpeg(std::string("\xFF\xD8\xFF\xDA\x00\x02\xFF\xD9", 8)), "imaginea nu e JPEG"},
        {Pune().replace(Pune().find("\"x\":-50"), 7, "\"x\":1e308"), "coordonatele nu arată a metri"},
        {Pune().replace(Pune().find("\"y\":-50"), 7, "\"y\":-100000.5"), "coordonatele nu arată a metri"},
        {Pune(R"(,"rotatie_rad":1e400)"), "rotatia hartii e gresita"},
    };
    for (const Caz& c : cazuri) EXPECT_EQ(Ruleaza("harta_sub", c.parametri), "eroare: " + c.eroare) << c.eroare;
    EXPECT_TRUE(gazda.Modelul() == inainte);
    EXPECT_EQ(gazda.NumelePasilor().size(), pasi) << "no undo step opened";
    // 8192 a side passes on to the host, which refuses these bytes as no picture it decodes.
    EXPECT_TRUE(Ruleaza("harta_sub", PuneJpeg(teste::AntetJpeg(8192, 1, '\xC0'))).starts_with("eroare: harta nu s-a putut pune"));
    // A corner at 100 km and a turn not given as a number are taken, as before.
    EXPECT_TRUE(Json(Ruleaza("harta_sub", Pune().replace(Pune().find("\"x\":-50"), 7, "\"x\":-100000")))["pe_model"].GetBool());
    // A null turn is treated as not given and the map is laid, unlike the 1e400 above, which is a
    // number and is refused.
    EXPECT_TRUE(Json(Ruleaza("harta_sub", Pune(R"(,"rotatie_rad":null)")))["pe_model"].GetBool());
}

}  // namespace
