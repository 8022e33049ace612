/*
 * Checks the commands "elemente" and "rezumat": which elements are listed, which keys each kind of
 * element gets, how limits cut the lists, and what is left when the host refuses a read. Most
 * tests build a model from the helpers below, open it in the Casa host, run a command and then
 * look for fragments or parse the JSON. Elements get their fields before they are added, and the
 * model is opened before a command is run or a refusal is forced. The tests on the sample house
 * rely on its known GUIDs and counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "Api/Apel.hpp"
#include "Comun/Gazda/Casa.hpp"
#include "Comun/Json.hpp"
#include "Model.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "citire/ScurteazaTextul.hpp"
#include "citire/Zone.hpp"
#include "Comun/Gazda/Campuri.hpp"

namespace {

using teste::Casa;
using teste::ElementNou;
using simulata::Element;
using simulata::Punct;
using simulata::TipElement;
namespace casa = teste::casa;

// The reply of "elemente" for one element of a small model.
std::string Descrie(Casa& c, Element element, const std::string& optiuni = "") {
    simulata::Model model = teste::ModelMic();
    // The GUID is read before the element is moved into the model. The options are pasted right
    // after the GUID array, so a text that is not empty has to begin with a comma.
    const std::string guid = element.guid.InText();
    model.elemente.Adauga(std::move(element));
    c.gazda.DeschideModelul(std::move(model));
    return c.Ruleaza("elemente", R"({"guiduri":[")" + guid + "\"]" + optiuni + "}");
}

// Builds a wall along the x axis. When field text is given, the flip argument is not used, so a
// flipped wall with other fields has to carry "flip" in that text.
Element Perete(double lungime, bool flip = false, const std::string& campuri = "") {
    Element perete = ElementNou(TipElement::Perete);
    perete.capat = {lungime, 0.0};
    perete.grosime = 0.3;
    perete.inaltime = 3.0;
    const std::string text = campuri.empty() ? (flip ? R"({"flip":true})" : "") : campuri;
    std::string eroare;
    if (!text.empty()) {
        EXPECT_TRUE(simulata::CitesteCampurileElementului(text, perete, eroare)) << eroare;
    }
    return perete;
}

// The outline and holes are set first and the JSON fields read after them, so a field can describe
// the element differently from its points, as the short memo case does.
Element Contur(TipElement tip, std::vector<Punct> contur, std::string campuri = "",
               std::vector<std::vector<Punct>> goluri = {}) {
    Element element = ElementNou(tip);
    element.contur = std::move(contur);
    element.goluri = std::move(goluri);
    teste::PuneCampurile(element, std::move(campuri));
    return element;
}

// A square with an area of 4 m2, which the polyline cases expect back.
const std::vector<Punct> kPatrat2{{0, 0}, {2, 0}, {2, 2}, {0, 2}};

// Each case lists fragments that must be in the reply and fragments that must not be. The second
// list matters as much as the first: a curved, polygonal or very short wall must give no faces, an
// open polyline no area, and a full circle no angles.
TEST(ScrieElementul, MembriiDupaFel) {
    // No tread depth is given, so the reply works it out and says from what: the walking line is 3
    // + 1 = 4 m long and has 10 treads, which gives 0.4 m. The 18 risers are reported but play no
    // part in the division.
    Element scara = ElementNou(TipElement::Scara);
    std::string eroare;
    EXPECT_TRUE(simulata::CitesteCampurileElementului(
        R"({"inaltime_treapta_m":0.17,"trepte":18,"calcaturi":10,"linia_pasului":[[0,0],[3,0],[3,1]]})", scara, eroare))
        << eroare;
    Element cerc = ElementNou(TipElement::Cerc);
    EXPECT_TRUE(simulata::CitesteCampurileElementului(R"({"raza_m":1})", cerc, eroare)) << eroare;
    // An ellipse is a circle element with an axis ratio, so it keeps "cerc" and gains
    // "raport_elipsa".
    Element elipsa = ElementNou(TipElement::Cerc);
    elipsa.pozitie = {3.0, -2.0};
    EXPECT_TRUE(simulata::CitesteCampurileElementului(R"({"raza_m":1.5,"raport_elipsa":0.5})", elipsa, eroare)) << eroare;
    // The angles are stored in radians and written in degrees: 1.5707963 becomes 90.
    Element arc = ElementNou(TipElement::Arc);
    EXPECT_TRUE(simulata::CitesteCampurileElementului(
        R"({"raza_m":1,"unghi_inceput_rad":0,"unghi_capat_rad":1.5707963267948966,"raport_elipsa":0.5})", arc, eroare))
        << eroare;
    // A thickness that is not a number must come out as null, since JSON has no NaN.
    Element nefinit = Perete(4.0);
    nefinit.grosime = std::numeric_limits<double>::quiet_NaN();
    Element text = ElementNou(TipElement::Text);
    // The record claims nine coordinates while the outline has four points. The outline must be
    // read only as far as the memo goes, and the area still comes to 4.
    Element memo_scurt = Contur(TipElement::Polilinie, kPatrat2, R"({"inchisa":true,"numar_coordonate":9})");

    // For a wall from (0, 0) to (4, 0) the first face lies on y = 0 and the second at y = -0.3, or
    // at y = 0.3 when flipped. The fill has an area of 4 - 1 = 3, because its 1 m square hole is
    // taken off.
    const struct {
        const char* nume;
        Element element;
        std::vector<std::string> contine;
        std::vector<std::string> lipseste;
    } cazuri[] = {
        {"perete drept", Perete(4.0), {R"("lungime_m":4.0,"grosime_m":0.3,"inaltime_m":3.0,"material":"")",
                                       R"("fete_m":[[[0.0,0.0],[4.0,0.0]],[[0.0,-0.3],[4.0,-0.3]]])"}, {}},
        {"perete intors", Perete(4.0, true), {R"("fete_m":[[[0.0,0.0],[4.0,0.0]],[[0.0,0.3],[4.0,0.3]]])"}, {}},
        {"perete curb", Perete(4.0, false, R"({"arc_rad":0.5})"), {R"("capat":[4.0,0.0])"}, {"fete_m"}},
        {"perete poligonal", Perete(4.0, false, R"({"geometrie":2})"), {}, {"fete_m"}},
        {"perete scurt", Perete(0.04), {}, {"fete_m"}},
        {"numar nefinit", nefinit, {R"("grosime_m":null)"}, {}},
        {"polilinie inchisa", Contur(TipElement::Polilinie, kPatrat2, R"({"inchisa":true})"),
         {R"("contururi":[[[0.0,0.0],[2.0,0.0],[2.0,2.0],[0.0,2.0]]],"inchis":true,"arie_m2":4.0)"}, {}},
        {"polilinie deschisa", Contur(TipElement::Polilinie, kPatrat2), {R"("inchis":false)"}, {"arie_m2"}},
        {"memo mai scurt", memo_scurt, {R"("inchis":true,"arie_m2":4.0)"}, {}},
        {"hasura cu gol", Contur(TipElement::Hasura, {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, R"({"hasura":1,"arce":2})",
                                 {{{0.5, 0.5}, {1.5, 0.5}, {1.5, 1.5}, {0.5, 1.5}}}),
         {R"("arie_m2":3.0,"arce_in_contur":2,"hasura":"Plin")"}, {}},
        {"cerc", cerc, {R"("centru":[0.0,0.0],"raza_m":1.0,"cerc":true)"}, {"unghi_inceput_grade"}},
        {"elipsa", elipsa, {R"("centru":[3.0,-2.0],"raza_m":1.5,"cerc":true,"raport_elipsa":0.5)"}, {"unghi_inceput_grade"}},
        {"arc", arc, {R"("unghi_inceput_grade":0.0,"unghi_capat_grade":90.0,"raport_elipsa":0.5)"}, {"cerc"}},
        {"scara fara adancime", scara,
         {R"("latime_treapta_din":"linia pasului / numarul de trepte","latime_treapta_m":0.4,"trepte":18)"}, {}},
        {"text", text, {R"("tip":"altele","etaj":0,"strat":)", R"("cutie_m")"}, {"lungime_m"}},
    };
    // A new host for each case keeps one model's state out of the next.
    for (const auto& caz : cazuri) {
        Casa c;
        const std::string raspuns = Descrie(c, caz.element);
        for (const auto& text_cautat : caz.contine)
            EXPECT_NE(raspuns.find(text_cautat), std::string::npos) << caz.nume << ": " << raspuns;
        for (const auto& text_absent : caz.lipseste)
            EXPECT_EQ(raspuns.find(text_absent), std::string::npos) << caz.nume << ": " << raspuns;
    }
}

// A fill or polyline whose memo the host refuses gives nothing of its outline, nor the fill's name.
TEST(ScrieElementul, MemoRefuzatFaraContur) {
    // The fill names an attribute and the polyline has no extra fields, so the two go through the
    // same checks with different content to lose.
    for (const auto& [tip, campuri] : {std::pair{TipElement::Hasura, R"({"hasura":1})"}, std::pair{TipElement::Polilinie, ""}}) {
        Casa c;
        simulata::Model model = teste::ModelMic();
        const Element element = Contur(tip, kPatrat2, campuri);
        model.elemente.Adauga(element);
        c.gazda.DeschideModelul(std::move(model));
        // Forced after the model is opened, so that the first memo read made by the command is the
        // one refused.
        c.gazda.ImpuneCodul(api::IdOperatie::CitesteMemo, 1, api::kRefuzat);
        const std::string raspuns = c.Ruleaza("elemente", R"({"guiduri":[")" + element.guid.InText() + "\"]}");
        // The box is still expected, which shows that the element itself was described and only
        // its memo data is gone.
        EXPECT_NE(raspuns.find(R"("cutie_m")"), std::string::npos) << raspuns;
        for (const char* cheie : {R"("contururi")", R"("inchis")", R"("hasura")"})
            EXPECT_EQ(raspuns.find(cheie), std::string::npos) << cheie << ": " << raspuns;
    }
}

// The faces read from a wall's record are its body's: they bound its box across the wall, on the side its
// reference-line location and flip put it, and a wall 0.3 m thick from (0, 0) to (4, 0) fills the box between them.
TEST(ScrieElementul, FeteleStauInCutie) {
    // Each row gives the wall's fields and the y range its body should fill. With the line in the
    // middle the range is half of 0.3 on either side, so flipping changes nothing there, while
    // with the line on a face the flip moves the body across it.
    const struct {
        const char* campuri;
        double y_min, y_max;
    } cazuri[] = {
        {R"({"linie_referinta":0})", -0.3, 0.0},  // the outside face on the line: the body to the right
        {R"({"linie_referinta":0,"flip":true})", 0.0, 0.3},
        {R"({"linie_referinta":1})", -0.15, 0.15},
        {R"({"linie_referinta":1,"flip":true})", -0.15, 0.15},
        {R"({"linie_referinta":2})", 0.0, 0.3},  // the inside face on the line: the body to the left
        {R"({"linie_referinta":2,"flip":true})", -0.3, 0.0},
    };
    for (const auto& caz : cazuri) {
        Casa c;
        const rapidjson::Document document = teste::Json(Descrie(c, Perete(4.0, false, caz.campuri)));
        ASSERT_TRUE(document.IsObject()) << caz.campuri;
        const rapidjson::Value& perete = document["elemente"][0];
        ASSERT_TRUE(perete.HasMember("fete_m") && perete.HasMember("cutie_m")) << caz.campuri;
        const rapidjson::Value& cutie = perete["cutie_m"];
        EXPECT_NEAR(cutie["y"][0].GetDouble(), caz.y_min, 1e-3) << caz.campuri;
        EXPECT_NEAR(cutie["y"][1].GetDouble(), caz.y_max, 1e-3) << caz.campuri;
        std::vector<double> y_fete;
        for (const auto& fata : perete["fete_m"].GetArray()) {
            // The wall runs along x, so both ends of a face must share one y, and one value per
            // face is enough for the comparison below.
            EXPECT_NEAR(fata[0][1].GetDouble(), fata[1][1].GetDouble(), 1e-9) << caz.campuri << ": along the wall";
            for (const auto& punct : fata.GetArray()) {
                EXPECT_GE(punct[0].GetDouble(), cutie["x"][0].GetDouble() - 1e-3) << caz.campuri;
                EXPECT_LE(punct[0].GetDouble(), cutie["x"][1].GetDouble() + 1e-3) << caz.campuri;
            }
            y_fete.push_back(fata[0][1].GetDouble());
        }
        ASSERT_EQ(y_fete.size(), 2u) << caz.campuri;
        // The order of the faces depends on the side the body is on: 0 and then -0.3 for the first
        // row. Sorting lets them be compared with the lower and upper limits.
        std::sort(y_fete.begin(), y_fete.end());
        EXPECT_NEAR(y_fete[0], caz.y_min, 1e-3) << caz.campuri;
        EXPECT_NEAR(y_fete[1], caz.y_max, 1e-3) << caz.campuri;
    }
}

// Two zones touch along the wall's line, Hol above it and Baie below it, and the doors in the wall
// differ only in what lies on their two sides. The label of a zone puts the number before the
// name, "1 Hol", and is just the name when there is no number.
TEST(ScrieElementul, TamplariaIntreZone) {
    Casa c;
    simulata::Model model = teste::ModelMic();
    Element perete = Perete(4.0);
    Element zona_a = Contur(TipElement::Zona, {{0, 0}, {4, 0}, {4, 2}, {0, 2}});
    zona_a.nume = GS::UniString(u"Hol");
    zona_a.numar = GS::UniString(u"1");
    Element zona_b = Contur(TipElement::Zona, {{0, -2}, {4, -2}, {4, 0}, {0, 0}});
    zona_b.nume = GS::UniString(u"Baie");
    zona_b.categorie = 1;
    // Makes a door in the wall above, at the given distance along it. The fields come last, so a
    // "zone" field can name the two sides explicitly.
    auto usa = [&](double distanta, std::string campuri = "") {
        Element u = ElementNou(TipElement::Usa);
        u.proprietar = perete.guid;
        u.distanta = distanta;
        u.latime = 0.9;
        teste::PuneCampurile(u, std::move(campuri));
        return u;
    };
    // Has no "zone" field, so both neighbours have to come from where the zones lie.
    const Element interioara = usa(1.0);
    // The same zone on both sides, as for a door inside one room: the position is unknown, and the
    // zone is named once, not twice.
    const Element aceeasi = usa(2.0, R"({"zone":[")" + zona_a.guid.InText() + "\",\"" + zona_a.guid.InText() + "\"]}");
    // One empty side makes the door exterior, and only the zone on the other side is listed.
    const Element exterioara = usa(3.0, R"({"zone":["",")" + zona_b.guid.InText() + "\"]}");
    // Holds one parameter of each sort. "alt" must not appear between its neighbours in the reply,
    // the material parameter must come out as the name of surface 1, "Lemn", and the array is
    // written as one flat list, row after row.
    Element cu_parametri = usa(1.5, R"({"parametri":{"gs_frame_thk":0.0681,"alt":1,"gs_list_x":"a",)"
                                    R"("gs_frame_mat":{"tip":9,"valoare":1},"ifc_m":[[1,2,3,4,5,6,7,8,9,10],)"
                                    R"([1,2,3,4,5,6,7,8,9,10],[1,2,3,4,5,6,7,8,9,10],[1,2,3,4,5,6,7,8,9,10],)"
                                    R"([1,2,3,4,5,6,7,8,9,10],[1,2,3,4,5,6,7,8,9,10],[1,2,3,4,5,6,7,8,9,10],)"
                                    R"([1,2,3,4,5,6,7,8,9,10],[1,2,3,4,5,6,7,8,9,10],[1,2,3,4,5,6,7,8,9,10]]}})");
    cu_parametri.tipizate.Ale<simulata::CampuriGol>().oglindit = true;
    cu_parametri.id = GS::UniString(u"U-9");
    cu_parametri.obiect = GS::UniString(u"Ușă");
    // Its name must be the one set in cu_parametri.obiect, since that is what links the door to
    // the part.
    simulata::PiesaBiblioteca piesa;  // the part the door shows, loaded in the project's library
    piesa.nume = GS::UniString(u"Ușă");
    piesa.id = "{usa}";
    model.biblioteca.proprii.push_back(piesa);
    for (const Element& e : {perete, zona_a, zona_b, interioara, aceeasi, exterioara, cu_parametri}) model.elemente.Adauga(e);
    model.atribute.push_back({simulata::TipAtribut::Suprafata, 1, GS::UniString(u"Lemn"), {}, {}, {}, {}});
    // The new surface was appended at the end, so the list is put back in order by type and then
    // by index.
    std::sort(model.atribute.begin(), model.atribute.end(), [](const auto& a, const auto& b) {
        return std::pair(a.tip, a.index) < std::pair(b.tip, b.index);
    });
    c.gazda.DeschideModelul(std::move(model));
    // Unlike Descrie, this asks about the model already open, because the doors need their wall
    // and zones around them.
    auto descrie = [&](const Element& e, const char* optiuni = "") {
        return c.Ruleaza("elemente", R"({"guiduri":[")" + e.guid.InText() + "\"]" + optiuni + "}");
    };
    EXPECT_NE(descrie(interioara).find(R"("pozitie":"interioara","intre_incaperi":["1 Hol","Baie"])"), std::string::npos)
        << descrie(interioara);
    EXPECT_NE(descrie(aceeasi).find(R"("pozitie":"necunoscuta","aceeasi_zona":true,"intre_incaperi":["1 Hol"])"),
              std::string::npos);
    EXPECT_NE(descrie(exterioara).find(R"("pozitie":"exterioara","intre_incaperi":["Baie"])"), std::string::npos);
    const std::string detalii = descrie(cu_parametri, R"(,"tamplarie":true)");
    EXPECT_NE(detalii.find(R"("id":"U-9","obiect":"Ușă","oglindit":true,"o_side":false,"ref_side":false,"perete":")" +
                           perete.guid.InText() + R"(","grosime_perete_m":0.3,"parametri":{"gs_frame_thk":0.0681,)"
                                                  R"("gs_list_x":"a","gs_frame_mat":"Lemn","ifc_m":[1.0,2.0,)"),
              std::string::npos)
        << detalii;
    const rapidjson::Document document = teste::Json(detalii);
    ASSERT_TRUE(document.IsObject());
    // The array has 100 numbers, so 36 of them are dropped.
    EXPECT_EQ(document["elemente"][0]["parametri"]["ifc_m"].Size(), 64u) << "a 10 by 10 array is cut to 64";
    EXPECT_EQ(descrie(cu_parametri).find("parametri"), std::string::npos) << "details only with `tamplarie`";
}

// Checks the limits on property output: 200 bytes for a value and 40 entries for an element.
TEST(ScrieElementul, ProprietatileSiClasificarile) {
    Casa c;
    Element perete = Perete(4.0);
    std::string proprietati;
    // Writes fifty entries P0 to P49, with a comma before each one but the first.
    for (int i = 0; i < 50; ++i) proprietati += std::string(i ? "," : "") + R"({"nume":"P)" + std::to_string(i) + R"(","valoare":"v"})";
    // With the two bytes of ă the value is 201 bytes long. A cut at 200 would split that letter,
    // so the result keeps the 199 letters before it and adds the ellipsis.
    const std::string lunga(199, 'a');
    teste::PuneCampurile(perete,
                         R"({"clasificari":[{"sistem":"S","cod":"01","nume":"Perete"}],"proprietati":[)"
                         R"({"nume":"lunga","valoare":")" + lunga + R"(ă"},{"nume":"implicita","valoare":"x","implicita":true},)"
                         R"({"nume":"goala","valoare":""},)" + proprietati + "]}");
    const std::string raspuns = Descrie(c, perete, R"(,"proprietati":true)");
    EXPECT_NE(raspuns.find(R"("clasificari":[{"sistem":"S","cod":"01","nume":"Perete"}])"), std::string::npos) << raspuns;
    EXPECT_NE(raspuns.find(R"("proprietati":[{"nume":"lunga","valoare":")" + lunga +
                           R"(…"},{"nume":"implicita","valoare":"x"},{"nume":"P0")"),
              std::string::npos)
        << "cut before the two bytes of ă; a default value written like any other, an empty one left out";
    const rapidjson::Document document = teste::Json(raspuns);
    ASSERT_TRUE(document.IsObject());
    // Of the 53 properties the empty one is skipped and 52 could be written. The first two take
    // their places, so 38 of the P entries fit.
    EXPECT_EQ(document["elemente"][0]["proprietati"].Size(), 40u);
}

// Which of the host's values are written: only a set value of a definition the user made, the default the
// element keeps among them; not one the host has not worked out (its old value), one not available for the
// element, one the user left undefined, one the element lacks, nor the host's own definitions.
TEST(ScrieElementul, ProprietatileDupaStareaLor) {
    Casa c;
    Element perete = Perete(4.0);
    // Each name tells the state it stands for. The second has no value of its own and takes the
    // one in its definition, and the sixth has a type but no value at all.
    teste::PuneCampurile(perete, R"({"proprietati":[{"nume":"setata","valoare":"a"},)"
                                 R"({"nume":"din definitie","valoare_implicita":"EI 60"},)"
                                 R"({"nume":"neevaluata","valoare":"veche","stare":"neevaluata"},)"
                                 R"({"nume":"nedisponibila","valoare":"c","stare":"nedisponibila"},)"
                                 R"({"nume":"nedefinita","valoare":"d","stare":"nedefinita"},)"
                                 R"({"nume":"fara valoare","tip":"text"},)"
                                 R"({"nume":"a gazdei","valoare":"e","incorporata":true}]})");
    const rapidjson::Document document = teste::Json(Descrie(c, perete, R"(,"proprietati":true)"));
    ASSERT_TRUE(document.IsObject());
    const rapidjson::Value& scrise = document["elemente"][0]["proprietati"];
    std::vector<std::string> perechi;
    for (const rapidjson::Value& p : scrise.GetArray())
        perechi.push_back(std::string(p["nume"].GetString()) + "=" + p["valoare"].GetString());
    // Comparing the whole list checks the order too, and catches an extra entry as well as a
    // missing one.
    EXPECT_EQ(perechi, (std::vector<std::string>{"setata=a", "din definitie=EI 60"}));
}

// Covers the three sources of elements: a GUID list, a filter by type and the selection. Without a
// selection or GUIDs at least one type the command knows is needed, and "Pereti" or a number does
// not count as one.
TEST(Elemente, Parametri) {
    // The order of "tipuri" does not decide the order of the reply: zones are named first, but the
    // list starts with a wall. An unknown GUID and an entry that is not text are passed over
    // without an error.
    const struct {
        const char* parametri;
        const char* asteptat;  // the reply begins with it, or is it when it is an error
    } cazuri[] = {
        {"", "eroare: parametri invalizi"},
        {"[]", "eroare: parametri invalizi"},
        {R"({"doar_selectia":false})", "eroare: fara selectie trebuie dat cel putin un tip"},
        {R"({"doar_selectia":false,"tipuri":["Pereti",3]})", "eroare: fara selectie trebuie dat cel putin un tip"},
        {R"({"doar_selectia":false,"tipuri":["zone","pereti"],"max":1})",
         R"({"elemente":[{"guid":"86612C3B-D9CE-5ACF-B116-917C50E07AC9","tip":"pereti")"},
        {R"({"guiduri":["00000000-0000-0000-0000-000000000000",5]})",
         R"({"elemente":[],"potrivite":0,"trunchiat":false,"sursa":"guiduri"})"},
        {R"({"guiduri":[")" "86612C3B-D9CE-5ACF-B116-917C50E07AC9" R"(",")" "86612c3b-d9ce-5acf-b116-917c50e07ac9" R"("],"max":1})",
         nullptr},
    };
    Casa c;
    for (const auto& caz : cazuri) {
        const std::string raspuns = c.Ruleaza("elemente", caz.parametri);
        if (caz.asteptat != nullptr) {
            // Searching backwards from position 0 can only match at the very start, so this is a
            // test of the prefix.
            EXPECT_EQ(raspuns.rfind(caz.asteptat, 0), 0u) << caz.parametri << " -> " << raspuns;
        }
    }
    // Row 6 gives one GUID twice, in capitals and in small letters. Both count as matches, so with
    // a limit of 1 the list is cut.
    const std::string de_doua_ori = c.Ruleaza("elemente", cazuri[6].parametri);
    EXPECT_NE(de_doua_ori.find(R"("potrivite":2,"trunchiat":true,"sursa":"guiduri"})"), std::string::npos) << de_doua_ori;
    const std::string filtru = c.Ruleaza("elemente", R"({"doar_selectia":false,"tipuri":["pereti","zone"],"etaj":1})");
    EXPECT_NE(filtru.find(R"("potrivite":17,"trunchiat":false,"sursa":"filtru"})"), std::string::npos) << "11 walls, 6 zones";
    // The marquee belongs to the selection, so a reply made from a filter must not mention it.
    EXPECT_EQ(filtru.find("marquee"), std::string::npos);
    // An attached object is neither listed nor counted; "tipuri" filters "guiduri" too.
    const std::string obiecte = c.Ruleaza("elemente", R"({"doar_selectia":false,"tipuri":["obiecte"]})");
    EXPECT_NE(obiecte.find(R"("potrivite":2,)"), std::string::npos) << obiecte;
    // The door exists, but the type filter lets only walls through, so nothing matches.
    EXPECT_NE(c.Ruleaza("elemente", R"({"guiduri":[")" + casa::kUsaParter + R"("],"tipuri":["pereti"]})")
                  .find(R"({"elemente":[],"potrivite":0,)"),
              std::string::npos);
}

// The model has 2100 walls, more than the highest limit of 2000, so each row ends in a cut list.
// Whole numbers are held between 1 and 2000, and anything else falls back to 200, such as "3.0" or
// a string.
TEST(Elemente, Limita) {
    Casa c;
    std::vector<std::string> guiduri;
    c.gazda.DeschideModelul(teste::ModelCuPereti(2100, guiduri));
    // The text goes into the JSON as it stands, so a quoted 7 arrives as a string. Integers that
    // do not fit in 64 bits are parsed as doubles, like 1e30, so doubles of that size must still
    // be held to the nearer end instead of falling back to 200 as 3.0 does.
    const struct {
        const char* max;
        int scrise;
    } cazuri[] = {
        {"0", 1}, {"-4", 1}, {"5000", 2000}, {"3.0", 200}, {"\"7\"", 200}, {"250", 250},
        // At any width, and beyond the 64-bit range by its end.
        {"5000000000", 2000}, {"-9300000000000000000", 1}, {"-1e30", 1}, {"1e30", 2000},
    };
    for (const auto& caz : cazuri) {
        const rapidjson::Document document = teste::Json(
            c.Ruleaza("elemente", std::string(R"({"doar_selectia":false,"tipuri":["pereti"],"max":)") + caz.max + "}"));
        ASSERT_TRUE(document.IsObject()) << caz.max;
        EXPECT_EQ(document["elemente"].Size(), static_cast<unsigned>(caz.scrise)) << caz.max;
        // The number of matches does not depend on the limit: 2100 match even when one is written.
        EXPECT_EQ(document["potrivite"].GetInt(), 2100);
        EXPECT_TRUE(document["trunchiat"].GetBool());
    }
}

// With no parameters the command describes the selection, and the properties are written unless
// they are switched off.
TEST(Elemente, SelectiaCuMarquee) {
    Casa c;
    ASSERT_TRUE(c.gazda.UtilizatorulSelecteaza({teste::Neig(casa::kPereteParterN)}));
    const std::string simpla = c.Ruleaza("elemente");
    EXPECT_NE(simpla.find(R"("proprietati":[{"nume":"Rezistență la foc","valoare":"EI 120"})"), std::string::npos)
        << "the selection writes the properties by default";
    EXPECT_NE(simpla.find(R"("potrivite":1,"trunchiat":false,"sursa":"selectia"})"), std::string::npos) << simpla;
    EXPECT_EQ(c.Ruleaza("elemente", R"({"proprietati":false})").find("\"proprietati\""), std::string::npos);

    // A reference into the host's view, so changes made through it are seen by the next command.
    auto& vedere = c.gazda.Vederea();
    ASSERT_TRUE(c.gazda.UtilizatorulTrageMarchiza(API_MarqueeRotBox, {}));
    // The box from (1, 1) to (3, 2) is turned by 90 degrees around its first corner. The corner
    // (3, 1) is 2 m to the right of it and lands 2 m above, at (1, 3); (3, 2) goes to (0, 3) and
    // (1, 2) to (0, 1).
    vedere.marchiza_xmin = 1, vedere.marchiza_ymin = 1, vedere.marchiza_xmax = 3, vedere.marchiza_ymax = 2;
    vedere.marchiza_unghi = std::numbers::pi / 2;
    EXPECT_NE(c.Ruleaza("elemente").find(R"("marquee":{"puncte":[[1.0,1.0],[1.0,3.0],[0.0,3.0],[0.0,1.0]],)"
                                         R"("fel":"dreptunghi","atentie":"marquee rotit: colturile sint socotite )"
                                         R"(din dreptunghi si unghi, verifica-le"}})"),
              std::string::npos)
        << c.Ruleaza("elemente");
    ASSERT_TRUE(c.gazda.UtilizatorulTrageMarchiza(API_MarqueePoly, {}));
    vedere.marchiza_poligon = {{0, 0}, {4, 0}, {4, 4}};
    EXPECT_NE(c.Ruleaza("elemente").find(R"("marquee":{"puncte":[[0.0,0.0],[4.0,0.0],[4.0,4.0]],"fel":"poligon"}})"),
              std::string::npos);
    vedere.marchiza_poligon = {{0, 0}, {4, 0}};
    EXPECT_EQ(c.Ruleaza("elemente").find("marquee"), std::string::npos) << "two points make no marquee";
}

// Parameters that are not an object are ignored here instead of refused, and "placi" counts only
// when it is the boolean true, so all three replies are the same.
TEST(Rezumat, Casa) {
    Casa c;
    const std::string fara = c.Ruleaza("rezumat", "nu e json");
    EXPECT_EQ(fara, c.Ruleaza("rezumat", "[]"));
    EXPECT_EQ(fara, c.Ruleaza("rezumat", R"({"placi":1})"));
    // Types without elements are still written, with 0, and the keys keep a fixed order.
    EXPECT_NE(fara.find(R"("zone_trunchiat":false,"placi_pe_etaje":[],"numar_pe_tipuri":{"zone":11,"pereti":19,"usi":10,)"
                        R"("ferestre":14,"stalpi":1,"grinzi":1,"plansee":2,"acoperisuri":1,"scari":1,"balustrade":1,)"
                        R"("obiecte":2,"invelitori":0,"hasuri":1,"linii":1,"polilinii":1,"arce":1}})"),
              std::string::npos)
        << "the attached socket is not an object of its own";
    EXPECT_NE(fara.find(R"({"etaj":0,"guid":"568BEA68-1DDD-596F-9745-45DACD02E494","nume":"Living","numar":"001",)"
                        R"("categorie":"Spațiu de zi","arie_m2":23.94,)"),
              std::string::npos)
        << fara;
}

// Checks the totals of slab area by story and the limit of 2000 zones. The areas on story 0 add up
// to 30.012 and give 30.01. Rounding each one first would give 20.00 + 10.00 + 0.00 = 30.0, so the
// sum must be rounded only at the end.
TEST(Rezumat, PlaciPeEtajeSiZoneMulte) {
    Casa c;
    simulata::Model model = teste::ModelMic();
    for (const auto& [etaj, arie] : {std::pair{2, "10.004"}, {0, "20.004"}, {0, "10.004"}, {0, "0.004"}}) {
        // The stated area replaces what the outline would give: the square itself has only 4 m2.
        Element placa = Contur(TipElement::Placa, kPatrat2, std::string(R"({"cantitati":{"arie_bruta_m2":)") + arie + "}}");
        // The slab of story 2 is added first, but the reply must put story 0 before it.
        placa.etaj = static_cast<short>(etaj);
        model.elemente.Adauga(placa);
    }
    // One zone above the limit, and added after the slabs, so the last element of the model is a
    // zone.
    for (int i = 0; i < 2001; ++i) model.elemente.Adauga(Contur(TipElement::Zona, kPatrat2));
    c.gazda.DeschideModelul(model);
    rapidjson::Document document = teste::Json(c.Ruleaza("rezumat", R"({"placi":true})"));
    ASSERT_TRUE(document.IsObject());
    EXPECT_EQ(document["zone"].Size(), 2000u);
    EXPECT_TRUE(document["zone_trunchiat"].GetBool());
    const std::string placi = c.Ruleaza("rezumat", R"({"placi":true})");
    EXPECT_NE(placi.find(R"("placi_pe_etaje":[{"etaj":0,"arie_bruta_m2":30.01},{"etaj":2,"arie_bruta_m2":10.0}])"),
              std::string::npos);
    // A slab whose quantity is refused adds 0 but keeps its story.
    c.gazda.ImpuneCodul(api::IdOperatie::CantitatileElementului, 2001, api::kRefuzat);  // after the 2000 zones
    // The slab refused is the first one read, on story 2. Its area turns to 0.0 while story 0
    // keeps its total.
    EXPECT_NE(c.Ruleaza("rezumat", R"({"placi":true})").find(R"("placi_pe_etaje":[{"etaj":0,"arie_bruta_m2":30.01},)"
                                                          R"({"etaj":2,"arie_bruta_m2":0.0}])"),
              std::string::npos)
        << c.Ruleaza("rezumat", R"({"placi":true})");
    // Removes the last zone and leaves exactly 2000, which fill the list without cutting it.
    model.elemente.Sterge(model.elemente.Toate().back().guid);
    c.gazda.DeschideModelul(model);
    document = teste::Json(c.Ruleaza("rezumat"));
    EXPECT_FALSE(document["zone_trunchiat"].GetBool()) << "exactly 2000";
}

// Every read the commands make, refused at its first, second and third call: the reply is still whole JSON and
// the fixture finds every host block released.
TEST(Elemente, RefuzuriFaraBlocuriPierdute) {
    using enum api::IdOperatie;
    // The host operations to refuse, one at a time. A read newly used by these commands belongs in
    // this list, or its failure path is not tried here.
    const api::IdOperatie citiri[] = {
        CitesteElementul, CitesteMemo,         MarimeaBlocului,          CutiaElementului,
        IdElementului,    ZoneleDeschiderii,   MarchizaSelectiei,        CantitatileElementului,
        CitesteAtributul,     DefinitiileCompozitului, ClasificarileElementului, ElementulClasificarii,
        SistemulClasificarii, DefinitiileProprietatilor, ValorileProprietatilor, ValoareaCaText,
        CitesteObiectulBibliotecii, AntetElement,      ListaElementelor,         CitesteSelectia,
        CantitatileListei,
    };
    // "elemente" is run twice because it takes two paths: once by type filter with door details
    // and properties, and once from the selection.
    const char* comenzi[][2] = {
        {"elemente", R"({"doar_selectia":false,"tipuri":["pereti","usi","stalpi","grinzi","scari","zone","obiecte","hasuri"],"tamplarie":true,"proprietati":true})"},
        {"elemente", "{}"},
        {"rezumat", R"({"placi":true})"},
        {"materiale", "{}"},
        {"suprafete", "{}"},
        {"contururi", "{}"},
        {"cote", "{}"},
    };
    for (const api::IdOperatie operatie : citiri) {
        for (int al_catelea = 1; al_catelea <= 3; ++al_catelea) {
            Casa c;
            // Without a selection the second "elemente" row would have nothing to read.
            ASSERT_TRUE(c.gazda.UtilizatorulSelecteaza({teste::Neig(casa::kPereteParterN), teste::Neig(casa::kUsaParter)}));
            for (const auto& [comanda, parametri] : comenzi) {
                // The count starts again when the refusal is forced, so it is set anew for each
                // command; otherwise the calls of an earlier command would use it up.
                c.gazda.ImpuneCodul(operatie, al_catelea, api::kRefuzat);
                const rapidjson::Document document = teste::Json(c.Ruleaza(comanda, parametri));
                EXPECT_TRUE(document.IsObject()) << api::kOperatii[static_cast<std::size_t>(operatie)].nume;
                // Checked after each command, so a lost block is reported with the operation that
                // caused it. The table of operations is indexed by the enum's value and has to
                // keep its order.
                EXPECT_EQ(c.gazda.BlocuriNeeliberate(), 0u) << api::kOperatii[static_cast<std::size_t>(operatie)].nume;
            }
        }
    }
}

}  // namespace

namespace {

// The limit is in bytes and does not include the ellipsis: 199 letters and the mark take 202
// bytes. A text of exactly 200 bytes is unchanged. When not even the first letter fits, as with ă
// and a limit of 1, only the ellipsis is left. A zone without a number is labelled by its name
// alone, and a null GUID gives an empty label.
TEST(Cititori, ScurteazaTextulSiEtichetaZonei) {
    const std::string text_200(200, 'a');
    EXPECT_EQ(citire::ScurteazaTextul(text_200, 200), text_200);
    EXPECT_EQ(citire::ScurteazaTextul(std::string(199, 'a') + "ă", 200), std::string(199, 'a') + "…");
    EXPECT_EQ(citire::ScurteazaTextul("ăă", 1), "…");
    Casa c;
    simulata::Model model = teste::ModelMic();
    Element zona = ElementNou(TipElement::Zona);
    zona.nume = GS::UniString(u"Hol");
    model.elemente.Adauga(zona);
    c.gazda.DeschideModelul(model);
    EXPECT_EQ(citire::EtichetaZonei(zona.guid), "Hol");
    EXPECT_EQ(citire::EtichetaZonei(API_Guid()), "");
}

}  // namespace
