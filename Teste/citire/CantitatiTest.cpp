/*
 * Checks the replies of the commands "materiale", "suprafete", "contururi" and "cote", and the
 * polyline length helper. A test starts a Casa, which opens the sample house, and may then open a
 * small model of its own over it, so that it knows the elements and sizes exactly. Commands go
 * through Casa::Ruleaza, which turns a command's error into text starting with "eroare: ". Replies
 * are compared as text where key order and rounding matter, and parsed as JSON where only counts
 * and flags do. Elements are added before the model is opened in the host, and refusals are forced
 * after that.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <rapidjson/document.h>

#include "Api/Apel.hpp"
#include "Comun/Gazda/Casa.hpp"
#include "Comun/Json.hpp"
#include "Model.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "citire/ScrieElementul.hpp"
#include "Comun/Gazda/Campuri.hpp"

namespace {

using teste::Casa;
using teste::Json;
using teste::ElementNou;
using simulata::Element;
using simulata::TipElement;
namespace casa = teste::casa;

// Builds a wall from the origin to (2, 0), 0.3 m thick and 3 m high, with the composite of index
// 1. The extra JSON fields are read last, so they can override what is set here. Bad field text
// fails the running test but still returns the wall.
Element Perete(short etaj, std::string campuri = "") {
    Element perete = ElementNou(TipElement::Perete, etaj);
    perete.capat = {2.0, 0.0};
    perete.grosime = 0.3;
    perete.inaltime = 3.0;
    perete.structura = simulata::Structura::Compozit;
    perete.compozit = 1;
    std::string eroare;
    if (!campuri.empty()) {
        EXPECT_TRUE(simulata::CitesteCampurileElementului(campuri, perete, eroare)) << eroare;
    }
    return perete;
}

// The fragments start at the GUID and run on through the first layer, so they fix the key order
// and the rounding as well as the numbers. The composite wall names its structure and each skin's
// thickness, while the basic wall gives one layer whose 3.948 m3 is 1.41 m2 times 2.8.
TEST(Materiale, Casa) {
    Casa c;
    const std::string raspuns = c.Ruleaza("materiale", R"({"tipuri":["pereti","stalpi"]})");
    EXPECT_NE(raspuns.find(R"({"guid":"86612C3B-D9CE-5ACF-B116-917C50E07AC9","tip":"pereti","etaj":0,)"
                           R"("compozit":"Perete exterior 30","straturi":[{"material":"Tencuială","volum_m3":0.336,)"
                           R"("arie_proiectata_m2":2.4,"grosime_m":0.015},)"),
              std::string::npos)
        << raspuns;
    EXPECT_NE(raspuns.find(R"({"guid":"189F3442-41FE-50B4-B409-07D140EDD989","tip":"pereti","etaj":0,)"
                           R"("straturi":[{"material":"Zidărie cărămidă","volum_m3":3.948,)"
                           R"("arie_proiectata_m2":1.41}]})"),
              std::string::npos)
        << "a basic wall: no structure key, no thickness";
    EXPECT_NE(raspuns.find(R"("tip":"stalpi","etaj":0,"straturi":[{"material":"Beton armat",)"), std::string::npos);
    // The closing fragment shows that the whole house fits under the default limit.
    EXPECT_NE(raspuns.find(R"(],"trunchiat":false})"), std::string::npos);
}

// The model holds three elements: a wall on story -1, then a wall and a slab on story 0. Each row
// gives a parameter text, the number of elements expected and whether the list is reported as cut.
TEST(Materiale, Parametri) {
    Casa c;
    simulata::Model model = teste::ModelMic();
    model.etaje = {{-1, -3.0, GS::UniString(u"S")}, {0, 0.0, GS::UniString(u"P")}};
    model.elemente.Adauga(Perete(-1));
    model.elemente.Adauga(Perete(0));
    Element placa = ElementNou(TipElement::Placa);
    placa.contur = {{0, 0}, {1, 0}, {1, 1}};
    placa.grosime = 0.2;
    model.elemente.Adauga(placa);
    c.gazda.DeschideModelul(model);
    // A "max" below 1 counts as 1, however far below, and a string is ignored, so "2" still gives
    // all three. The flag means something was left over: 3 of 3 is not cut. With story -1 and a
    // limit of 1 the flag is true although that story has a single wall, so elements of other
    // stories still count as left over here. Type keys must match exactly: "Pereti" finds nothing,
    // while an empty or non-array "tipuri" filters nothing.
    const struct {
        const char* parametri;
        unsigned elemente;
        bool trunchiat;
    } cazuri[] = {
        {"{}", 3, false},
        {R"({"max":0})", 1, true},
        {R"({"max":-5})", 1, true},
        {R"({"max":-1e30})", 1, true},
        {R"({"max":-9300000000000000000})", 1, true},
        {R"({"max":2})", 2, true},
        {R"({"max":3})", 3, false},
        {R"({"max":7.5})", 3, false},
        {R"({"max":"2"})", 3, false},
        {R"({"tipuri":["pereti",5]})", 2, false},
        {R"({"tipuri":[]})", 3, false},
        {R"({"tipuri":"pereti"})", 3, false},
        {R"({"tipuri":["Pereti"]})", 0, false},
        {R"({"etaj":65535})", 0, false},  // no story, though -1 in 16 bits
        {R"({"etaj":-1,"max":1})", 1, true},
        {R"({"etaj":0,"max":2,"tipuri":["pereti"]})", 1, false},
        {R"({"doar_selectia":1})", 3, false},
        {R"({"doar_selectia":true})", 0, false},
    };
    for (const auto& caz : cazuri) {
        const auto document = Json(c.Ruleaza("materiale", caz.parametri));
        ASSERT_TRUE(document.IsObject()) << caz.parametri;
        EXPECT_EQ(document["elemente"].Size(), caz.elemente) << caz.parametri;
        EXPECT_EQ(document["trunchiat"].GetBool(), caz.trunchiat) << caz.parametri;
    }
    // An array is valid JSON, but parameters have to be an object.
    EXPECT_EQ(c.Ruleaza("materiale", "[]"), "eroare: parametri invalizi");
    // A refused batch is left out; its walls count only in their own row, so the slab after them is listed.
    c.gazda.ImpuneCodul(api::IdOperatie::CantitatileListei, 1, api::kRefuzat);
    const auto document = Json(c.Ruleaza("materiale", R"({"max":2})"));
    ASSERT_EQ(document["elemente"].Size(), 1u);
    EXPECT_STREQ(document["elemente"][0]["tip"].GetString(), "plansee");
}

// Shows how a wall's layer quantities get their thickness from the composite's skins, here
// material 1 of 0.1 m, material 2 of 0.2 m and material 1 of 0.3 m. Layers 1, 2, 1 line up with
// the skins and take 0.1, 0.2, 0.3. Layers 1, 1, 2, 1 do not, so each takes the next unused skin
// of its material: 0.1, 0.3, 0.2, and the last gets no thickness because both skins of material 1
// are used up.
TEST(Materiale, StraturiPotriviteCuPielea) {
    Casa c;
    simulata::Model model = teste::ModelMic();
    // The result is used without a check, so the small model must hold a composite, and it has to
    // be the one with index 1 that Perete names.
    auto compozit = std::find_if(model.atribute.begin(), model.atribute.end(),
                                 [](const auto& a) { return a.tip == simulata::TipAtribut::Compozit; });
    teste::PuneCampurile(
        *compozit,
        R"({"straturi":[{"material":1,"grosime_m":0.1},{"material":2,"grosime_m":0.2},{"material":1,"grosime_m":0.3}]})");
    const char* pozitii = R"({"straturi_cantitati":[{"material":1},{"material":2},{"material":1}]})";
    const char* cautate = R"({"straturi_cantitati":[{"material":1},{"material":1},{"material":2},{"material":1}]})";
    model.elemente.Adauga(Perete(0, pozitii));
    model.elemente.Adauga(Perete(0, cautate));
    c.gazda.DeschideModelul(model);
    const auto document = Json(c.Ruleaza("materiale"));
    std::vector<std::string> grosimi;
    for (const auto& element : document["elemente"].GetArray()) {
        std::string rand;
        // A thickness is cut to its first three characters, 0.100000 to "0.1", and a layer without
        // the key becomes "-", so a whole wall compares as one string.
        for (const auto& strat : element["straturi"].GetArray())
            rand += strat.HasMember("grosime_m") ? std::to_string(strat["grosime_m"].GetDouble()).substr(0, 3) + " " : "- ";
        grosimi.push_back(rand);
    }
    EXPECT_EQ(grosimi, (std::vector<std::string>{"0.1 0.2 0.3 ", "0.1 0.3 0.2 - "}));
}

// The numbers of the living room hang together: 19.8 m of perimeter times 2.8 m gives 55.44 m2 of
// wall, with doors and windows not taken off, and 23.94 m2 times 2.8 m gives 67.032 m3. The column
// is 0.3 m square: 4 x 0.3 x 2.8 = 3.36 m2 of sides and 0.09 x 2.8 = 0.252 m3.
TEST(Suprafete, Casa) {
    Casa c;
    const std::string raspuns = c.Ruleaza("suprafete");
    EXPECT_NE(raspuns.find(R"({"guid":"568BEA68-1DDD-596F-9745-45DACD02E494","tip":"zone","etaj":0,"nume":"Living",)"
                           R"("numar":"001","categorie":"Spațiu de zi","arie_m2":23.94,"arie_neta_m2":23.94,)"
                           R"("perimetru_m":19.8,"inaltime_m":2.8,"pereti_m2":55.44,"usi_m2":3.78,"ferestre_m2":5.4,)"
                           R"("usi_latime_m":1.8,"ferestre_latime_m":3.6,"volum_m3":67.032})"),
              std::string::npos)
        << raspuns;
    EXPECT_NE(raspuns.find(R"("tip":"stalpi","etaj":0,"lateral_m2":3.36,"inaltime_m":2.8,"sectiune_m2":0.09,)"
                           R"("volum_m3":0.252,"material":"Beton armat"})"),
              std::string::npos);
    EXPECT_NE(raspuns.find(R"("tip":"balustrade","etaj":1,"lungime_m":4.45})"), std::string::npos);
    EXPECT_NE(raspuns.find(R"("obiecte":[{"etaj":0,"obiect":"Masă dreptunghiulară","bucati":1},)"
                           R"({"etaj":1,"obiect":"Pat dublu","bucati":1}],"trunchiat":false})"),
              std::string::npos)
        << "the attached socket is not counted";
}

// Objects are not rows of "elemente": they are counted by story and name in "obiecte", sorted by
// story and then by name. The column, the beam and the zone are the three rows.
TEST(Suprafete, ObiecteSiLimite) {
    Casa c;
    simulata::Model model = teste::ModelMic();
    model.etaje = {{-1, -3.0, GS::UniString(u"S")}, {0, 0.0, GS::UniString(u"P")}};
    auto obiect = [&](short etaj, const char16_t* nume) {
        Element o = ElementNou(TipElement::Obiect, etaj);
        o.obiect = GS::UniString(nume);
        model.elemente.Adauga(o);
        return o;
    };
    obiect(0, u"Scaun"), obiect(0, u"Scaun"), obiect(-1, u"Scaun"), obiect(0, u"Masa"), obiect(0, u"Masa lunga");
    obiect(0, u"");  // no library part
    // The parts the objects show, loaded in the project's library.
    for (const char16_t* nume : {u"Scaun", u"Masa", u"Masa lunga"}) {
        simulata::PiesaBiblioteca piesa;
        piesa.nume = GS::UniString(nume);
        // The part is tied to its objects by name, so these names have to be spelled as in the
        // calls above.
        piesa.id = "{" + piesa.nume.InUtf8() + "}";
        model.biblioteca.proprii.push_back(piesa);
    }
    // Only one side is given, so the section is square: 0.25 x 0.25 = 0.0625 m2, and times 3 m it
    // is 0.1875 m3, written as 0.188.
    Element stalp = ElementNou(TipElement::Stalp);
    stalp.grosime = 0.25, stalp.inaltime = 3.0;
    model.elemente.Adauga(stalp);
    // The two sides differ from each other and from the 4 m axis, so the expected 4.3 shows that
    // the longer side is the one reported.
    Element grinda = ElementNou(TipElement::Grinda);
    grinda.capat = {4.0, 0.0};
    teste::PuneCampurile(grinda, R"({"cantitati":{"lungime_dreapta_m":4.1,"lungime_stanga_m":4.3}})");
    model.elemente.Adauga(grinda);
    Element zona = ElementNou(TipElement::Zona);
    model.elemente.Adauga(zona);
    c.gazda.DeschideModelul(model);

    const std::string raspuns = c.Ruleaza("suprafete");
    EXPECT_NE(raspuns.find(R"("nume":"","numar":"","arie_m2":0.0)"), std::string::npos) << "no category, empty names";
    EXPECT_NE(raspuns.find(R"("sectiune_m2":0.0625,"volum_m3":0.188,)"), std::string::npos) << raspuns;
    EXPECT_NE(raspuns.find(R"("lungime_m":4.3,)"), std::string::npos);
    EXPECT_NE(raspuns.find(R"("obiecte":[{"etaj":-1,"obiect":"Scaun","bucati":1},{"etaj":0,"obiect":"Masa","bucati":1},)"
                           R"({"etaj":0,"obiect":"Masa lunga","bucati":1},{"etaj":0,"obiect":"Scaun","bucati":2}])"),
              std::string::npos);
    const auto una = Json(c.Ruleaza("suprafete", R"({"max":0})"));
    EXPECT_EQ(una["elemente"].Size(), 1u);
    EXPECT_TRUE(una["trunchiat"].GetBool());
    // Four groups remain from six objects: the two chairs on story 0 share one, and the object
    // without a library part has none.
    EXPECT_EQ(una["obiecte"].Size(), 4u) << "objects are counted past the limit";
    EXPECT_EQ(Json(c.Ruleaza("suprafete", R"({"max":"1"})"))["elemente"].Size(), 3u);
    // Selects the first object added, a chair on story 0, so the rows are empty and one group of
    // one piece is left.
    ASSERT_TRUE(c.gazda.UtilizatorulSelecteaza({teste::Neig(model.elemente.Toate()[0].guid.InText())}));
    EXPECT_EQ(c.Ruleaza("suprafete", R"({"doar_selectia":true})"),
              R"({"elemente":[],"obiecte":[{"etaj":0,"obiect":"Scaun","bucati":1}],"trunchiat":false})");
}

// Covers the three kinds of contour rows and their rounding. The slab's two holes are only
// counted, and its one arc only sets a flag.
TEST(Contururi, ZonePlanseePereti) {
    Casa c;
    simulata::Model model = teste::ModelMic();
    Element zona = ElementNou(TipElement::Zona);
    zona.contur = {{0, 0}, {4, 0}, {4, 3}, {0, 3}};
    zona.nume = GS::UniString(u"Hol");
    Element placa = ElementNou(TipElement::Placa);
    placa.contur = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    placa.goluri = {{{1, 1}, {2, 1}, {2, 2}}, {{5, 5}, {6, 5}, {6, 6}}};
    placa.grosime = 0.2;
    teste::PuneCampurile(placa, R"({"arce":1})");
    Element perete = Perete(0, R"({"offset_m":0.1234567,"flip":true})");
    // One third is chosen to show the rounding of coordinates to ten decimals, while the offset
    // 0.1234567 is rounded to six and becomes 0.123457.
    perete.capat = {1.0 / 3.0, 2.0};
    // This wall is alone on story 1, so a limit of 1 on that story cuts nothing, unlike the same
    // limit on story 0, where the slab and the wall are left after the zone.
    Element sus = Perete(1);
    for (const Element& e : {zona, placa, perete, sus}) model.elemente.Adauga(e);
    c.gazda.DeschideModelul(model);

    EXPECT_NE(c.Ruleaza("contururi").find(R"("tip":"zone","etaj":0,"nume":"Hol","numar":"",)"
                                          R"("inel":[[0.0,0.0],[4.0,0.0],[4.0,3.0],[0.0,3.0]],"are_arce":false,"goluri":0})"),
              std::string::npos);
    EXPECT_NE(c.Ruleaza("contururi").find(R"("grosime_m":0.2,"nivel_m":0.0,)"
                                          R"("inel":[[0.0,0.0],[10.0,0.0],[10.0,10.0],[0.0,10.0]],"are_arce":true,"goluri":2})"),
              std::string::npos);
    EXPECT_NE(c.Ruleaza("contururi", R"({"etaj":0,"tipuri":["pereti"]})")
                  .find(R"("inceput":[0.0,0.0],"capat":[0.3333333333,2.0],"grosime_m":0.3,"grosime_capat_m":0.3,)"
                        R"("offset_m":0.123457,"din_exterior_m":0.0,"flipped":true,"geometrie":0,"linie_referinta":0,)"
                        R"("unghi":0.0}],"trunchiat":false})"),
              std::string::npos)
        << c.Ruleaza("contururi", R"({"etaj":0,"tipuri":["pereti"]})");
    const auto una = Json(c.Ruleaza("contururi", R"({"etaj":0,"max":1})"));
    EXPECT_EQ(una["elemente"].Size(), 1u);
    EXPECT_STREQ(una["elemente"][0]["tip"].GetString(), "zone");
    EXPECT_TRUE(una["trunchiat"].GetBool());
    EXPECT_FALSE(Json(c.Ruleaza("contururi", R"({"etaj":1,"max":1})"))["trunchiat"].GetBool())
        << "elements of other stories never cut";
    EXPECT_EQ(c.Ruleaza("contururi", "3"), "eroare: parametri invalizi");
}

// A chain of n points has n - 1 values but n texts, with null where no text was typed. Points at x
// = 0, 6 and 10 give the values 6 and 4, and the typed text sits at index 1.
TEST(Cote, PuncteValoriTexte) {
    Casa c;
    EXPECT_EQ(c.Ruleaza("cote"),
              R"({"cote":[{"guid":"5A1C0008-7E11-5C0A-8A00-00000000C008","etaj":0,)"
              R"("puncte":[[0.0,-1.0],[6.0,-1.0],[10.0,-1.0]],"valori_m":[6.0,4.0],"texte":[null,"6,00 ax",null]}],)"
              R"("trunchiat":false})");
    EXPECT_EQ(c.Ruleaza("cote", R"({"etaj":1})"), R"({"cote":[],"trunchiat":false})");
    simulata::Model model = c.gazda.Modelul();
    Element alta = ElementNou(TipElement::Cota);
    // The points are 1 m apart but the stored value is 1.25, and the reply must give the stored
    // one instead of measuring again.
    teste::PuneCampurile(alta, R"({"puncte":[{"punct":[0,0]},{"punct":[1,0],"valoare":1.25}]})");
    model.elemente.Adauga(alta);
    c.gazda.DeschideModelul(model);
    const auto una = Json(c.Ruleaza("cote", R"({"max":0})"));
    EXPECT_EQ(una["cote"].Size(), 1u);
    EXPECT_TRUE(una["trunchiat"].GetBool());
    EXPECT_NE(c.Ruleaza("cote").find(R"("valori_m":[1.25])"), std::string::npos);
    EXPECT_EQ(c.Ruleaza("cote", "nu"), "eroare: parametri invalizi");
}

// The list is counted from 1, so four coordinates are allocated for three points and the first is
// left unset. The legs are 5 m, from (0, 0) to (3, 4), and 6 m up to (3, 10), which makes 11. One
// point or a null block gives 0.
TEST(Cititori, LungimeaPoliliniei) {
    Casa c;
    GSHandle bloc = nullptr;
    ASSERT_EQ(api::AlocaManer(4 * sizeof(API_Coord), &bloc), NoError);
    auto* p = reinterpret_cast<API_Coord*>(*bloc);
    p[1] = {0, 0}, p[2] = {3, 4}, p[3] = {3, 10};
    EXPECT_DOUBLE_EQ(citire::LungimeaPoliliniei(3, bloc), 11.0);
    EXPECT_DOUBLE_EQ(citire::LungimeaPoliliniei(9, bloc), 11.0) << "no further than the list holds";
    EXPECT_DOUBLE_EQ(citire::LungimeaPoliliniei(1, bloc), 0.0);
    EXPECT_DOUBLE_EQ(citire::LungimeaPoliliniei(3, nullptr), 0.0);
    // The fixture's destructor expects no host block to be left, so the block has to be released
    // before the test ends.
    api::ElibereazaManer(bloc);
}

}  // namespace
