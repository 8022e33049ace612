// The attribute, preference and geolocation commands, with the real add-on in the stand-in host.
#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>

#include "Comun/Gazda/Casa.hpp"
#include "Comun/JurnalDeAcum.hpp"
#include "citire/UnitatiLungime.hpp"
#include "setari/atribute/IaAtributul.hpp"

namespace {

using teste::Casa;
using teste::JurnalDeAcum;

// Runs the commands "atribute", "preferinte" and "geo" through Casa::Ruleaza and compares the
// reply texts, often whole, so key order, number format and error wording are all pinned.
// IaAtributul and the unit name functions are also called directly. A test changes what the host
// answers either by opening an edited model or by ImpuneCodul, which makes the n-th call of one
// operation, counted from that moment, give a chosen code. Where the log matters, the JurnalDeAcum
// is created before the command runs. Cod writes such a code as digits, to be joined into the
// expected texts.
std::string Cod(GSErrCode cod) { return std::to_string(cod); }

// The list sets both which kinds are written and their order. Entries that are not texts name no
// kind, so [1,2] gives "{}" and not the nine kinds that an empty list gives. Kind names are
// compared exactly, so "Straturi" is refused, while the filter ignores letter case.
TEST(Atribute, TipurileCeruteInOrdineaLor) {
    Casa c;
    const struct {
        const char* parametri;
        const char* raspuns;
    } cazuri[] = {
        {R"({"tipuri":["linii","profile"]})",
         R"({"linii":["Linie continuă","Linie întreruptă","Linie ax"],"profile":["Grindă IPE 200","Stâlp 30x30"]})"},
        // A kind named twice is written twice; the filter is lower-cased like the names.
        {R"({"tipuri":["straturi","straturi"],"cauta":"MOBILIER"})",
         R"({"straturi":[{"nume":"Mobilier","ascuns":true,"blocat":false}],)"
         R"("straturi":[{"nume":"Mobilier","ascuns":true,"blocat":false}]})"},
        {R"({"tipuri":["materiale","hasuri"],"cauta":"BETON"})", R"({"materiale":["Beton armat"],"hasuri":["Beton"]})"},
        // The host's own layer is shown under its host name, but the filter sees its one-character name.
        {R"({"tipuri":["straturi"],"cauta":"limit"})",
         R"({"straturi":[{"nume":"Limită proprietate","ascuns":false,"blocat":true}]})"},
        {R"({"tipuri":["straturi"],"cauta":"archicad"})", R"({"straturi":[]})"},
        {R"({"tipuri":["combinatii_straturi","categorii_zone"],"cauta":"nimic asa"})",
         R"({"combinatii_straturi":[],"categorii_zone":[]})"},
        {R"({"tipuri":[1,2]})", "{}"},
        {R"({"tipuri":["Straturi"]})",
         "eroare: tip de atribut necunoscut: Straturi; cunosc: straturi, combinatii_straturi, hasuri, suprafete, "
         "materiale, compozite, categorii_zone, profile, linii"},
        {"[]", "eroare: parametri invalizi"},
    };
    for (const auto& caz : cazuri) EXPECT_EQ(c.Ruleaza("atribute", caz.parametri), caz.raspuns) << caz.parametri;
    // The unknown kind is found before the host is asked anything.
    const int liste = c.gazda.NumarApeluri(api::IdOperatie::ListaAtributelor);
    // The valid kind stands first on purpose: if names were checked one by one while listing,
    // "linii" would already have raised the count.
    c.Ruleaza("atribute", R"({"tipuri":["linii","x"]})");
    EXPECT_EQ(c.gazda.NumarApeluri(api::IdOperatie::ListaAtributelor), liste);
}

TEST(Atribute, FaraTipuriToateNouaInOrdineaTabelului) {
    Casa c;
    // An empty list asks for the nine kinds, and a filter that is not a text, here 7, filters
    // nothing.
    const std::string raspuns = c.Ruleaza("atribute", R"({"tipuri":[],"cauta":7})");
    std::vector<std::size_t> pozitii;
    for (const char* cheie : {"straturi", "combinatii_straturi", "hasuri", "suprafete", "materiale", "compozite",
                              "categorii_zone", "profile", "linii"})
        pozitii.push_back(raspuns.find(std::string("\"") + cheie + "\":["));
    // A missing key gives npos, the greatest value of its type. At the end of the list it would
    // still pass as sorted, so missing keys are counted separately.
    EXPECT_EQ(std::count(pozitii.begin(), pozitii.end(), std::string::npos), 0) << raspuns;
    EXPECT_TRUE(std::is_sorted(pozitii.begin(), pozitii.end())) << raspuns;
    // rfind with position 0 can match only at the start, so this pins the first kind and its first
    // layer.
    EXPECT_EQ(raspuns.rfind(R"({"straturi":[{"nume":"ARCHICAD Layer","ascuns":false,"blocat":false},)", 0), 0u);
    EXPECT_EQ(raspuns.find("trunchiat"), std::string::npos);
}

// A refused list leaves its kind empty and logs the code; a refused attribute is left out, counted nowhere.
TEST(Atribute, RefuzuriDeLaGazda) {
    Casa c;
    JurnalDeAcum jurnal;
    // The first list asked for is that of "hasuri", so it is refused and none of its attributes is
    // read.
    c.gazda.ImpuneCodul(api::IdOperatie::ListaAtributelor, 1, api::kRefuzat);
    // The second attribute read is therefore the second line type, "Linie întreruptă", which is
    // the one absent from the reply.
    c.gazda.ImpuneCodul(api::IdOperatie::CitesteAtributul, 2, api::kIdGresit);
    EXPECT_EQ(c.Ruleaza("atribute", R"({"tipuri":["hasuri","linii"]})"),
              R"({"hasuri":[],"linii":["Linie continuă","Linie ax"]})");
    const std::string text = jurnal.Text();
    EXPECT_NE(text.find("atribute: hasuri 0/0, cod " + Cod(api::kRefuzat)), std::string::npos) << text;
    // The line end right after 2/2 shows that no code is appended when the list itself was given.
    EXPECT_NE(text.find("atribute: linii 2/2\r\n"), std::string::npos) << text;
}

TEST(Atribute, PesteLimitaSeTaieSiSeSpuneCateAuFost) {
    Casa c;
    simulata::Model model = simulata::ProiectNou();
    // Indexes 2 to 451 make 450 layers whose names match the filter. At most 400 are written for
    // one kind, so the last one shown is "Strat 401".
    for (int i = 2; i <= 451; ++i) {
        simulata::Atribut strat;
        strat.index = i;
        strat.nume = GS::UniString::DinUtf8("Strat " + std::to_string(i));
        model.atribute.push_back(strat);
    }
    c.gazda.DeschideModelul(std::move(model));
    JurnalDeAcum jurnal;
    const std::string raspuns = c.Ruleaza("atribute", R"({"tipuri":["straturi","linii"],"cauta":"strat"})");
    // The kind after the cut one is still written, though empty here. "trunchiat" comes last and
    // gives, for the cut kind, how many matched (450), not how many were left out.
    EXPECT_NE(raspuns.find(R"({"nume":"Strat 401","ascuns":false,"blocat":false}],"linii":[],"trunchiat":{"straturi":450}})"),
              std::string::npos)
        << raspuns;
    EXPECT_EQ(raspuns.find("Strat 402"), std::string::npos);
    EXPECT_NE(jurnal.Text().find("atribute: straturi 400/450\r\n"), std::string::npos);
}

TEST(Atribute, IaAtributulDaInregistrareaSauNuAtingeNimic) {
    Casa c;
    API_Attribute atribut{};
    atribut.header.typeID = API_LayerID;
    atribut.header.index = 9;
    GS::UniString nume(u"neatins");
    // Only the next read is refused. The same record is then used again, so its type and index
    // must survive the failure.
    c.gazda.ImpuneCodul(api::IdOperatie::CitesteAtributul, 1, api::kRefuzat);
    EXPECT_FALSE(setari::IaAtributul(atribut, nume));
    EXPECT_EQ(nume, GS::UniString(u"neatins"));
    EXPECT_EQ(atribut.header.flags, 0u);

    // Asserted, not just expected, because the checks below read what this call filled in.
    ASSERT_TRUE(setari::IaAtributul(atribut, nume));
    EXPECT_EQ(nume.InUtf8(), "Mobilier");
    EXPECT_EQ(atribut.header.flags, APILay_Hidden);
    // The name is handed over in `nume`, and the record keeps no pointer to a name.
    EXPECT_EQ(atribut.header.uniStringNamePtr, nullptr);
    atribut.header.index = 99;
    // Index 99 does not exist in the house. The flags checked next are still those of layer 9, so
    // a failed read does not clear the record either.
    EXPECT_FALSE(setari::IaAtributul(atribut, nume));
    EXPECT_EQ(atribut.header.flags, APILay_Hidden);
}

TEST(Preferinte, UnitatileDeLucruSauRefuzul) {
    Casa c;
    // The parameters are not JSON at all, yet the reply is complete: this command does not depend
    // on them.
    EXPECT_EQ(c.Ruleaza("preferinte", "nimic"),
              R"({"unitati_de_lucru":{"lungime":"cm","zecimale_lungime":1,"zecimale_arie":2,"zecimale_unghi":2},)"
              R"("se_pot_schimba":true})");
    simulata::Model model = c.gazda.Modelul();
    // A unit without a metric name is written as imperial with its number, and the decimals pass
    // through unchanged, even -1.
    model.preferinte.unitate_lungime = 7;
    model.preferinte.zecimale_lungime = -1;
    model.preferinte.zecimale_arie = 0;
    model.preferinte.zecimale_unghi = 3;
    c.gazda.DeschideModelul(std::move(model));
    EXPECT_EQ(c.Ruleaza("preferinte"),
              R"j({"unitati_de_lucru":{"lungime":"imperial (7)","zecimale_lungime":-1,"zecimale_arie":0,)j"
              R"("zecimale_unghi":3},"se_pot_schimba":true})");
    c.gazda.ImpuneCodul(api::IdOperatie::CitestePreferintele, 1, api::kRefuzat);
    EXPECT_EQ(c.Ruleaza("preferinte"), "eroare: Archicad n-a dat preferințele (cod " + Cod(api::kRefuzat) + ")");
}

TEST(Preferinte, NumeleUnitatilor) {
    EXPECT_EQ(citire::NumesteUnitatea(0), "m");
    EXPECT_EQ(citire::NumesteUnitatea(3), "mm");
    EXPECT_EQ(citire::NumesteUnitatea(7), "imperial (7)");
    EXPECT_EQ(citire::NumesteUnitatea(-1), "imperial (-1)");
    // 42 is no unit used here, so it shows that a text not recognised leaves the output as it was.
    // The match is exact: other letter case, spaces around the name and the empty text all fail.
    std::int32_t n = 42;
    for (const char* nume : {"CM", " m", "m ", "", "metri"}) {
        EXPECT_FALSE(citire::RecunoasteUnitatea(nume, n)) << nume;
        EXPECT_EQ(n, 42);
    }
    EXPECT_TRUE(citire::RecunoasteUnitatea("dm", n));
    EXPECT_EQ(n, 1);
}

TEST(Geo, GeolocatiaCasei) {
    Casa c;
    JurnalDeAcum jurnal;
    // The parameters are an array, and the reply is still complete. The matrix is written as three
    // rows of four numbers. The last number of each row is the shift, so 429500, 479800 and 415
    // are again the east, north and height of the real survey point.
    EXPECT_EQ(c.Ruleaza("geo", "[1]"),
              R"({"sistem":{"nume":"Stereo 70","descriere":"Sistemul național de proiecție al României",)"
              R"("datum":"Dealul Piscului 1970","datum_vertical":"Marea Neagră 1975","proiectie":"Stereografică 1970",)"
              R"("zona":""},"punct_topo_model":{"x":0.0,"y":0.0,"z":0.0},)"
              R"("punct_topo_real":{"est":429500.0,"nord":479800.0,"cota":415.0},"axa_x":{"abscisa":1.0,"ordonata":0.0},)"
              R"("scara":1.0,"loc":{"latitudine":45.7983,"longitudine":24.1256,"altitudine":415.0,"nord_grade":0.0},)"
              R"("transformare_topo":[1.0,0.0,0.0,429500.0,0.0,1.0,0.0,479800.0,0.0,0.0,1.0,415.0]})");
    EXPECT_NE(jurnal.Text().find("geo: geolocatie 0, transformare 0\r\n"), std::string::npos);
}

TEST(Geo, RotunjiriTexteGoaleSiRefuzuri) {
    Casa c;
    simulata::Model model = c.gazda.Modelul();
    // Emptied first, so that the texts are checked as "" and not as missing keys; then only the
    // values under test are set.
    model.proiect.georeferinta = {};
    // Coordinates are rounded to 6 decimals and the matrix to 9, so this value appears as 0.123457
    // in the point and as 0.123456789 in the matrix. Likewise 2.00000049 is 2.0 in the point but
    // stays whole in the matrix.
    model.proiect.georeferinta.est = 0.1234567894;
    model.proiect.georeferinta.nord = 2.00000049;
    // The model holds the angle in radians and the reply gives degrees: pi/2 becomes 90.0.
    model.proiect.locatie.nord = std::numbers::pi / 2;
    c.gazda.DeschideModelul(std::move(model));
    const std::string raspuns = c.Ruleaza("geo");
    EXPECT_EQ(raspuns.rfind(R"({"sistem":{"nume":"","descriere":"","datum":"","datum_vertical":"","proiectie":"",)"
                            R"("zona":""},)",
                            0),
              0u)
        << raspuns;
    EXPECT_NE(raspuns.find(R"("punct_topo_real":{"est":0.123457,"nord":2.0,"cota":0.0})"), std::string::npos) << raspuns;
    EXPECT_NE(raspuns.find(R"("nord_grade":90.0})"), std::string::npos) << raspuns;
    EXPECT_NE(raspuns.find(R"("transformare_topo":[1.0,0.0,0.0,0.123456789,0.0,1.0,0.0,2.00000049,)"), std::string::npos)
        << raspuns;

    JurnalDeAcum jurnal;
    c.gazda.ImpuneCodul(api::IdOperatie::TransformareaPunctuluiTopo, 1, api::kRefuzat);
    const std::string fara = c.Ruleaza("geo");
    EXPECT_EQ(fara.find("transformare_topo"), std::string::npos);
    // Without the matrix the reply ends with "loc", so one brace closes it and the other closes
    // the whole object.
    EXPECT_EQ(fara.substr(fara.size() - 2), "}}");
    c.gazda.ImpuneCodul(api::IdOperatie::CitesteGeolocatia, 1, api::kIdGresit);
    // Unlike a refused matrix, which only drops its key, a refused geolocation makes the whole
    // command an error. The log then shows 0 for the transformation.
    EXPECT_EQ(c.Ruleaza("geo"), "eroare: Archicad n-a dat georeferentierea proiectului (cod " + Cod(api::kIdGresit) + ")");
    const std::string text = jurnal.Text();
    EXPECT_NE(text.find("geo: geolocatie 0, transformare " + Cod(api::kRefuzat) + "\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("geo: geolocatie " + Cod(api::kIdGresit) + ", transformare 0\r\n"), std::string::npos) << text;
}

}  // namespace
