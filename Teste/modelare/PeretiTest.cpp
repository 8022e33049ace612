// Walls along points through the change command: the checks and sentences of the describe step, the walls in
// the saved project with their body on the announced side, their structure, and host refusals wall by wall.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Api/ApelPasi.hpp"
#include "Api/Atribute.hpp"
#include "Comun/Gazda/Casa.hpp"
#include "Modifica.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "Simulata/Elemente/GeometrieElement.hpp"
#include "modelare/noi/Pereti.hpp"
#include "setari/atribute/NumeCreate.hpp"

namespace {

using teste::Cerere;

// The model as the project file keeps it: written and read back.
simulata::Model Salvat(const simulata::Model& model) {
    // Going through the text means the tests check what survives saving, not just what the host
    // holds in memory. A failure to write or read fails the calling test.
    std::string text, eroare;
    EXPECT_TRUE(simulata::ScrieProiectul(model, text, eroare)) << eroare;
    simulata::Model citit;
    EXPECT_TRUE(simulata::CitesteProiectul(text, citit, eroare)) << eroare;
    return citit;
}

std::vector<const simulata::Element*> Noii(const simulata::Model& model, const rapidjson::Value& schimbare) {
    // Gives one entry for each guid in `noi`, in the reply's order, and null for a guid the model
    // does not have, so callers check before they dereference. The pointers lead into `model`,
    // which must outlive them. A change without `noi` gives an empty list.
    std::vector<const simulata::Element*> pereti;
    if (!schimbare.HasMember("noi")) return pereti;
    for (const auto& text : schimbare["noi"].GetArray()) {
        API_Guid guid;
        guid.DinText(text.GetString());
        pereti.push_back(model.elemente.Gaseste(guid));
    }
    return pereti;
}

TEST(ModificaPereti, ParametriiGresitiOpresCererea) {
    teste::CasaDeModificat casa;
    const simulata::Model inainte = casa.gazda.Modelul();
    // Neither shape says `inchis`: the four points count as a closed contour and the two as a
    // polyline, which decides the alignment words each accepts.
    const std::string patrat = R"("puncte":[[20,0],[29,0],[29,9],[20,9]])";
    const std::string linie = R"("puncte":[[20,0],[25,0]])";
    const std::string in_metri = "`grosime` e în metri";
    // Every case has a single fault, most of them just past a limit: points 0.005 m apart, a
    // thickness of 3.01 where 3 passes, a height of 50.5 where 50 passes. The alignment words are
    // matched exactly, so "Interior" is refused. A composite and a material that are each named
    // are refused together, before either is used.
    const std::pair<std::string, std::string> cazuri[] = {
        {R"("puncte":[[20,0]])", "`puncte` cere cel puțin 2 puncte"},
        {linie + R"(,"inchis":true)", "un contur închis cere cel puțin 3 puncte"},
        // The last point repeats the first: the closing side, the fourth, has no length.
        {R"("puncte":[[20,0],[25,0],[25,5],[20,0]])", "două puncte consecutive sunt prea aproape (latura 4)"},
        {R"("puncte":[[20,0],[20.005,0],[25,5]],"inchis":false)", "două puncte consecutive sunt prea aproape (latura 1)"},
        {patrat + R"(,"aliniere":"stanga")",
         "la contur închis, `aliniere` e interior (linia e fața interioară), exterior sau ax"},
        {patrat + R"(,"aliniere":"Interior")",
         "la contur închis, `aliniere` e interior (linia e fața interioară), exterior sau ax"},
        {linie + R"(,"aliniere":"interior")",
         "la polilinie, `aliniere` e ax, stanga sau dreapta (față de sensul desenului)"},
        {linie + R"(,"grosime":3.01)", in_metri},
        {linie + R"(,"grosime":0)", in_metri},
        {linie + R"(,"grosime":"0.3")", in_metri},
        {linie + R"(,"inaltime":50.5)", "`inaltime` e în metri"},
        {linie + R"(,"compozit":"Perete exterior 30","material":"Beton armat")",
         "dai `compozit` SAU `material`, nu amândouă"},
        {linie + R"(,"compozit":"Perete de lut")", "nu există compozitul „Perete de lut”"},
        {linie + R"(,"material":"Planșeu 20")", "nu există materialul „Planșeu 20”"},
        // A story index is checked in 32 bits: 65536 is no story 0.
        {linie + R"(,"etaj":65536)", "etajul 65536 nu există în model"},
    };
    for (const auto& [cheile, eroare] : cazuri)
        EXPECT_EQ(casa.Modifica(Cerere(R"({"tip":"pereti",)" + cheile + "}")),
                  "eroare: operatia 1: " + eroare + "; nu s-a modificat nimic")
            << cheile;
    // The snapshot covers the whole model, so the refused cases together must have left no trace
    // in it.
    EXPECT_EQ(casa.gazda.Modelul(), inainte);
    EXPECT_TRUE(casa.gazda.Alertele().empty()) << "refused before consent";
}

// The sentences of a batch, and the walls each operation made.
TEST(ModificaPereti, DescriereaSiPeretii) {
    teste::CasaDeModificat casa;
    casa.Raspunde(true);
    // Without `inchis`, two points make a polyline and three make a closed contour, so the second
    // and third operations differ only by an explicit false. The last one gives "da", which is no
    // boolean, and still runs as a polyline. The fifth uses the greatest thickness and height
    // accepted, 3 and 50.
    const rapidjson::Document r = casa.ModificaJson(Cerere(
        R"({"tip":"pereti","puncte":[[20,0],[25,0]]},)"
        R"({"tip":"pereti","puncte":[[20,0],[23,0],[23,4]]},)"
        R"({"tip":"pereti","puncte":[[20,0],[23,0],[23,4]],"inchis":false},)"
        R"({"tip":"pereti","puncte":[[20,0],[29,0],[29,9],[20,9]],"grosime":0.3,"inaltime":2.8},)"
        R"({"tip":"pereti","puncte":[[20,0],[25,0]],"aliniere":"dreapta","grosime":3,"inaltime":50,"etaj":1},)"
        R"({"tip":"pereti","puncte":[[20,0],[25,0],[25,5]],"aliniere":"exterior","compozit":"perete EXTERIOR 30"},)"
        R"({"tip":"pereti","puncte":[[20,0],[25,0]],"aliniere":"stanga","inchis":"da","material":"Beton armat"})"));
    ASSERT_EQ(r["erori"].Size(), 0u);
    EXPECT_EQ(r["facute"].GetInt(), 7);
    // The lengths follow from the points. The closed triangle is 3 + 4 + 5 = 12 m and the same
    // points left open give 3 + 4 = 7 m; the other triangle is 5 + 5 + 7.07 = 17.07 m. The
    // composite is named as the request spelled it. The number beside each sentence is the count
    // of walls expected in `noi`.
    const std::pair<const char*, std::size_t> asteptat[] = {
        {"1 pereți pe polilinie, etajul 0, 5,00 m, pe ax", 1},
        {"3 pereți pe contur închis, etajul 0, 12,00 m, linia = fața interioară", 3},
        {"2 pereți pe polilinie, etajul 0, 7,00 m, pe ax", 2},
        {"4 pereți pe contur închis, etajul 0, 36,00 m, linia = fața interioară, grosime 0,30 m, înălțime 2,80 m", 4},
        {"1 pereți pe polilinie, etajul 1, 5,00 m, corpul la dreapta liniei, grosime 3,00 m, înălțime 50,00 m", 1},
        {"3 pereți pe contur închis, etajul 0, 17,07 m, linia = fața exterioară, compozit „perete EXTERIOR 30”", 3},
        {"1 pereți pe polilinie, etajul 0, 5,00 m, corpul la stânga liniei, material „Beton armat”", 1},
    };
    const simulata::Model model = Salvat(casa.gazda.Modelul());
    const auto& s = r["schimbari"];
    // The changes come in the order of the operations, so index i pairs each reply with its
    // expectation. The null check here is what lets the lines after the loop dereference the walls
    // directly.
    for (rapidjson::SizeType i = 0; i < 7; ++i) {
        EXPECT_STREQ(s[i]["descriere"].GetString(), asteptat[i].first);
        const auto pereti = Noii(model, s[i]);
        ASSERT_EQ(pereti.size(), asteptat[i].second) << i;
        for (const simulata::Element* perete : pereti) ASSERT_NE(perete, nullptr) << i;
        // A change that makes several walls still carries one `guid`, that of its first wall.
        EXPECT_EQ(s[i]["guid"], s[i]["noi"][0]);
    }
    // The closed triangle: wall k from point k to the next, the last one back to the first.
    const auto triunghi = Noii(model, s[1]);
    // The third wall closes the contour, from (23, 4) back to (20, 0); the order of `noi` is the
    // order of the sides.
    EXPECT_EQ(triunghi[2]->inceput, (simulata::Punct{23, 4}));
    EXPECT_EQ(triunghi[2]->capat, (simulata::Punct{20, 0}));
    // Thickness and height given: a basic structure of the tool's material, no link to the story above.
    const simulata::Element& patrat = *Noii(model, s[3])[0];
    // The thickness is asked for while the tool has a composite, so the wall must change its
    // structure for 0.3 to hold. The warning checked below tells the user of that change.
    EXPECT_EQ(patrat.grosime, 0.3);
    EXPECT_EQ(patrat.inaltime, 2.8);
    EXPECT_EQ(patrat.legatura_sus, 0);
    EXPECT_EQ(patrat.structura, simulata::Structura::Material);
    EXPECT_EQ(patrat.material, 2);
    EXPECT_STREQ(s[3]["atentie"].GetString(),
                 "pereții au structură simplă (materialul uneltei), ca să aibă grosimea cerută");
    EXPECT_EQ(Noii(model, s[4])[0]->etaj, 1);
    // A composite or a material asked for by name; no thickness asked, no warning.
    const simulata::Element& compozit = *Noii(model, s[5])[0];
    EXPECT_EQ(compozit.structura, simulata::Structura::Compozit);
    EXPECT_EQ(compozit.compozit, 1);
    EXPECT_FALSE(s[5].HasMember("atentie"));
    const simulata::Element& material = *Noii(model, s[6])[0];
    EXPECT_EQ(material.structura, simulata::Structura::Material);
    EXPECT_EQ(material.material, 1);
    // The tool's defaults otherwise: its composite and its height.
    const simulata::Element& implicit = *Noii(model, s[0])[0];
    EXPECT_EQ(implicit.structura, simulata::Structura::Compozit);
    EXPECT_EQ(implicit.inaltime, 2.8);
}

// How far left of the line from `inceput` towards `capat` a point lies.
double LaStangaLiniei(const simulata::Punct& inceput, const simulata::Punct& capat, double x, double y) {
    // The cross product of the line's direction with the vector to the point, divided by the
    // line's length, gives a signed distance. For the line (20,0) to (25,0) and the point (22,1)
    // it is (5 * 1 - 0 * 2) / 5 = 1, so left is positive and right negative. A line of no length
    // would divide by zero.
    const double dx = capat.x - inceput.x, dy = capat.y - inceput.y;
    return (dx * (y - inceput.y) - dy * (x - inceput.x)) / std::hypot(dx, dy);
}

// Where the body lies, for each alignment and both turning senses of the points, with the Wall tool flipped or
// not: the announced side, in the stand-in's body and in the faces and box that "elemente" reads.
TEST(ModificaPereti, AliniereaPuneCorpulPeParteaAnuntata) {
    // The same square in both turning senses: counter-clockwise its inside lies left of each side,
    // clockwise it lies right. The two open lines turn left and right, to show that the turn does
    // not change what `stanga` and `dreapta` mean.
    const std::string trigonometric = R"([[20,0],[29,0],[29,9],[20,9]])";
    const std::string orar = R"([[20,0],[20,9],[29,9],[29,0]])";
    const std::string spre_stanga = R"([[20,0],[25,0],[25,5]])", spre_dreapta = R"([[20,0],[25,0],[25,-5]])";
    // Parte is the side of the body as seen along each wall from its start to its end. Contur says
    // where the body's middle lies relative to the closed contour, with Oricum where that is not
    // checked.
    enum Parte { Stanga, Dreapta, Centrat };
    enum Contur { Oricum, Afara, Inauntru };
    struct Caz {
        std::string puncte, aliniere;
        int linie_referinta;
        Parte parte;
        Contur contur;
    };
    const Caz cazuri[] = {
        {trigonometric, "interior", 0, Dreapta, Afara},  {orar, "interior", 2, Stanga, Afara},
        {trigonometric, "exterior", 2, Stanga, Inauntru}, {orar, "exterior", 0, Dreapta, Inauntru},
        {trigonometric, "ax", 1, Centrat, Oricum},         {orar, "ax", 1, Centrat, Oricum},
        {spre_stanga, "ax", 1, Centrat, Oricum},           {spre_dreapta, "ax", 1, Centrat, Oricum},
        {spre_stanga, "stanga", 2, Stanga, Oricum},        {spre_dreapta, "stanga", 2, Stanga, Oricum},
        {spre_stanga, "dreapta", 0, Dreapta, Oricum},      {spre_dreapta, "dreapta", 0, Dreapta, Oricum},
        // Points on one line have no area: taken as clockwise, so the body lies left, outwards.
        {R"([[20,0],[22,0],[25,0]])", "interior", 2, Stanga, Oricum},
    };
    // Each case runs twice, with the tool's default wall flipped and not flipped, and must give
    // the same result: the walls made may not inherit the flip.
    for (const bool unealta_intoarsa : {false, true})
        for (const Caz& caz : cazuri) {
            const std::string numele = caz.puncte + " " + caz.aliniere + (unealta_intoarsa ? " flip" : "");
            teste::CasaDeModificat casa;
            // The default wall is changed in a copy of the model, which is then opened as the
            // project, so the command meets the flip as a setting of the tool.
            simulata::Model cu_unealta = casa.gazda.Modelul();
            for (simulata::Element& implicit : cu_unealta.implicite)
                if (implicit.tip == simulata::TipElement::Perete)
                    implicit.tipizate.Ale<simulata::CampuriPerete>().flip_pune(unealta_intoarsa);
            casa.gazda.DeschideModelul(std::move(cu_unealta));
            casa.Raspunde(true);
            // The squares and the `interior` case are sent as closed, because `interior` is
            // refused on a polyline. The other lines have three points and would count as closed
            // by default, so `inchis` is always written out.
            const bool inchis = caz.puncte == trigonometric || caz.puncte == orar || caz.aliniere == "interior";
            const rapidjson::Document r =
                casa.ModificaJson(Cerere(R"({"tip":"pereti","puncte":)" + caz.puncte + R"(,"aliniere":")" +
                                         caz.aliniere + R"(","inchis":)" + (inchis ? "true" : "false") + "}"));
            ASSERT_EQ(r["facute"].GetInt(), 1) << numele;
            const simulata::Model model = Salvat(casa.gazda.Modelul());
            rapidjson::Document d;
            d.Parse(caz.puncte.c_str());
            std::vector<simulata::Punct> contur;
            for (const auto& p : d.GetArray()) contur.push_back({p[0].GetDouble(), p[1].GetDouble()});
            const auto pereti = Noii(model, r["schimbari"][0]);
            // A closed contour has as many walls as points and an open line one fewer: four for
            // the squares, two for the turned lines. The points on one line are closed too, so
            // their third wall runs back over the first two.
            ASSERT_EQ(pereti.size(), inchis ? contur.size() : contur.size() - 1) << numele;
            for (const simulata::Element* perete : pereti) {
                ASSERT_NE(perete, nullptr);
                const auto& campuri = perete->tipizate.Ale<simulata::CampuriPerete>();
                EXPECT_EQ(campuri.linie_referinta_citit(), caz.linie_referinta) << numele;
                // The side must come from the reference line alone. An offset or a flip could also
                // move the body, so both are required to be neutral.
                EXPECT_EQ(campuri.offset_citit(), 0.0) << numele;
                EXPECT_FALSE(campuri.flip_citit()) << numele;
                // The stand-in's body: its middle, on the announced side.
                const std::vector<simulata::Punct> corp = simulata::ConturulPeretelui(*perete);
                ASSERT_EQ(corp.size(), 4u);
                // Corners 0 and 2 are taken as opposite, so halfway between them is the middle of
                // the body, clear of its faces. That keeps the sign test and the contour test away
                // from points lying exactly on a line.
                const simulata::Punct mijloc{(corp[0].x + corp[2].x) / 2, (corp[0].y + corp[2].y) / 2};
                const double la_stanga = LaStangaLiniei(perete->inceput, perete->capat, mijloc.x, mijloc.y);
                switch (caz.parte) {
                    case Centrat: EXPECT_NEAR(la_stanga, 0.0, 1e-9) << numele; break;
                    case Stanga: EXPECT_GT(la_stanga, 0.0) << numele; break;
                    case Dreapta: EXPECT_LT(la_stanga, 0.0) << numele; break;
                }
                // A second check, independent of direction: left and right depend on how the
                // points turn, while inside and outside are what the alignment words promise.
                if (caz.contur != Oricum) {
                    EXPECT_EQ(simulata::InContur(mijloc, contur), caz.contur == Inauntru) << numele;
                }
                // The faces read from the record: one on each side of the body, inside its box.
                const rapidjson::Document citit = teste::Json(
                    casa.Ruleaza("elemente", R"({"guiduri":[")" + perete->guid.InText() + R"("]})"));
                ASSERT_TRUE(citit.IsObject()) << numele;
                const rapidjson::Value& e = citit["elemente"][0];
                ASSERT_TRUE(e.HasMember("fete_m") && e.HasMember("cutie_m")) << numele;
                const double grosime = e["grosime_m"].GetDouble();
                // The signed distance of the rightmost face from the line; the other face lies one
                // thickness further left. For a thickness of 0.3, a body on the left has faces at
                // 0 and 0.3, one on the right at -0.3 and 0, and a centred one at -0.15 and 0.15.
                const double de_la = caz.parte == Stanga ? 0.0 : caz.parte == Dreapta ? -grosime : -grosime / 2;
                std::vector<double> fete;
                for (const auto& fata : e["fete_m"].GetArray()) {
                    for (const auto& punct : fata.GetArray()) {
                        const double x = punct[0].GetDouble(), y = punct[1].GetDouble();
                        EXPECT_GE(x, e["cutie_m"]["x"][0].GetDouble() - 1e-3) << numele;
                        EXPECT_LE(x, e["cutie_m"]["x"][1].GetDouble() + 1e-3) << numele;
                        EXPECT_GE(y, e["cutie_m"]["y"][0].GetDouble() - 1e-3) << numele;
                        EXPECT_LE(y, e["cutie_m"]["y"][1].GetDouble() + 1e-3) << numele;
                    }
                    // One point is enough to place a face, as the faces of a straight wall run
                    // parallel to its line.
                    fete.push_back(LaStangaLiniei(perete->inceput, perete->capat, fata[0][0].GetDouble(),
                                                  fata[0][1].GetDouble()));
                }
                ASSERT_EQ(fete.size(), 2u) << numele;
                // The smaller and the larger distance are compared, so the order in which the
                // reply lists the two faces does not matter.
                EXPECT_NEAR(std::min(fete[0], fete[1]), de_la, 2e-3) << numele;
                EXPECT_NEAR(std::max(fete[0], fete[1]), de_la + grosime, 2e-3) << numele;
            }
        }
}

// The host refuses a call of the run: the tool's defaults, one wall (the others made, counted with the last
// code, after the structure warning), every wall (the operation fails with the refusal's text).
TEST(ModificaPereti, RefuzurileGazdei) {
    const std::string patrat = R"({"tip":"pereti","puncte":[[20,0],[29,0],[29,9],[20,9]],"grosime":0.25})";
    const std::string linie = R"({"tip":"pereti","puncte":[[20,0],[25,0]]})";
    // `al_catelea` picks which call of the kind `apel` gets the code, counted from 1. `pereti` is
    // how many walls must remain afterwards; 0 means that the whole operation fails and `eroare`
    // holds its text.
    struct Caz {
        std::string operatie;
        api::IdOperatie apel;
        int al_catelea;
        GSErrCode cod;
        int pereti;
        std::string eroare, atentie;
    };
    const std::string refuzat = std::to_string(api::kRefuzat);
    // Refusing the second of four walls leaves 3, so the run goes on after a refusal; refusing the
    // first of two leaves 1. A single wall refused leaves none, and the refusal becomes the error
    // of the operation, with a text of its own for a bad polygon.
    const Caz cazuri[] = {
        {linie, api::IdOperatie::ElementImplicit, 1, api::kRefuzat, 0,
         "operatia 1: setările implicite ale peretelui nu se pot citi (" + refuzat + ")", ""},
        {patrat, api::IdOperatie::CreeazaElementul, 2, api::kRefuzat, 3, "",
         "pereții au structură simplă (materialul uneltei), ca să aibă grosimea cerută; 1 pereți refuzați (cod " +
             refuzat + ")"},
        {R"({"tip":"pereti","puncte":[[20,0],[25,0],[25,5]],"inchis":false})", api::IdOperatie::CreeazaElementul, 1,
         api::kRefuzat, 1, "", "1 pereți refuzați (cod " + refuzat + ")"},
        {linie, api::IdOperatie::CreeazaElementul, 1, api::kPoligonGresit, 0,
         "operatia 1: Archicad a refuzat conturul: laturi care se intersectează sau se suprapun cu un contur existent "
         "(cod " + std::to_string(api::kPoligonGresit) + ")",
         ""},
    };
    for (const Caz& caz : cazuri) {
        teste::CasaDeModificat casa;
        const std::size_t inainte = casa.gazda.Modelul().elemente.Toate().size();
        casa.Raspunde(true);
        casa.gazda.ImpuneCodul(caz.apel, caz.al_catelea, caz.cod);
        const rapidjson::Document r = casa.ModificaJson(Cerere(caz.operatie));
        // Counted against the project as it was before the request, so walls that were made but
        // not reported would be noticed too.
        EXPECT_EQ(casa.gazda.Modelul().elemente.Toate().size(), inainte + caz.pereti) << caz.operatie;
        // An operation counts as done once at least one of its walls exists; the refused ones then
        // appear only in the warning.
        EXPECT_EQ(r["facute"].GetInt(), caz.pereti > 0 ? 1 : 0);
        if (caz.eroare.empty()) {
            EXPECT_EQ(r["erori"].Size(), 0u);
        } else {
            ASSERT_EQ(r["erori"].Size(), 1u);
            EXPECT_EQ(r["erori"][0].GetString(), caz.eroare);
        }
        // A failed operation still has its entry in `schimbari`, so it is checked as well: it must
        // carry neither a warning nor new walls.
        const auto& s = r["schimbari"][0];
        EXPECT_EQ(s.HasMember("atentie") ? s["atentie"].GetString() : std::string(), caz.atentie) << caz.operatie;
        EXPECT_EQ(s.HasMember("noi") ? s["noi"].Size() : 0u, static_cast<unsigned>(caz.pereti));
    }
}

// A composite that an earlier operation of the same request creates is accepted before it exists; the run
// then passes over the name it still cannot find.
TEST(ModificaPereti, CompozitulCreatMaiDevreme) {
    // Describing and running are called directly here, without the command around them, so the
    // name can be noted between two descriptions of the same operation.
    teste::Casa g;
    const rapidjson::Document operatie =
        teste::Json(R"({"tip":"pereti","puncte":[[20,0],[25,0]],"compozit":"Perete nou 40"})");
    modelare::Schimbare schimbare;
    EXPECT_EQ(modelare::DescriePereti(operatie, schimbare), "nu există compozitul „Perete nou 40”");
    // Noting the name is enough for the description to pass, though no such composite has been
    // made. The different capitals show that the comparison ignores case.
    setari::NoteazaNumeCreat(API_CompWallID, "perete NOU 40");
    EXPECT_EQ(modelare::DescriePereti(operatie, schimbare), "");
    struct Rulare {
        const rapidjson::Value* operatie;
        modelare::Schimbare* schimbare;
        // The text starts as "?", so the later check for an empty error also proves that the
        // step's function ran and wrote its result.
        std::string eroare;
    } rulare{&operatie, &schimbare, "?"};
    const GS::UniString nume(u"Pereti");
    // Walls are made inside an undoable step. Its function is passed as a plain pointer, so the
    // lambda captures nothing and reaches the operation, the change and the error through `date`.
    ASSERT_EQ(api::RuleazaPasAnulabil(&nume, [](void* date) -> GSErrCode {
        auto* r = static_cast<Rulare*>(date);
        r->eroare = modelare::ExecutaPereti(*r->operatie, *r->schimbare);
        return NoError;
    }, &rulare), NoError);
    EXPECT_EQ(rulare.eroare, "");
    // The noted names are not held by this test's own objects, so they are cleared here, before
    // the assertions below can end the test early and leave the name for later tests.
    setari::UitaNumeleCreate();
    ASSERT_EQ(schimbare.noi.size(), 1u);
    const simulata::Element* perete = g.gazda.Modelul().elemente.Gaseste(schimbare.noi[0]);
    ASSERT_NE(perete, nullptr);
    EXPECT_EQ(perete->structura, simulata::Structura::Compozit);  // the tool's
}

}  // namespace
