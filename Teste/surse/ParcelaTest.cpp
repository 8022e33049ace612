// "parcela" in the stand-in host: the sample house's own parcel, and a small cadastral drawing with parcels,
// buildings and localities on two stories and a section of its own; the index kept, rebuilt when the drawing
// changed and emptied by a project event; the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "Api/ApelDocumentatie.hpp"
#include "Api/ApelFerestre.hpp"
#include "Api/Operatii.hpp"
#include "Comun/Gazda/Casa.hpp"
#include "Comun/Gazda/PasAnulabil.hpp"
#include "Comun/Json.hpp"
#include "Generator/ContururiSuprapuse.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "citire/Marcaje.hpp"
#include "modelare/Modifica.hpp"
#include "text/Text.hpp"

namespace {

using teste::Json;

// Copies the strings out so a reply's list can be compared with a vector in one assertion. The
// value must be an array of strings: rapidjson asserts on any other type.
std::vector<std::string> Texte(const rapidjson::Value& lista) {
    std::vector<std::string> texte;
    for (const auto& t : lista.GetArray()) texte.emplace_back(t.GetString());
    return texte;
}

// Turns a value back into compact JSON, so null, booleans and whole arrays can be compared as text
// in one step. Doubles keep their decimal part, which is why a box reads "[-4.0,-6.0,16.0,20.0]".
std::string Scrie(const rapidjson::Value& v) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> scriitor(buffer);
    v.Accept(scriitor);
    return buffer.GetString();
}

// Gives the keys in the store's own iteration order. The test that compares them with a sorted
// list of ids depends on that order being ascending.
std::vector<std::string> Marcate() {
    std::vector<std::string> chei;
    for (const auto& [cheie, marcaj] : citire::DepozitMarcaje()) chei.push_back(cheie);
    return chei;
}

// The house's floor plan holds one text and one closed polyline around it.
class ParcelaCasa : public ::testing::Test, public teste::CasaDeModificat {};

// Follows one parcel from the request to the view: the prefix is dropped from the number, the
// label's contour is found and measured, then marked and zoomed to. A second search of the same
// number shows the index being reused.
TEST_F(ParcelaCasa, GasesteConturulMarcheazaSiPuneCutiaInVedere) {
    rapidjson::Document r = Json(Ruleaza("parcela", R"({"numar":"Nr. cad. 112233"})"));
    EXPECT_STREQ(r["numar"].GetString(), "112233");
    EXPECT_TRUE(r["uat_cerut"].IsNull());
    EXPECT_TRUE(r["uat_gasit"].IsNull());
    ASSERT_EQ(r["gasite"].Size(), 1u);
    const auto& g = r["gasite"][0];
    EXPECT_STREQ(g["id"].GetString(), teste::casa::kPolilinie.c_str());
    EXPECT_STREQ(g["strat"].GetString(), "Limită proprietate");
    EXPECT_EQ(g["etaj"].GetInt(), 0);
    EXPECT_TRUE(g["uat"].IsNull());
    EXPECT_STREQ(g["potrivire"].GetString(), "token");
    EXPECT_STREQ(g["eticheta"]["text"].GetString(), "Nr. cad. 112233");
    EXPECT_EQ(g["eticheta"]["x"].GetDouble(), 5.0);
    // The three measures agree with the box below: it is 16 - (-4) = 20 wide and 20 - (-6) = 26
    // high, so the area is 520, the perimeter 2 * 46 = 92 and the centre (6, 7).
    EXPECT_EQ(g["arie"].GetDouble(), 520.0);
    EXPECT_EQ(g["perimetru"].GetDouble(), 92.0);
    EXPECT_EQ(g["varfuri"].GetInt(), 4);
    EXPECT_EQ(Scrie(g["bbox"]), "[-4.0,-6.0,16.0,20.0]");
    EXPECT_EQ(Scrie(g["centru"]), "[6.0,7.0]");
    EXPECT_TRUE(r["evidentiat"].GetBool());
    EXPECT_FALSE(r.HasMember("motiv"));
    EXPECT_EQ(r["atentie"].Size(), 0u);
    EXPECT_FALSE(r["index"]["din_cache"].GetBool());
    EXPECT_EQ(r["index"]["texte"].GetInt(), 1);
    EXPECT_EQ(r["index"]["contururi"].GetInt(), 1);

    EXPECT_EQ(Marcate(), std::vector<std::string>{teste::casa::kPolilinie});
    // The request names no colour, so this pins the default one. The searches that pass `culoare`
    // are the ones that change it.
    EXPECT_EQ(citire::DepozitMarcaje().begin()->second.culoare, citire::IndiceCuloare("galben"));
    EXPECT_TRUE(EvidentiereaArataDepozitul());
    // The view gets the parcel's box widened on each side by 15% of its own length: 0.15 * 20 = 3
    // along x, from -4 to -7 and from 16 to 19, and 0.15 * 26 = 3.9 along y, from -6 to -9.9 and
    // from 20 to 23.9.
    const auto& zoom = gazda.Vederea().documentare.zoom;
    ASSERT_TRUE(zoom.has_value());
    EXPECT_DOUBLE_EQ(zoom->xMin, -7.0);
    EXPECT_DOUBLE_EQ(zoom->yMin, -9.9);
    EXPECT_DOUBLE_EQ(zoom->xMax, 19.0);
    EXPECT_DOUBLE_EQ(zoom->yMax, 23.9);

    // A JSON number is accepted too and loses its fraction, 112233.9 giving 112233. The text
    // "false" for `arata` does not switch the highlight off; the boolean false does, as the search
    // for 4242 in the locality table shows.
    r = Json(Ruleaza("parcela", R"({"numar":112233.9,"culoare":"albastru","arata":"false"})"));
    EXPECT_STREQ(r["numar"].GetString(), "112233");
    EXPECT_TRUE(r["index"]["din_cache"].GetBool());
    EXPECT_TRUE(r["evidentiat"].GetBool());
    EXPECT_NE(JurnalulNou().find("parcela 112233: 1 gasite, 0 fara parcela, evidentiat, din cache, "), std::string::npos);
}

// Takes the index through three ways of going stale: a text added, which changes the counts; a
// label edited in place, which does not; and the project opened again, which drops the index
// altogether. The steps build on each other, so their order matters.
TEST_F(ParcelaCasa, UnTextNouSauOEtichetaSchimbataRefacIndexul) {
    Json(Ruleaza("parcela", R"({"numar":"112233"})"));
    Raspunde(true);
    // The new text stands at (1, 1), inside the house's only contour (x from -4 to 16, y from -6
    // to 20), so 4455 must lead to a parcel although no polyline was added.
    ASSERT_EQ(ModificaJson(teste::Cerere(R"({"tip":"text","text":"IE 4455","punct":[[1,1]]})"))["facute"].GetInt(), 1);
    rapidjson::Document r = Json(Ruleaza("parcela", R"({"numar":"4455"})"));
    EXPECT_NE(JurnalulNou().find("parcela: refac indexul (texte 1 -> 2, polilinii 1 -> 1)"), std::string::npos);
    EXPECT_FALSE(r["index"]["din_cache"].GetBool());
    EXPECT_EQ(r["gasite"].Size(), 1u);

    // The label edited by the user: the counts stay, the old number finds it changed and the index is built
    // once more, after which the label no longer carries that number.
    API_Guid eticheta;
    ASSERT_TRUE(eticheta.DinText("5A1C0009-7E11-5C0A-8A00-00000000C009"));
    // The edit goes through an undoable step, as a user's would. The drawing still has two texts
    // afterwards, so comparing counts cannot reveal it; the change shows when the search reads the
    // label the index points to.
    ASSERT_EQ(teste::PasAnulabil([&] {
                  return gazda.SchimbaModelul([&](simulata::Model& m) { m.elemente.Gaseste(eticheta)->nume = GS::UniString(u"Nr. cad. 998877"); });
              }),
              NoError);
    // The log already holds the rebuild caused by the added text. Remembering its length keeps the
    // checks below on the lines this one search writes.
    const std::size_t inainte = JurnalulNou().size();
    r = Json(Ruleaza("parcela", R"({"numar":"112233"})"));
    const std::string jurnal = JurnalulNou().substr(inainte);
    EXPECT_NE(jurnal.find("parcela: refac indexul (o eticheta s-a schimbat de la construirea lui)"), std::string::npos);
    // The same first and last position rules out a second build in this search; `din_cache` being
    // false is what shows that the index was built at all.
    EXPECT_EQ(jurnal.find("index construit"), jurnal.rfind("index construit")) << "built once";
    EXPECT_FALSE(r["index"]["din_cache"].GetBool());
    EXPECT_EQ(r["gasite"].Size(), 0u);
    EXPECT_STREQ(r["motiv"].GetString(), "nicio eticheta cu acest numar");
    EXPECT_EQ(Json(Ruleaza("parcela", R"({"numar":"998877"})"))["gasite"].Size(), 1u);

    // A project event (the house opened again) empties the index: the next search builds it without a rebuild
    // line, and the index no longer knows the parcel it marked last.
    DeschideCasa();
    // Measured after the reopening, so the two rebuild lines logged earlier in this test cannot be
    // mistaken for a new one.
    const std::size_t dupa_eveniment = JurnalulNou().size();
    r = Json(Ruleaza("parcela", R"({"numar":"112233"})"));
    EXPECT_FALSE(r["index"]["din_cache"].GetBool());
    EXPECT_EQ(JurnalulNou().find("refac indexul", dupa_eveniment), std::string::npos);
}

// Separates two kinds of refusal, a request that is an object but leaves no number and one that is
// not an object at all, and then checks which numeric forms are still accepted.
TEST_F(ParcelaCasa, Refuzurile) {
    // Each request is paired with what the message quotes at its end: the text as it was sent,
    // before the prefixes are removed, or an empty quotation when the value is absent or cannot be
    // read as a number.
    const std::pair<const char*, const char*> cazuri[] = {
        {R"({"numar":"nr."})", "\"nr.\""},
        {"{}", "\"\""},
        {R"({"numar":true})", "\"\""},
        // Beyond every integer and not finite: never cast, read as no number.
        {R"({"numar":1e400})", "\"\""},
    };
    const std::string inceput =
        "eroare: lipseste numarul cadastral / topografic (`numar`), sau dupa scoaterea prefixelor (nr., cad., IE, CF...) "
        "nu mai ramine nimic: ";
    for (const auto& [parametri, citat] : cazuri) EXPECT_EQ(Ruleaza("parcela", parametri), inceput + citat) << parametri;
    // A string and an array are valid JSON but not objects, and the lone brace is not JSON; all
    // three get the same answer, and the message about a missing number is not reached.
    for (const char* parametri : {R"("112233")", "[1]", "{"})
        EXPECT_EQ(Ruleaza("parcela", parametri), "eroare: parametri invalizi pentru `parcela`") << parametri;
    // A number gives its integer part (the cleaning then drops a minus); a large one keeps its own digits, a
    // 64-bit integer exactly.
    const std::pair<const char*, const char*> numere[] = {
        {"12345", "12345"}, {"-7.9", "7"}, {"18446744073709551615", "18446744073709551615"},
        {"1e19", "10000000000000000000"}, {"9223372036854775808.5", "9223372036854775808"},
    };
    // -7.9 is cut to -7 and loses its sign, giving 7. 18446744073709551615 is 2^64 - 1, which a
    // double would round up to ...616, so its last digit proves it was kept as an integer.
    // 9223372036854775808.5 is past the signed 64-bit range and still gives its whole digits.
    for (const auto& [numar, asteptat] : numere)
        EXPECT_STREQ(Json(Ruleaza("parcela", std::string(R"({"numar":)") + numar + "}"))["numar"].GetString(), asteptat)
            << numar;
}

// The cadastral drawing redrawn into the house through "desen_pdf", on layers of its own names: the building is
// left out, the locality is named by its label and the parcel around the label is found.
TEST_F(ParcelaCasa, DesenulCadastralRefacutDinPdf) {
    // The drawing must be prepared first: the batch below has to name both the code and the
    // proposal that this call returns.
    const rapidjson::Document p = Json(Ruleaza("desen_pdf", R"({"pregateste":{"cod":"K1"}})"));
    // The operations point to these ids through `c`. The layer names are what the search has to go
    // by: a parcel layer, a locality's label, a locality's limit and a building.
    const std::string categorii =
        R"([{"id":1,"strat":"Imobile"},{"id":2,"strat":"UAT Cluj"},{"id":3,"strat":"Limite_UAT"},)"
        R"({"id":4,"strat":"Constructii C1"}])";
    // The label at (120, 120) lies inside both the parcel, 50 by 40, and the building, 20 by 20.
    // Their areas are 2000 and 400, so the area checked below tells which of the two was taken.
    const std::string operatii =
        R"([{"t":"p","c":3,"p":[0,0,1000,0,1000,1000,0,1000,0,0],"z":1},{"t":"x","c":2,"p":[500,990],"s":"CLUJ-NAPOCA"},)"
        R"({"t":"p","c":1,"p":[100,100,150,100,150,140,100,140,100,100],"z":1},{"t":"x","c":1,"p":[120,120],"s":"Nr. cad. 12345"},)"
        R"({"t":"p","c":4,"p":[110,110,130,110,130,130,110,130,110,110],"z":1}])";
    const rapidjson::Document lot = Json(Ruleaza("desen_pdf", R"({"cod":"K1","propunere":")" +
                                                                 std::string(p["propunere"].GetString()) +
                                                                 R"(","lot":0,"categorii":)" + categorii +
                                                                 R"(,"operatii":)" + operatii + "}"));
    // All five operations, three polylines and two texts, must be drawn before the search means
    // anything, so a shortfall stops the test and prints the batch's reply.
    ASSERT_EQ(lot["create"].GetInt(), 5) << Scrie(lot);
    // "Cluj" is enough to pick the locality whose label says CLUJ-NAPOCA; the reply gives the name
    // as the drawing writes it.
    const rapidjson::Document r = Json(Ruleaza("parcela", R"({"numar":"12345","uat":"Cluj"})"));
    ASSERT_EQ(r["gasite"].Size(), 1u) << Scrie(r);
    EXPECT_STREQ(r["gasite"][0]["strat"].GetString(), "Imobile");
    EXPECT_EQ(r["gasite"][0]["arie"].GetDouble(), 2000.0);
    EXPECT_STREQ(r["gasite"][0]["uat"].GetString(), "CLUJ-NAPOCA");
    EXPECT_TRUE(r["uat_gasit"].GetBool());
    EXPECT_EQ(r["index"]["cladiri_sarite"].GetInt(), 1);
    EXPECT_EQ(r["index"]["uat_uri"].GetInt(), 1);
    EXPECT_TRUE(r["evidentiat"].GetBool());
}

// The cadastral drawing (Gazda/Proiecte/cadastru.pln).
class Cadastru : public ::testing::Test, public teste::Casa {
protected:
    // A constructor cannot use the fatal ASSERT macros, which return from the function they stand
    // in, so a project that does not open is recorded with ADD_FAILURE and the test's body still
    // runs.
    Cadastru() {
        std::string eroare;
        if (!gazda.DeschideProiectul(platforma::Utf16DinUtf8(KERVO_PROIECTE "/cadastru.pln"), eroare)) ADD_FAILURE() << eroare;
    }
    // Runs a search that is expected to succeed. A refusal comes back as plain text, not as an
    // object, so the raw reply is printed with the failure.
    static rapidjson::Document Cauta(const std::string& parametri) {
        const std::string r = Ruleaza("parcela", parametri);
        rapidjson::Document d = Json(r);
        EXPECT_TRUE(d.IsObject()) << r;
        return d;
    }
};

TEST_F(Cadastru, IndexulNumaraCeACititSiNumesteLocalitatile) {
    const rapidjson::Document r = Cauta(R"({"numar":"12345"})");
    EXPECT_EQ(r["index"]["texte"].GetInt(), 44) << "the section's own texts are not the plan's";
    EXPECT_EQ(r["index"]["contururi"].GetInt(), 42) << "39 parcels and others, 3 localities";
    EXPECT_EQ(r["index"]["uat_uri"].GetInt(), 3);
    EXPECT_EQ(r["index"]["cladiri_sarite"].GetInt(), 1);
    const std::string jurnal = JurnalulNou();
    // The log splits the total the reply gives: 39 contours and 3 localities make the 42 above.
    EXPECT_NE(jurnal.find("contururi 39 + 3 UAT/ADM (3 cu nume)"), std::string::npos) << jurnal;
    EXPECT_NE(jurnal.find("cladiri sarite 1, neinchise 1)"), std::string::npos);
    // One locality holds two labels. The log reports both, and the other tests of this drawing see
    // it under the first one named here, CLUJ-NAPOCA.
    EXPECT_NE(jurnal.find(" are doua nume: CLUJ-NAPOCA / Cluj"), std::string::npos);
}

// An exact match comes before a token match whatever the areas, here 2000 before 100, and labels
// that lead to the same contour are merged into a single hit.
TEST_F(Cadastru, ExactaInainteaCeleiPeJetonUnaPeContur) {
    const rapidjson::Document r = Cauta(R"({"numar":"CF 12345"})");
    ASSERT_EQ(r["gasite"].Size(), 2u) << "two labels of the small parcel give one hit";
    EXPECT_STREQ(r["gasite"][0]["potrivire"].GetString(), "exacta");
    EXPECT_EQ(r["gasite"][0]["arie"].GetDouble(), 2000.0) << "first, though larger";
    EXPECT_STREQ(r["gasite"][1]["potrivire"].GetString(), "token");
    EXPECT_STREQ(r["gasite"][1]["eticheta"]["text"].GetString(), "Nr. cad. 12345");
    EXPECT_EQ(r["gasite"][1]["arie"].GetDouble(), 100.0);
    EXPECT_STREQ(r["gasite"][0]["uat"].GetString(), "CLUJ-NAPOCA");
    EXPECT_TRUE(r["evidentiat"].GetBool());
    EXPECT_EQ(Marcate().size(), 2u);
}

TEST_F(Cadastru, LocalitatileFiltreazaSiExplica) {
    struct Caz {
        const char* parametri;
        const char* uat_gasit;  // "null", "true" or "false"
        std::size_t gasite;
        const char* motiv;      // "" when highlighted
        const char* atentie;    // the first warning, "" when none
    };
    // The asked name is matched loosely: "Municipiul" is dropped, case and diacritics do not
    // count, and a part such as "Cluj" will do if it fits one locality. A full name wins over a
    // longer one, so "Floresti" is not confused with Florești Noi, while "Flor" fits both and is
    // treated as not found.
    const Caz cazuri[] = {
        {R"({"numar":"50123"})", "null", 2, "mai multe parcele cu acest numar in UAT-uri diferite; spune UAT-ul", ""},
        {R"({"numar":"50123","uat":"Municipiul Cluj-Napoca"})", "true", 1, "", ""},
        {R"({"numar":"50123","uat":"Floresti"})", "true", 1, "", ""},
        {R"({"numar":"777","uat":"Cluj"})", "true", 0, "numarul nu exista in UAT-ul cerut (vezi `atentie`)",
         "numarul exista in alte UAT-uri: Florești Noi"},
        {R"({"numar":"777","uat":"Flor"})", "false", 0, "UAT-ul cerut nu exista in desen",
         "UAT-ul cerut se potriveste cu mai multe din desen (Florești, Florești Noi); spune-l intreg"},
        {R"({"numar":"777","uat":"Sibiu"})", "false", 0, "UAT-ul cerut nu exista in desen",
         "numarul exista in alte UAT-uri: Florești Noi"},
        {R"({"numar":"99999"})", "null", 0, "eticheta exista, dar nu sta in niciun contur inchis", ""},
        {R"({"numar":"5555"})", "null", 0, "eticheta exista, dar nu sta in niciun contur inchis", ""},
        {R"({"numar":"404"})", "null", 0, "nicio eticheta cu acest numar", ""},
        {R"({"numar":"4242","arata":false})", "null", 1, "arata:false", ""},
    };
    // Two links hold for each row: the parcels are highlighted exactly when no reason is given,
    // and the available localities are listed exactly when the asked one was not found. So 50123
    // without a locality gives two hits but highlights neither.
    for (const Caz& c : cazuri) {
        const rapidjson::Document r = Cauta(c.parametri);
        EXPECT_EQ(Scrie(r["uat_gasit"]), c.uat_gasit) << c.parametri;
        EXPECT_EQ(r["gasite"].Size(), c.gasite) << c.parametri;
        EXPECT_EQ(r["evidentiat"].GetBool(), std::string(c.motiv).empty()) << c.parametri;
        EXPECT_EQ(r.HasMember("motiv") ? r["motiv"].GetString() : "", std::string(c.motiv)) << c.parametri;
        EXPECT_EQ(r["atentie"].Empty() ? "" : r["atentie"][0].GetString(), std::string(c.atentie)) << c.parametri;
        EXPECT_EQ(r.HasMember("uat_disponibile"), std::string(c.uat_gasit) == "false") << c.parametri;
    }
    // The asked name comes back in its normalised form, "FLOR", while the available ones keep the
    // drawing's spelling so that the user can repeat one of them.
    rapidjson::Document r = Cauta(R"({"numar":"777","uat":"Flor"})");
    EXPECT_EQ(Texte(r["uat_disponibile"]), (std::vector<std::string>{"CLUJ-NAPOCA", "Florești", "Florești Noi"}));
    EXPECT_STREQ(r["uat_cerut"].GetString(), "FLOR");
    // A label outside every contour is still reported, with its position, under `fara_parcela`; at
    // x = 5000 it lies in no locality either, so its `uat` is null.
    r = Cauta(R"({"numar":"99999"})");
    EXPECT_TRUE(r["fara_parcela"][0]["uat"].IsNull());
    EXPECT_EQ(r["fara_parcela"][0]["eticheta"]["x"].GetDouble(), 5000.0);
}

// A label the user moved since the index was built is looked for where it is now: the contour around its new place.
TEST_F(Cadastru, OEtichetaMutataIaConturulLoculuiNou) {
    API_Guid eticheta;
    ASSERT_TRUE(eticheta.DinText("CAD00013-0000-5000-8000-000000000013"));
    const std::string acolo = "CAD00012-0000-5000-8000-000000000012";
    // Each new place is paired with the contour expected there, null standing for none. The two
    // moves change different coordinates, so a check of x alone or of y alone would miss one of
    // them.
    const std::pair<simulata::Punct, const char*> cazuri[] = {
        {{1105, 105}, "CAD00010-0000-5000-8000-000000000010"},  // along x, into another parcel
        {{2105, 150}, nullptr},                                 // along y, out of every contour
    };
    for (const auto& [loc, contur] : cazuri) {
        rapidjson::Document r = Cauta(R"({"numar":"777"})");
        ASSERT_EQ(r["gasite"].Size(), 1u);
        ASSERT_EQ(r["gasite"][0]["id"].GetString(), acolo);
        // Made as an undo step so that the end of the loop can take it back. The number of texts
        // stays the same, so nothing but the label's position tells that the index is out of date.
        ASSERT_EQ(teste::PasAnulabil([&] {
                      return gazda.SchimbaModelul([&](simulata::Model& m) { m.elemente.Gaseste(eticheta)->pozitie = loc; });
                  }),
                  NoError);
        r = Cauta(R"({"numar":"777"})");
        if (contur == nullptr) {
            ASSERT_EQ(r["gasite"].Size(), 0u) << loc.y;
            EXPECT_STREQ(r["motiv"].GetString(), "eticheta exista, dar nu sta in niciun contur inchis");
        } else {
            ASSERT_EQ(r["gasite"].Size(), 1u) << loc.x;
            EXPECT_STREQ(r["gasite"][0]["id"].GetString(), contur);
        }
        // Puts the label back, since the next round begins by expecting the original parcel again.
        ASSERT_TRUE(gazda.Anuleaza());
    }
}

TEST_F(Cadastru, ContururiImbricateEtajeSiSectiuneaCurenta) {
    // A parcel layer's contour wins over a smaller one on another layer; of two parcels the smaller.
    rapidjson::Document r = Cauta(R"({"numar":"4242"})");
    EXPECT_STREQ(r["gasite"][0]["strat"].GetString(), "Parcele");
    EXPECT_EQ(r["gasite"][0]["arie"].GetDouble(), 100.0);

    // Makes a section the current database before searching. The section has a text with the same
    // number, so a search that read the current database instead of the floor plan would be
    // caught.
    API_DatabaseInfo sectiune;
    sectiune.typeID = APIWind_SectionID;
    ASSERT_TRUE(sectiune.databaseUnId.DinText("CAD05000-0000-5000-8000-000000000010"));
    ASSERT_EQ(api::SchimbaBaza(&sectiune), NoError);
    // Emptied after the test's own change of database, which would otherwise be counted among the
    // search's calls below.
    gazda.GolesteJurnalul();
    r = Cauta(R"({"numar":"31313"})");
    ASSERT_EQ(r["gasite"].Size(), 1u) << "the plan's label on the second story, not the section's";
    EXPECT_EQ(r["gasite"][0]["etaj"].GetInt(), 1);
    EXPECT_EQ(r["gasite"][0]["eticheta"]["etaj"].GetInt(), 1);
    EXPECT_EQ(r["index"]["texte"].GetInt(), 44);
    // Both floor-plan guards give the section back before the highlight starts.
    std::vector<std::string> apeluri;
    for (const auto& apel : gazda.Jurnalul())
        if (apel.operatie == "SchimbaBaza" || apel.operatie == "SeteazaEvidentierea") apeluri.emplace_back(apel.operatie);
    // A guard changes the database twice, to the plan and back, so two guards give four changes.
    // Comparing the whole list also fixes the order, with the highlight last.
    EXPECT_EQ(apeluri, (std::vector<std::string>{"SchimbaBaza", "SchimbaBaza", "SchimbaBaza", "SchimbaBaza",
                                                 "SeteazaEvidentierea"}));
}

// The number of parcels returned and the number marked have separate limits: with 30 parcels of
// one number and `max` 25, the reply lists 25 and marks 20.
TEST_F(Cadastru, MaximulTaieSiDouazeciSuntMarcateIarCautareaUrmatoareLeScoate) {
    rapidjson::Document r = Cauta(R"({"numar":"888","max":25,"culoare":"verde"})");
    EXPECT_EQ(r["gasite"].Size(), 25u);
    EXPECT_STREQ(r["atentie"][0].GetString(), "am intors primele 25 din 30 parcele");
    EXPECT_EQ(Marcate().size(), 20u);
    EXPECT_EQ(citire::DepozitMarcaje().begin()->second.culoare, citire::IndiceCuloare("verde"));
    // A `max` of 0 is raised to 1, 1000 gives the 30 there are, and 20.0 is accepted as a whole
    // number.
    const std::pair<const char*, std::size_t> maxime[] = {{"0", 1}, {"1000", 30}, {"20.0", 20}, {"3", 3}};
    for (const auto& [maxim, gasite] : maxime)
        EXPECT_EQ(Cauta(std::string(R"({"numar":"888","max":)") + maxim + "}")["gasite"].Size(), gasite) << maxim;

    r = Cauta(R"({"numar":"12345"})");
    std::vector<std::string> asteptate;
    for (const auto& g : r["gasite"].GetArray()) asteptate.emplace_back(g["id"].GetString());
    // The hits come in order of rank and the marks in order of key, so the ids are sorted before
    // the two are compared.
    std::sort(asteptate.begin(), asteptate.end());
    EXPECT_EQ(Marcate(), asteptate) << "the parcels of 888 are no longer marked";
    EXPECT_TRUE(EvidentiereaArataDepozitul());
}

// The drawing with 300 parcels of 5 km that all overlap over 30 labels of one number, and 300 contours shrunk to a
// point among them: every label takes the first of the equal parcels, a search reads each of their polygons once
// and never a point's, and the drawing's own parcels are found as before.
TEST_F(Cadastru, ParceleSuprapuseSiContururiFaraArie) {
    // The project is loaded into a model of the test's own, so the generator can add its contours
    // and labels before the host opens the result in place of the plain drawing.
    simulata::Model model;
    std::string eroare;
    ASSERT_TRUE(simulata::IncarcaProiectul(platforma::Utf16DinUtf8(KERVO_PROIECTE "/cadastru.pln"), model, eroare)) << eroare;
    gazda.DeschideModelul(generator::ContururiSuprapuse(std::move(model), 300, 30));
    rapidjson::Document r = Cauta(R"({"numar":"998877"})");
    EXPECT_EQ(r["index"]["texte"].GetInt(), 44 + 30);
    // The 600 are the 300 overlapping parcels and the 300 contours shrunk to a point: the latter
    // are counted in the index even though a search does not read their polygons.
    EXPECT_EQ(r["index"]["contururi"].GetInt(), 42 + 600);
    // Counted after the index is built, so the difference belongs to the second search alone. It
    // reads 300 polygons and 30 labels, 330 in all, where testing each label against freshly read
    // polygons would take 300 * 30 = 9000 reads.
    const int memo = gazda.NumarApeluri(api::IdOperatie::CitesteMemo);
    r = Cauta(R"({"numar":"998877"})");
    EXPECT_TRUE(r["index"]["din_cache"].GetBool());
    EXPECT_EQ(gazda.NumarApeluri(api::IdOperatie::CitesteMemo) - memo, 300 + 30) << "each parcel's polygon, each label";
    // All 30 labels settle on the same parcel, so they merge into one hit of 5000 * 5000 = 25e6
    // and none is left without a parcel. A tie broken differently from one label to the next would
    // give several hits.
    ASSERT_EQ(r["gasite"].Size(), 1u) << Scrie(r);
    EXPECT_STREQ(r["gasite"][0]["id"].GetString(), "53555052-2D00-5000-8000-000000000001");
    EXPECT_STREQ(r["gasite"][0]["strat"].GetString(), "Parcele suprapuse");
    EXPECT_EQ(r["gasite"][0]["arie"].GetDouble(), 25e6);
    EXPECT_EQ(r["fara_parcela"].Size(), 0u);

    r = Cauta(R"({"numar":"CF 12345"})");
    ASSERT_EQ(r["gasite"].Size(), 2u);
    EXPECT_EQ(r["gasite"][0]["arie"].GetDouble(), 2000.0);
    EXPECT_EQ(r["gasite"][1]["arie"].GetDouble(), 100.0);
}

}  // namespace
