// The project-preference sections (reference levels, zone area rules) through "setari" and the change command,
// with the real add-on in the stand-in host and the sample house.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FixturaSetari.hpp"
#include "OperatiiSetare.hpp"
#include "modelare/Modifica.hpp"

namespace {

using teste::Cerere;
using teste::Json;
using teste::Setare;
using teste::TextJson;

// The refusal code the host is made to give, as the messages print it: 0x81060005 is 2164654085
// unsigned, and less 4294967296 that is -2130313211. The tests paste it into "(cod ...)", so it is
// kept as text.
constexpr char kRefuzulGazdei[] = "-2130313211";  // 0x81060005 as a signed number

// Each test sends JSON operations to the change command and then looks in three places: the
// answer's text, the section as "setari" reads it back, and the host's model itself. A wrong
// request comes back as plain text starting with "eroare:", with nothing applied. A host that
// refuses the write gives a JSON answer instead, with the message in `erori`, and the tests read
// it through Ruleaza.
class SectiuniPreferinte : public teste::FixturaSetari {
protected:
    // Every case is refused before anything changes, with its own message.
    void Refuzate(const std::string& sectiune, std::initializer_list<std::pair<std::string, std::string>> cazuri) {
        // A copy, not a reference: the comparison after the loop would otherwise set the model
        // against itself.
        const simulata::Model inainte = casa_.gazda.Modelul();
        // Every case is sent alone, so the message names "operatia 1" whatever its place in the
        // list. The parameters are JSON members without the outer braces; Setare puts them beside
        // the section and the action.
        for (const auto& [parametri, eroare] : cazuri)
            EXPECT_EQ(casa_.Modifica(Cerere(Setare(sectiune, "modifica", parametri))),
                      "eroare: operatia 1: " + eroare + "; nu s-a modificat nimic")
                << parametri;
        EXPECT_EQ(casa_.gazda.Modelul(), inainte);
    }
    // Refers into the host's current model, so it is called again after a change or after another
    // model is opened, rather than kept.
    const simulata::Preferinte& Preferintele() const { return casa_.gazda.Modelul().preferinte; }
};

// --- cote_nivel ---------------------------------------------------------------------------------------------

TEST_F(SectiuniPreferinte, CoteNivelCititeSchimbateSiAnulate) {
    // The comparison is on the exact text: the order of the keys and the form of the numbers
    // (415.0, not 415) are part of what is checked.
    EXPECT_EQ(TextJson(CitesteSectiunea("cote_nivel")["cote_nivel"]),
              R"({"nivel_1":{"nume":"Nivelul mării","valoare_m":415.0},"nivel_2":{"nume":"Cota terenului amenajat",)"
              R"("valoare_m":-0.45},"se_poate_schimba":true})");
    // The whole project as saved before the first change; the undo at the end has to give back
    // exactly this text.
    const std::string casa = teste::ModelulSalvat(casa_.gazda.Modelul());
    // An empty object keeps the level as it is and still describes it; a name with quotes is shown as it is.
    const rapidjson::Document r = Ruleaza(
        Setare("cote_nivel", "modifica", R"("nivel_1":{"nume":"Marea „Neagră”","valoare_m":-0.123456})") + "," +
        Setare("cote_nivel", "modifica", R"("nivel_2":{"valoare_m":120.5,"nume":""})") + "," +
        Setare("cote_nivel", "modifica", R"("nivel_1":{})"));
    // Stops the test here if an operation failed, since the lines below index three entries of
    // `schimbari`; the printed answer then shows the reason.
    ASSERT_EQ(r["facute"].GetInt(), 3) << TextJson(r);
    // The description shows three decimals while the read below gives four: -0.123456 is told as
    // -0,123 and read back as -0.1235.
    EXPECT_STREQ(r["schimbari"][0]["descriere"].GetString(), "Cotele de referință: „Marea „Neagră”” = -0,123 m");
    EXPECT_STREQ(r["schimbari"][1]["descriere"].GetString(), "Cotele de referință: „Cota terenului amenajat” = 120,500 m");
    // The third operation still tells the old name and 415 m, although the first one in the same
    // batch changes both: the descriptions show the levels as they were before the batch.
    EXPECT_STREQ(r["schimbari"][2]["descriere"].GetString(), "Cotele de referință: „Nivelul mării” = 415,000 m");
    EXPECT_FALSE(r["schimbari"][0].HasMember("atentie"));
    // The empty object of the third operation did not put the old values back over those of the
    // first, and the empty name in the second kept the level's name.
    EXPECT_EQ(TextJson(CitesteSectiunea("cote_nivel")["cote_nivel"]),
              R"({"nivel_1":{"nume":"Marea „Neagră”","valoare_m":-0.1235},"nivel_2":{"nume":"Cota terenului amenajat",)"
              R"("valoare_m":120.5},"se_poate_schimba":true})");
    // The levels are saved with the project and load back the same.
    simulata::Model salvat = casa_.gazda.Modelul();
    // Without this, the undo check below would also pass if the levels were missing from the saved
    // text.
    EXPECT_NE(teste::ModelulSalvat(salvat), casa);
    // One undo takes back all three operations, so the batch is a single undo step.
    ASSERT_TRUE(casa_.gazda.Anuleaza());
    EXPECT_EQ(teste::ModelulSalvat(casa_.gazda.Modelul()), casa);
}

// The limits themselves are accepted, -1000 and 9000 m, and the first values tried past them are
// refused.
TEST_F(SectiuniPreferinte, CoteNivelLaMarginiSiRefuzuri) {
    const rapidjson::Document r = Ruleaza(Setare("cote_nivel", "modifica", R"("nivel_1":{"valoare_m":-1000},"nivel_2":{"valoare_m":9000})") +
                                          "," + Setare("cote_nivel", "modifica", R"("nivel_2":{"valoare_m":null,"nume":"Cornișă"})"));
    ASSERT_EQ(r["facute"].GetInt(), 2) << TextJson(r);
    EXPECT_STREQ(r["schimbari"][0]["descriere"].GetString(),
                 "Cotele de referință: „Nivelul mării” = -1000,000 m; „Cota terenului amenajat” = 9000,000 m");
    EXPECT_EQ(Preferintele().nivel_1_m, -1000.0);
    // Still 9000 after the second operation, which gave `valoare_m` as null: null counts as not
    // given, and only the name changes.
    EXPECT_EQ(Preferintele().nivel_2_m, 9000.0);
    EXPECT_EQ(Preferintele().nivel_2_nume.InUtf8(), "Cornișă");

    // In the third case the name for nivel_1 is good and the value for nivel_2 is text, so the
    // whole operation falls and "X" must not reach the model. A misspelt level name alone leaves
    // no level to change, and gets the section's general sentence.
    Refuzate("cote_nivel", {
        {R"("nivel_1":{"valoare_m":-1000.01})", "`valoare_m` e cota în metri"},
        {R"("nivel_2":{"valoare_m":9000.5})", "`valoare_m` e cota în metri"},
        {R"("nivel_1":{"nume":"X"},"nivel_2":{"valoare_m":"12"})", "`valoare_m` e cota în metri"},
        {R"("nivelul_1":{"valoare_m":1})", "la cote_nivel dai nivel_1 și/sau nivel_2, cu nume și valoare_m"},
    });
    EXPECT_EQ(casa_.Modifica(Cerere(Setare("cote_nivel", "sterge", R"("nivel_1":{})"))),
              "eroare: operatia 1: la cote_nivel, `actiune` e modifica; nu s-a modificat nimic");
    // The number counts calls from this line on, so 1 is the next read of the preferences. It
    // comes while the change is still being checked, hence the plain text answer that nothing was
    // modified.
    casa_.gazda.ImpuneCodul(api::IdOperatie::CitestePreferintele, 1, api::kRefuzat);
    EXPECT_EQ(casa_.Modifica(Cerere(Setare("cote_nivel", "modifica", R"("nivel_1":{})"))),
              "eroare: operatia 1: Archicad n-a dat cotele de referință; nu s-a modificat nimic");
    // Set again because the refusal above was used up by its one call. The reading side does not
    // fail: it leaves out the two levels and keeps the rest of the object.
    casa_.gazda.ImpuneCodul(api::IdOperatie::CitestePreferintele, 1, api::kRefuzat);
    EXPECT_EQ(TextJson(CitesteSectiunea("cote_nivel")["cote_nivel"]), R"({"se_poate_schimba":true})");
}

// A host that takes the elevations but keeps its own names: the change is made, the user is told to rename.
TEST_F(SectiuniPreferinte, CoteNivelFaraNumeleScrise) {
    casa_.gazda.PastreazaNumeleCotelor(true);
    const rapidjson::Document r = Ruleaza(Setare("cote_nivel", "modifica", R"("nivel_2":{"nume":"Cornișă","valoare_m":7.5})"));
    ASSERT_EQ(r["facute"].GetInt(), 1) << TextJson(r);
    // Checked with ASSERT because the next line takes the text of this member, which must exist
    // for that.
    ASSERT_TRUE(r["schimbari"][0].HasMember("atentie")) << TextJson(r);
    EXPECT_STREQ(r["schimbari"][0]["atentie"].GetString(),
                 "Archicad a luat valorile, dar nu și numele cotelor de referință: omul le redenumește din "
                 "Options > Project Preferences > Reference Levels");
    // The operation is one, but its two halves end differently: the elevation is the new one, the
    // name stays the host's.
    EXPECT_EQ(Preferintele().nivel_2_m, 7.5);
    EXPECT_EQ(Preferintele().nivel_2_nume.InUtf8(), "Cota terenului amenajat");
}

// A refused write fails the operation with the host's code; a refused read-back leaves the change made, silent.
TEST_F(SectiuniPreferinte, CoteNivelScriereRefuzata) {
    const std::string operatie = Setare("cote_nivel", "modifica", R"("nivel_1":{"valoare_m":2})");
    // The request itself is good, so it passes the check and fails only when written: the answer
    // counts 0 done and carries the host's code.
    casa_.gazda.ImpuneCodul(api::IdOperatie::ScriePreferintele, 1, api::kRefuzat);
    const rapidjson::Document refuzat = Ruleaza(operatie);
    EXPECT_EQ(refuzat["facute"].GetInt(), 0);
    EXPECT_EQ(std::string(refuzat["erori"][0].GetString()),
              std::string("operatia 1: Archicad a refuzat (cod ") + kRefuzulGazdei + ")");
    EXPECT_EQ(Preferintele().nivel_1_m, 415.0);

    // The third read of the preferences in this run is the one after the write; two others come
    // before it. If the operation comes to read more or fewer times, this number must follow, or
    // another step is refused.
    casa_.gazda.ImpuneCodul(api::IdOperatie::CitestePreferintele, 3, api::kRefuzat);
    const rapidjson::Document facut = Ruleaza(operatie);
    EXPECT_EQ(facut["facute"].GetInt(), 1);
    // Without the read-back there are no names to compare, so no warning about them is given.
    EXPECT_FALSE(facut["schimbari"][0].HasMember("atentie"));
    EXPECT_EQ(Preferintele().nivel_1_m, 2.0);
}

// --- calcul_zone --------------------------------------------------------------------------------------------

TEST_F(SectiuniPreferinte, CalculZoneCititSchimbatSiAnulat) {
    EXPECT_EQ(TextJson(CitesteSectiunea("calcul_zone")["calcul_zone"]),
              R"({"reduceri":[],"scade_peretii":true,"scade_peretii_procent":100,"scade_peretii_peste_m2":0.0,)"
              R"("scade_stalpii":true,"scade_stalpii_procent":100,"scade_stalpii_peste_m2":0.0,"se_poate_schimba":true})");
    const std::string casa = teste::ModelulSalvat(casa_.gazda.Modelul());
    // The three operations set different keys of the same preferences, and each must leave the
    // others' values alone; the read further down shows them merged.
    const rapidjson::Document r = Ruleaza(
        Setare("calcul_zone", "modifica",
               R"("reduceri":[{"sub_inaltimea_m":1.4,"se_socoteste_procent":0},{"sub_inaltimea_m":1.9,"se_socoteste_procent":50}])") +
        "," + Setare("calcul_zone", "modifica", R"("scade_peretii":false,"scade_stalpii":true,"scade_stalpii_procent":60)") +
        "," + Setare("calcul_zone", "modifica", R"("scade_peretii_peste_m2":0.5,"scade_stalpii_peste_m2":-1)"));
    ASSERT_EQ(r["facute"].GetInt(), 3) << TextJson(r);
    EXPECT_STREQ(r["schimbari"][0]["descriere"].GetString(),
                 "Calculul ariei zonelor: sub 1,40 m se socotește 0%; sub 1,90 m se socotește 50% (se recalculează toate zonele)");
    // Only the on/off switches are put into words: the 60% for columns is taken, as the read
    // shows, but not told here.
    EXPECT_STREQ(r["schimbari"][1]["descriere"].GetString(),
                 "Calculul ariei zonelor: nu scade pereții din arie; scade stâlpii din arie (se recalculează toate zonele)");
    // The thresholds in m2 have no wording of their own, so nothing stands between the colon and
    // the bracket, and both spaces belong to the expected text.
    EXPECT_STREQ(r["schimbari"][2]["descriere"].GetString(), "Calculul ariei zonelor:  (se recalculează toate zonele)");
    // The wall threshold 0.5 is taken, while -1 for the columns is passed over and 0.0 stays,
    // without failing the operation. The wall percentage is still 100, because switching the
    // deduction off does not touch it.
    EXPECT_EQ(TextJson(CitesteSectiunea("calcul_zone")["calcul_zone"]),
              R"({"reduceri":[{"sub_inaltimea_m":1.4,"se_socoteste_procent":0},{"sub_inaltimea_m":1.9,"se_socoteste_procent":50}],)"
              R"("scade_peretii":false,"scade_peretii_procent":100,"scade_peretii_peste_m2":0.5,)"
              R"("scade_stalpii":true,"scade_stalpii_procent":60,"scade_stalpii_peste_m2":0.0,"se_poate_schimba":true})");
    ASSERT_TRUE(casa_.gazda.Anuleaza());
    EXPECT_EQ(teste::ModelulSalvat(casa_.gazda.Modelul()), casa);
}

// Heights at the edge, and an empty list that switches the reductions off.
TEST_F(SectiuniPreferinte, CalculZoneReduceriLaMargini) {
    // Four rows are the most allowed, with heights from 0.01 to 10 m. Only the heights must grow;
    // the percentages 100, 0, 1, 99 may go up and down.
    const rapidjson::Document r = Ruleaza(Setare(
        "calcul_zone", "modifica",
        R"("reduceri":[{"sub_inaltimea_m":0.01,"se_socoteste_procent":100},{"sub_inaltimea_m":2,"se_socoteste_procent":0},)"
        R"({"sub_inaltimea_m":3,"se_socoteste_procent":1},{"sub_inaltimea_m":10,"se_socoteste_procent":99}])"));
    ASSERT_EQ(r["facute"].GetInt(), 1) << TextJson(r);
    // The size is asserted first because the next lines index the fourth row.
    ASSERT_EQ(Preferintele().reduceri.size(), 4u);
    EXPECT_EQ(Preferintele().reduceri[3].sub_m, 10.0);
    EXPECT_EQ(Preferintele().reduceri[3].procent, 99);
    const rapidjson::Document gol = Ruleaza(Setare("calcul_zone", "modifica", R"("reduceri":[],"scade_stalpii":false)"));
    EXPECT_STREQ(gol["schimbari"][0]["descriere"].GetString(),
                 "Calculul ariei zonelor: fără reducere după înălțime; nu scade stâlpii din arie (se recalculează toate zonele)");
    EXPECT_TRUE(Preferintele().reduceri.empty());
}

// The refusals come first, all through the shared helper; then a wrong action, a refused read on
// both sides, and a refused write.
TEST_F(SectiuniPreferinte, CalculZoneRefuzuri) {
    const std::string lista = "`reduceri` e o listă de cel mult 4 praguri {sub_inaltimea_m, se_socoteste_procent}";
    const std::string praguri = "pragurile `sub_inaltimea_m` cresc, între 0 și 10 m";
    const std::string procent = "`se_socoteste_procent` e de la 0 la 100";
    const std::string nimic = "la calcul_zone dai reduceri, scade_peretii sau scade_stalpii";
    // The start of one row, left open: each case adds the height, the percentage and the closing
    // brace.
    const std::string r = R"({"sub_inaltimea_m":)";
    // Heights must grow strictly, so 1.9 then 1.4 is refused, and so is 1.5 twice. A row without a
    // height, or one that is not an object, gets the height message, not the percentage one. The
    // percentage must be a whole number in JSON, so 50.0 is refused though its value is in range.
    // In the last case no key has a usable value, which counts as giving nothing.
    Refuzate("calcul_zone", {
        {R"("reduceri":null)", lista},
        {R"("reduceri":{"sub_inaltimea_m":1})", lista},
        // Five rows are refused before any of them is looked at.
        {R"("reduceri":[1,2,3,4,5])", lista},
        {R"("reduceri":[)" + r + R"(1.9,"se_socoteste_procent":0},)" + r + R"(1.4,"se_socoteste_procent":0}])", praguri},
        {R"("reduceri":[)" + r + R"(1.5,"se_socoteste_procent":0},)" + r + R"(1.5,"se_socoteste_procent":0}])", praguri},
        {R"("reduceri":[)" + r + R"(0,"se_socoteste_procent":0}])", praguri},
        {R"("reduceri":[)" + r + R"(10.5,"se_socoteste_procent":0}])", praguri},
        {R"("reduceri":[{"se_socoteste_procent":0}])", praguri},
        {R"("reduceri":["1.4"])", praguri},
        {R"("reduceri":[)" + r + R"(1.4,"se_socoteste_procent":50.0}])", procent},
        {R"("reduceri":[)" + r + R"(1.4,"se_socoteste_procent":101}])", procent},
        {R"("reduceri":[)" + r + R"(1.4}])", procent},
        {R"("scade_peretii_procent":120,"scade_stalpii_peste_m2":-0.5,"scade_peretii":"da")", nimic},
    });
    // The parameter is good and only the action is wrong: the change command does not read
    // sections, so "citeste" is refused here.
    EXPECT_EQ(casa_.Modifica(Cerere(Setare("calcul_zone", "citeste", R"("scade_peretii":true)"))),
              "eroare: operatia 1: la calcul_zone, `actiune` e modifica; nu s-a modificat nimic");
    casa_.gazda.ImpuneCodul(api::IdOperatie::CitestePreferintele, 1, api::kRefuzat);
    EXPECT_EQ(casa_.Modifica(Cerere(Setare("calcul_zone", "modifica", R"("scade_peretii":true)"))),
              "eroare: operatia 1: Archicad n-a dat preferințele zonelor; nu s-a modificat nimic");
    casa_.gazda.ImpuneCodul(api::IdOperatie::CitestePreferintele, 1, api::kRefuzat);
    EXPECT_EQ(TextJson(CitesteSectiunea("calcul_zone")["calcul_zone"]), R"({"se_poate_schimba":true})");
    // The refused write comes after the request was accepted, so the message is looked for in
    // `erori`; the deduction for walls must still be on afterwards.
    casa_.gazda.ImpuneCodul(api::IdOperatie::ScriePreferintele, 1, api::kRefuzat);
    const rapidjson::Document refuzat = Ruleaza(Setare("calcul_zone", "modifica", R"("scade_peretii":false)"));
    EXPECT_EQ(std::string(refuzat["erori"][0].GetString()),
              std::string("operatia 1: Archicad a refuzat (cod ") + kRefuzulGazdei + ")");
    EXPECT_TRUE(Preferintele().scade_peretii);
}

// The read shows at most four rows whatever count the host gives.
TEST_F(SectiuniPreferinte, CalculZoneCitesteCelMultPatruRanduri) {
    // The five rows are put in by opening a changed copy of the model, since the section itself
    // refuses a list longer than four.
    simulata::Model model = casa_.gazda.Modelul();
    model.preferinte.reduceri = {{1, 10}, {2, 20}, {3, 30}, {4, 40}, {5, 50}};
    casa_.gazda.DeschideModelul(std::move(model));
    EXPECT_EQ(CitesteSectiunea("calcul_zone")["calcul_zone"]["reduceri"].Size(), 4u);
}

// --- locatie ------------------------------------------------------------------------------------------------

TEST_F(SectiuniPreferinte, LocatieCititaSchimbataSiAnulata) {
    // The document is kept in a variable because `loc` refers into it and would dangle if the
    // answer were a temporary.
    const rapidjson::Document citit = CitesteSectiunea("locatie");
    const rapidjson::Value& loc = citit["locatie"];
    const std::string inceput =
        R"({"latitudine":45.7983,"longitudine":24.1256,"altitudine_m":415.0,"nord_grade":0.0,"fus_orar_minute":120,)"
        R"("ora_de_vara":true,"data_ora_soare":"2026-06-21 12:00","soare_azimut_grade":)";
    // Searching backwards from position 0 can only match at the very start, so this is a "starts
    // with" check. The two sun angles are computed values and are checked by range below instead.
    EXPECT_EQ(TextJson(loc).rfind(inceput, 0), 0u) << TextJson(loc);
    // At noon of summer time in Sibiu the sun stands high in the south-east, just before its highest.
    EXPECT_GT(loc["soare_azimut_grade"].GetDouble(), 120.0);
    // 12:00 with 120 minutes and summer time is 09:00 UTC; longitude 24.1256 / 15 adds about 1.6
    // hours, so by the sun it is around 10:36. The sun has not yet crossed the south, at 180
    // degrees.
    EXPECT_LT(loc["soare_azimut_grade"].GetDouble(), 180.0);
    EXPECT_GT(loc["soare_inaltime_grade"].GetDouble(), 55.0);
    // At the June solstice the highest the sun gets at this latitude is about 90 - 45.80 + 23.44 =
    // 67.64 degrees, so 67.7 is a ceiling it cannot pass.
    EXPECT_LT(loc["soare_inaltime_grade"].GetDouble(), 67.7);

    const std::string casa = teste::ModelulSalvat(casa_.gazda.Modelul());
    // Values on the limits are accepted: north -360, longitude -180, altitude -500. The second
    // date has one-digit parts and a word after the minutes, and is taken as well.
    const rapidjson::Document r = Ruleaza(
        Setare("locatie", "modifica", R"("latitudine":44.4268,"fus_orar_minute":60,"nord_grade":-360)") + "," +
        Setare("locatie", "modifica",
               R"("longitudine":-180,"altitudine_m":-500,"ora_de_vara":false,"data_ora_soare":"2025-6-21 9:5 ora")") +
        "," + Setare("locatie", "modifica", R"("data_ora_soare":"2199-02-31","latitudine":null)"));
    ASSERT_EQ(r["facute"].GetInt(), 3) << TextJson(r);
    // Latitude, longitude and north are told as old → new; the time zone, the altitude and summer
    // time only by their new value.
    EXPECT_STREQ(r["schimbari"][0]["descriere"].GetString(),
                 "Locul proiectului: latitudine 45,79830 → 44,42680; nordul 0,00° → -360,00°; fusul orar 60 min");
    EXPECT_STREQ(r["schimbari"][1]["descriere"].GetString(),
                 "Locul proiectului: longitudine 24,12560 → -180,00000; altitudine -500,00 m; ora de vară: nu; "
                 "soarele la 2025-6-21 9:5 ora");
    // The null latitude counts as not given: it is missing from the description, and the 44.4268
    // of the first operation stays in the model.
    EXPECT_STREQ(r["schimbari"][2]["descriere"].GetString(), "Locul proiectului: soarele la 2199-02-31");
    const simulata::Locatie& l = casa_.gazda.Modelul().proiect.locatie;
    EXPECT_EQ(l.latitudine, 44.4268);
    // The request is in degrees and the model holds radians: -360 degrees becomes -2π.
    EXPECT_EQ(l.nord, -2 * 3.141592653589793);
    EXPECT_EQ(l.fus_orar, 60);
    EXPECT_EQ(l.longitudine, -180.0);
    EXPECT_FALSE(l.ora_de_vara);
    // A date alone is that day at 00:00, second 0.
    EXPECT_EQ((std::vector<int>{l.an, l.luna, l.zi, l.ora, l.minut, l.secunda}), (std::vector<int>{2199, 2, 31, 0, 0, 0}));
    // The read pads the date and writes the time even when only a day was given.
    EXPECT_STREQ(CitesteSectiunea("locatie")["locatie"]["data_ora_soare"].GetString(), "2199-02-31 00:00");
    ASSERT_TRUE(casa_.gazda.Anuleaza());
    EXPECT_EQ(teste::ModelulSalvat(casa_.gazda.Modelul()), casa);
}

TEST_F(SectiuniPreferinte, LocatieRefuzuri) {
    const std::string data = "`data_ora_soare` e „AAAA-LL-ZZ HH:MM”, ora locului";
    const std::string fus = "`fus_orar_minute` e diferența față de Greenwich (România: 120)";
    // 4294967416 is 2^32 + 120: cut to 32 bits it would pass as Romania's 120, so the range must
    // be checked on the full number. 120.0 is refused for not being a whole number in JSON. The
    // twenty-digit year does not fit in 64 bits and must end as a refusal, not as some wrapped
    // year. In the last case the wrong type, the null and the empty date each count as not given,
    // so the section asks for at least one key.
    Refuzate("locatie", {
        {R"("latitudine":90.0001)", "`latitudine` e în grade, între -90 și 90"},
        {R"("latitudine":"45")", "`latitudine` e în grade, între -90 și 90"},
        {R"("longitudine":180.5)", "`longitudine` e în grade, între -180 și 180"},
        {R"("altitudine_m":9000.01)", "`altitudine_m` e în metri"},
        {R"("nord_grade":370)", "`nord_grade` e unghiul nordului în grade"},
        {R"("fus_orar_minute":120.0)", fus},
        {R"("fus_orar_minute":841)", fus},
        {R"("fus_orar_minute":-721)", fus},
        {R"("fus_orar_minute":4294967416)", fus},
        {R"("data_ora_soare":"21.06.2025")", data},
        {R"("data_ora_soare":"2025-13-01 10:00")", data},
        {R"("data_ora_soare":"2025-06")", data},
        {R"("data_ora_soare":"2025-06-21 24:00")", data},
        {R"("data_ora_soare":"2025-07-32 10:00")", data},
        {R"("data_ora_soare":"1899-12-31")", data},
        {R"("data_ora_soare":"99999999999999999999-01-01")", data},
        // A latitude that is right does not save a later key that is wrong.
        {R"("latitudine":10,"data_ora_soare":"2025-06-00")", data},
        {R"("ora_de_vara":"da","latitudine":null,"data_ora_soare":"")",
         "la locatie dai măcar unul din: latitudine, longitudine, altitudine_m, nord_grade, fus_orar_minute, "
         "ora_de_vara, data_ora_soare"},
    });
    EXPECT_EQ(casa_.Modifica(Cerere(Setare("locatie", "schimba", R"("latitudine":1)"))),
              "eroare: operatia 1: la locatie, `actiune` e modifica; nu s-a modificat nimic");
    casa_.gazda.ImpuneCodul(api::IdOperatie::CitesteLoculProiectului, 1, api::kRefuzat);
    EXPECT_EQ(casa_.Modifica(Cerere(Setare("locatie", "modifica", R"("latitudine":1)"))),
              "eroare: operatia 1: Archicad n-a dat locul proiectului; nu s-a modificat nimic");
    // Unlike the preference sections, this one has nothing left to show when the host refuses the
    // read, not even `se_poate_schimba`.
    casa_.gazda.ImpuneCodul(api::IdOperatie::CitesteLoculProiectului, 1, api::kRefuzat);
    EXPECT_EQ(TextJson(CitesteSectiunea("locatie")["locatie"]), "{}");
    // The place has its own write call in the host, apart from the one for preferences, so the
    // refusal is set on that one.
    casa_.gazda.ImpuneCodul(api::IdOperatie::SchimbaLoculProiectului, 1, api::kRefuzat);
    const rapidjson::Document refuzat = Ruleaza(Setare("locatie", "modifica", R"("latitudine":1)"));
    EXPECT_EQ(std::string(refuzat["erori"][0].GetString()),
              std::string("operatia 1: Archicad a refuzat (cod ") + kRefuzulGazdei + ")");
    EXPECT_EQ(casa_.gazda.Modelul().proiect.locatie.latitudine, 45.7983);
}

// --- unitati ------------------------------------------------------------------------------------------------

TEST_F(SectiuniPreferinte, UnitatiCititeSchimbateSiAnulate) {
    // The calculation units have no angle, and the key at the end is the plural `se_pot_schimba`,
    // unlike in the other sections.
    EXPECT_EQ(TextJson(CitesteSectiunea("unitati")["unitati"]),
              R"({"lucru":{"lungime":"cm","zecimale_lungime":1,"arie":"m2","zecimale_arie":2,"volum":"m3",)"
              R"("zecimale_volum":2,"unghi":"grade","zecimale_unghi":2},"calcul":{"lungime":"m","zecimale_lungime":2,)"
              R"("arie":"m2","zecimale_arie":2,"volum":"m3","zecimale_volum":2,"valorile_afisate_in_calcul":false},)"
              R"("cote":{"liniare":{"unitate":"cm","zecimale":0},"de_nivel":{"unitate":"m","zecimale":2},)"
              R"("de_cota":{"unitate":"m","zecimale":2},"usi_ferestre":{"unitate":"cm","zecimale":0},)"
              R"("parapet":{"unitate":"cm","zecimale":0},"arie":{"unitate":"m2","zecimale":2}},"se_pot_schimba":true})");
    const std::string casa = teste::ModelulSalvat(casa_.gazda.Modelul());
    // The first two operations both change the working units, but different fields of them; the
    // third goes through the dimension kinds, one of them with an empty object.
    const rapidjson::Document r = Ruleaza(
        Setare("unitati", "modifica", R"("lucru":{"zecimale_lungime":3})") + "," +
        Setare("unitati", "modifica",
               R"("lucru":{"arie":"cm2","volum":"l","unghi":"gon","zecimale_volum":0},"calcul":{"valorile_afisate_in_calcul":true})") +
        "," + Setare("unitati", "modifica", R"("cote":{"parapet":{},"radiale":{"unitate":"mm","zecimale":1},"arie":{"unitate":"mm2"}})"));
    ASSERT_EQ(r["facute"].GetInt(), 3) << TextJson(r);
    EXPECT_STREQ(r["schimbari"][0]["descriere"].GetString(),
                 "Unități — unitățile de lucru: cm (3 zec.), m2 (2 zec.), grade");
    // The length is told with 1 decimal though the first operation sets 3, because the description
    // is of the state before the batch. The new volume unit and its decimals are taken without
    // being told.
    EXPECT_STREQ(r["schimbari"][1]["descriere"].GetString(),
                 "Unități — unitățile de lucru: cm (1 zec.), cm2 (2 zec.), gon; unitățile de calcul: m2 cu 2 zecimale");
    // The empty `parapet` changes nothing but is still described, with its current unit and
    // decimals, and `arie` gives only a unit and keeps its 2 decimals. The kinds come in the order
    // of the request.
    EXPECT_STREQ(r["schimbari"][2]["descriere"].GetString(),
                 "Unități — cotele parapet: cm, 0 zecimale; cotele radiale: mm, 1 zecimale; cotele de arie: mm2, 2 zecimale");
    const simulata::Preferinte& p = Preferintele();
    EXPECT_EQ(p.unitate_lungime, 2);
    // The 3 from the first operation survives the second, which writes the same group: only the
    // fields given are changed at apply.
    EXPECT_EQ(p.zecimale_lungime, 3);
    EXPECT_EQ(p.unitate_volum, 2);
    EXPECT_EQ(p.zecimale_volum, 0);
    EXPECT_EQ(p.unitate_unghi, 2);
    EXPECT_TRUE(p.calcul_valori_afisate);
    EXPECT_EQ(p.cote[1].unitate, 3);  // the radial ones, which the read does not show
    EXPECT_EQ(p.cote[1].zecimale, 1);
    // The host's unit numbers are not places in the lists shown to the user: mm2 is the third area
    // name but number 4.
    EXPECT_EQ(p.cote[6].unitate, 4);
    ASSERT_TRUE(casa_.gazda.Anuleaza());
    EXPECT_EQ(teste::ModelulSalvat(casa_.gazda.Modelul()), casa);
}

// Beside the wrong values, this covers a refused read and units the section has no name for.
TEST_F(SectiuniPreferinte, UnitatiRefuzuri) {
    const std::string zec = "`zecimale_arie` e de la 0 la 5";
    // Unit names are matched exactly: "M" and "m²" are refused. Decimals must be whole numbers
    // from 0 to 5, so 2.0 and "2" fail too. In the last case two groups are not objects and
    // `unghiulare` is not a kind the section changes, so nothing usable is left.
    Refuzate("unitati", {
        {R"("lucru":{"zecimale_arie":6})", zec},
        {R"("lucru":{"zecimale_arie":-1})", zec},
        {R"("calcul":{"zecimale_arie":2.0})", zec},
        {R"("lucru":{"zecimale_arie":"2"})", zec},
        {R"("lucru":{"lungime":"M"})", "lungimea e m, dm, cm sau mm"},
        {R"("calcul":{"arie":"dm2"})", "aria e m2, cm2 sau mm2"},
        {R"("lucru":{"arie":"m²"})", "aria e m2, cm2 sau mm2"},
        {R"("calcul":{"volum":"dm3"})", "volumul e m3, l, cm3 sau mm3"},
        {R"("lucru":{"unghi":"deg"})", "unghiul e grade, grade_minute_secunde, gon sau radiani"},
        {R"("cote":{"de_cota":{"unitate":"km"}})", "cotele de_cota: unitatea e m, dm, cm sau mm"},
        {R"("cote":{"arie":{"unitate":"m"}})", "cotele de arie: unitatea e m2, cm2 sau mm2"},
        {R"("cote":{"liniare":{"zecimale":9}})", "`zecimale` e de la 0 la 5"},
        {R"("lucru":"cm","calcul":[1],"cote":{"unghiulare":{}})", "la unitati dai măcar unul din grupurile: lucru, calcul, cote"},
    });
    EXPECT_EQ(casa_.Modifica(Cerere(Setare("unitati", "citeste", R"("lucru":{"lungime":"m"})"))),
              "eroare: operatia 1: la unitati, `actiune` e modifica; nu s-a modificat nimic");
    // The third kind refused: no change at all.
    casa_.gazda.ImpuneCodul(api::IdOperatie::CitestePreferintele, 3, api::kRefuzat);
    // The request touches only the working units, yet the refusal of another kind stops it: the
    // kinds are read together before anything is proposed.
    EXPECT_EQ(casa_.Modifica(Cerere(Setare("unitati", "modifica", R"("lucru":{"lungime":"m"})"))),
              "eroare: operatia 1: Archicad n-a dat preferințele; nu s-a modificat nimic");
    // An imperial unit reads by its number.
    simulata::Model model = casa_.gazda.Modelul();
    // 7 and 1 are outside the metric names the section knows, so the read gives "alta" with the
    // number in brackets instead of failing.
    model.preferinte.unitate_lungime = 7;
    model.preferinte.unitate_arie = 1;
    casa_.gazda.DeschideModelul(std::move(model));
    const rapidjson::Document citit = CitesteSectiunea("unitati");
    EXPECT_STREQ(citit["unitati"]["lucru"]["lungime"].GetString(), "alta (7)");
    EXPECT_STREQ(citit["unitati"]["lucru"]["arie"].GetString(), "alta (1)");
}

// The calculation units refused after the working units were taken: the refusal, and the working units stay (in
// the batch's step, kept by a wall done beside it).
TEST_F(SectiuniPreferinte, UnitatiScriereRefuzataLaAlDoileaGrup) {
    // The groups are written one by one, the working units first, so the second write is the one
    // for the calculation units.
    casa_.gazda.ImpuneCodul(api::IdOperatie::ScriePreferintele, 2, api::kRefuzat);
    const rapidjson::Document r = Ruleaza(
        Setare("unitati", "modifica", R"("lucru":{"lungime":"mm"},"calcul":{"arie":"cm2"},"cote":{"liniare":{"zecimale":2}})") +
        "," + teste::kPereteNou);
    EXPECT_EQ(std::string(r["erori"][0].GetString()), std::string("operatia 1: Archicad a refuzat (cod ") + kRefuzulGazdei + ")");
    // 3 is mm, the group already written. The calculation area keeps 0, m2, and the dimensions
    // keep their 0 decimals, because the operation stops at the refused write and does not reach
    // them.
    EXPECT_EQ(Preferintele().unitate_lungime, 3);
    EXPECT_EQ(Preferintele().calcul_arie, 0);
    EXPECT_EQ(Preferintele().cote[0].zecimale, 0);
}

// A dimension standard keeps its units: the decimals are taken and the apply warns.
TEST_F(SectiuniPreferinte, UnitatiCotelePastrateDeStandard) {
    simulata::Model model = casa_.gazda.Modelul();
    // With this set, the host keeps the units of the dimensions when they are written and takes
    // only the decimals.
    model.preferinte.standard_de_cotare = true;
    casa_.gazda.DeschideModelul(std::move(model));
    const rapidjson::Document r = Ruleaza(Setare("unitati", "modifica", R"("cote":{"liniare":{"unitate":"mm","zecimale":1}})"));
    ASSERT_EQ(r["facute"].GetInt(), 1) << TextJson(r);
    EXPECT_STREQ(r["schimbari"][0]["atentie"].GetString(),
                 "Archicad n-a luat unitățile cotelor (le ține în standardul de cotare): omul le schimbă din Options > "
                 "Project Preferences > Dimensions");
    // Still 2, cm, though mm was asked; the decimals went from 0 to 1.
    EXPECT_EQ(Preferintele().cote[0].unitate, 2);
    EXPECT_EQ(Preferintele().cote[0].zecimale, 1);
    // The level and area units are the standard's as well.
    ASSERT_NE(Preferintele().cote[2].unitate, 3);
    // The unit asked for below must differ from the one the host keeps, or there would be no
    // difference to warn about and the loop would prove nothing.
    ASSERT_NE(Preferintele().cote[6].unitate, 4);
    // Each kind is sent alone, so a warning can only come from that kind.
    for (const char* cote : {R"("cote":{"de_nivel":{"unitate":"mm"}})", R"("cote":{"arie":{"unitate":"mm2"}})"}) {
        const rapidjson::Document pastrate = Ruleaza(Setare("unitati", "modifica", cote));
        ASSERT_EQ(pastrate["facute"].GetInt(), 1) << TextJson(pastrate);
        EXPECT_TRUE(pastrate["schimbari"][0].HasMember("atentie")) << cote;
    }
    // Decimals alone change nothing the host keeps: no warning.
    const rapidjson::Document zecimale = Ruleaza(Setare("unitati", "modifica", R"("cote":{"de_nivel":{"zecimale":3}})"));
    EXPECT_FALSE(zecimale["schimbari"][0].HasMember("atentie"));
}

}  // namespace
