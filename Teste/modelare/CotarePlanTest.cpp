// A story plan dimensioned by itself: the sample house's ground floor, dimensioned once and found dimensioned the
// second time; small stories that show each rule (the façade chains by kind and side, the walls left out, the
// rooms taken or not, the interior chains through walls and along walls with openings, their order); the keys
// refused before anything changes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Modifica.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "Simulata/GuidNou.hpp"

namespace {

using simulata::Element;
using simulata::Punct;
using teste::Cerere;

std::string RefuzulCotarii(const std::string& eroare) { return "eroare: operatia 1: " + eroare + "; nu s-a modificat nimic"; }

Element PereteAx(double x1, double y1, double x2, double y2) {
    Element perete;
    perete.tip = simulata::TipElement::Perete;
    perete.guid = simulata::GuidNou();
    perete.inceput = {x1, y1}, perete.capat = {x2, y2};
    perete.grosime = 0.2, perete.inaltime = 3.0;
    perete.tipizate.Ale<simulata::CampuriPerete>().linie_referinta_pune(1);  // on its axis
    return perete;
}

Element ZonaDreptunghi(const char* nume, double x0, double y0, double x1, double y1) {
    Element zona;
    zona.tip = simulata::TipElement::Zona;
    zona.guid = simulata::GuidNou();
    zona.nume = GS::UniString::DinUtf8(nume);
    zona.inaltime = 3.0;
    zona.contur = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    return zona;
}

// A rectangle 10,2 × 6,2 m outside, of walls 0,2 thick on their axes: the south and north walls from corner to
// corner, the west and east ones between their inner faces.
std::vector<Element> Dreptunghi() {
    return {PereteAx(-0.1, 0, 10.1, 0), PereteAx(10.1, 6, -0.1, 6), PereteAx(0, 0.1, 0, 5.9), PereteAx(10, 0.1, 10, 5.9)};
}

// The house with its elements on the plan replaced by these.
void PuneEtajul(teste::CasaDeModificat& casa, const std::vector<Element>& elemente) {
    simulata::Model model = simulata::ProiectNou();
    for (const Element& e : elemente) model.elemente.Adauga(e);
    casa.gazda.DeschideModelul(std::move(model));
}

rapidjson::Document Coteaza(teste::CasaDeModificat& casa, const std::string& chei = "") {
    casa.Raspunde(true);
    rapidjson::Document r = casa.ModificaJson(Cerere(R"({"tip":"cotare_plan","etaj":0)" + chei + "}"));
    EXPECT_EQ(r["erori"].Size(), 0u);
    return r;
}

std::string Descrierea(const rapidjson::Document& r) { return r["schimbari"][0]["descriere"].GetString(); }
std::string Atentia(const rapidjson::Document& r) {
    const auto& s = r["schimbari"][0];
    return s.HasMember("atentie") ? s["atentie"].GetString() : "";
}

// The points of the new dimension i of the operation (positions on its line).
std::vector<Punct> PuncteleNoi(const teste::CasaDeModificat& casa, const rapidjson::Document& r, unsigned i) {
    const Element* e = teste::Elementul(casa, r["schimbari"][0]["noi"][i]);
    std::vector<Punct> puncte;
    if (e == nullptr) return puncte;
    for (const auto& p : e->tipizate.Ale<simulata::CampuriCota>().puncte_citit()) puncte.push_back(p.punct_citit());
    return puncte;
}

TEST(CotarePlan, CasaSeCoteazaOdata) {
    teste::CasaDeModificat casa;
    const std::string inainte = teste::ModelulSalvat(casa.gazda.Modelul());
    const rapidjson::Document prima = Coteaza(casa);
    EXPECT_EQ(Descrierea(prima),
              "Cotarea etajului 0: 12 lanțuri exterioare, cotele a 5 încăperi, cotele de nivel ale pardoselilor (5) "
              "(cote statice)");
    EXPECT_EQ(Atentia(prima), "");
    // 12 + 10 chains and 5 marks planned; the hall's chain along y measures what the bathroom's does, 2,8 m away,
    // so it is drawn once. The second time it is found drawn with the rest.
    EXPECT_EQ(prima["schimbari"][0]["noi"].Size(), 26u);
    // The first chain: the south façade's openings, 1 m out, from corner to corner.
    const std::vector<Punct> goluri = PuncteleNoi(casa, prima, 0);
    const std::vector<double> xs = {0, 1.8, 4.2, 7.4, 8.6, 10};
    ASSERT_EQ(goluri.size(), xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i) {
        EXPECT_NEAR(goluri[i].x, xs[i], 1e-9);
        EXPECT_NEAR(goluri[i].y, -1.0, 1e-9);
    }
    const rapidjson::Document a_doua = Coteaza(casa);
    EXPECT_EQ(Descrierea(a_doua), "Etajul 0: nimic nou de cotat");
    EXPECT_EQ(Atentia(a_doua), "27 cote existau deja pe etaj (aceleași puncte): nu s-au pus din nou");
    // Nothing new changed nothing: no step in the Undo list for it, so one Undo gives the house back.
    EXPECT_FALSE(a_doua["modificat"].GetBool());
    ASSERT_TRUE(casa.gazda.Anuleaza());
    EXPECT_EQ(teste::ModelulSalvat(casa.gazda.Modelul()), inainte);
    EXPECT_FALSE(casa.gazda.Anuleaza());
}

// The level marks come after the 21 chains: one the host refuses is counted in the warning, as the chains are.
TEST(CotarePlan, CotaDeNivelRefuzataESpusa) {
    teste::CasaDeModificat casa;
    casa.gazda.ImpuneCodul(api::IdOperatie::CreeazaElementul, 22, api::kRefuzat);
    const rapidjson::Document r = Coteaza(casa);
    EXPECT_EQ(r["schimbari"][0]["noi"].Size(), 25u);
    EXPECT_EQ(Atentia(r), "cote de nivel refuzate: 1 din 5 (" + modelare::ExplicaRefuzul(api::kRefuzat) + ")");
}

TEST(CotarePlan, CheiGresiteOpresCererea) {
    teste::CasaDeModificat casa;
    const simulata::Model inainte = casa.gazda.Modelul();
    const std::string lanturi = R"(`lanturi` = ["goluri", "pereti", "gabarit"])";
    const std::string laturi = R"(`laturi` = ["sud", "nord", "vest", "est"] (sudul = y mic))";
    const std::pair<std::string, std::string> cazuri[] = {
        {R"("etaj":65536)", "etajul 65536 nu există în model"},
        {R"("lanturi":["goluri","x"])", lanturi},
        {R"("lanturi":[1])", lanturi},
        {R"("laturi":["Sud"])", laturi},
        {R"("distanta":0.1)", "`distanta` (m de la fațadă la primul lanț) e între 0,2 și 10"},
        {R"("distanta":"1")", "`distanta` (m de la fațadă la primul lanț) e între 0,2 și 10"},
        {R"("pas":5.01)", "`pas` (m între lanțuri) e între 0,2 și 5"},
    };
    for (const auto& [chei, eroare] : cazuri)
        EXPECT_EQ(casa.Modifica(Cerere(R"({"tip":"cotare_plan",)" + chei + "}")), RefuzulCotarii(eroare)) << chei;
    EXPECT_EQ(casa.gazda.Modelul(), inainte);
}

// A rectangle without openings: on each side the openings chain and the overall chain measure the same, so the
// overall one is left out; with no room, one level mark inset from the south-west corner.
TEST(CotarePlan, DreptunghiFaraGoluri) {
    teste::CasaDeModificat casa;
    PuneEtajul(casa, Dreptunghi());
    const rapidjson::Document r = Coteaza(casa);
    EXPECT_EQ(Descrierea(r), "Cotarea etajului 0: 8 lanțuri exterioare, o cotă de nivel (cote statice)");
    ASSERT_EQ(r["schimbari"][0]["noi"].Size(), 9u);
    const Element& nivel = *teste::Elementul(casa, r["schimbari"][0]["noi"][8]);
    EXPECT_EQ(nivel.tip, simulata::TipElement::CotaNivel);
    EXPECT_NEAR(nivel.pozitie.x, -0.1 + 1.0, 1e-9);
    EXPECT_NEAR(nivel.pozitie.y, -0.1 + 1.0, 1e-9);
    // The west side's openings chain widened over the corner walls: corner to corner.
    const std::vector<Punct> vest = PuncteleNoi(casa, r, 4);
    ASSERT_EQ(vest.size(), 2u);
    EXPECT_NEAR(vest[0].y, -0.1, 1e-9);
    EXPECT_NEAR(vest[1].y, 6.1, 1e-9);
    EXPECT_NEAR(vest[0].x, -1.1, 1e-9);
    // The walls chain 0,8 m beyond it.
    EXPECT_NEAR(PuncteleNoi(casa, r, 5)[0].x, -1.9, 1e-9);
}

// Which façade chains are drawn, and how far out: the first kind drawn 1 m out, the next `pas` further.
TEST(CotarePlan, LanturileSiLaturile) {
    struct Caz {
        const char* chei;
        std::size_t lanturi;
        double y_primul, y_al_doilea;  // of the south side's first two chains (0: none)
    };
    const Caz cazuri[] = {
        {R"(,"lanturi":["gabarit"])", 4, -1.1, 0},
        {R"(,"lanturi":["pereti","gabarit"])", 8, -1.1, -1.9},
        {R"(,"lanturi":["pereti","gabarit"],"distanta":2,"laturi":["sud"])", 2, -2.1, -2.9},
        {R"(,"lanturi":["pereti","gabarit"],"pas":5,"laturi":["sud"])", 2, -1.1, -6.1},
    };
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.chei);
        teste::CasaDeModificat casa;
        PuneEtajul(casa, Dreptunghi());
        const rapidjson::Document r = Coteaza(casa, caz.chei);
        const auto& noi = r["schimbari"][0]["noi"];
        std::size_t lanturi = 0;
        for (const auto& guid : noi.GetArray()) lanturi += teste::Elementul(casa, guid)->tip == simulata::TipElement::Cota;
        EXPECT_EQ(lanturi, caz.lanturi);
        if (caz.y_primul != 0) {
            EXPECT_NEAR(PuncteleNoi(casa, r, 0)[0].y, caz.y_primul, 1e-9);
        }
        if (caz.y_al_doilea != 0) {
            EXPECT_NEAR(PuncteleNoi(casa, r, 1)[0].y, caz.y_al_doilea, 1e-9);
        }
    }
}

// A story whose only wall runs obliquely: nothing to dimension, said so, nothing made.
TEST(CotarePlan, FaraPeretiOrtogonali) {
    teste::CasaDeModificat casa;
    PuneEtajul(casa, {PereteAx(0, 0, 4, 3)});
    const simulata::Model inainte = casa.gazda.Modelul();
    const rapidjson::Document r = Coteaza(casa);
    EXPECT_EQ(Descrierea(r), "Etajul 0: nimic de cotat (niciun perete drept ortogonal)");
    EXPECT_EQ(Atentia(r), "etajul 0 nu are pereți drepți ortogonali: nu s-a cotat");
    EXPECT_EQ(casa.gazda.Modelul().elemente, inainte.elemente);
}

// Walls oblique, curved, polygonal or shorter than a centimetre are left out and counted; the rooms of less
// than 2 m² or spanning the whole outline are not dimensioned, and the level mark goes to the south-west.
TEST(CotarePlan, PeretiSaritiSiIncaperiLasate) {
    teste::CasaDeModificat casa;
    std::vector<Element> elemente = Dreptunghi();
    elemente.push_back(PereteAx(2, 2, 4, 3));
    Element curb = PereteAx(5, 2, 7, 2);
    curb.tipizate.Ale<simulata::CampuriPerete>().arc_pune(0.5);
    elemente.push_back(curb);
    elemente.push_back(PereteAx(8, 2, 8.005, 2));
    elemente.push_back(ZonaDreptunghi("Tot", -0.1, -0.1, 10.1, 6.1));
    elemente.push_back(ZonaDreptunghi("Debara", 1, 1, 2, 2.9));  // 1,9 m²
    PuneEtajul(casa, elemente);
    const rapidjson::Document r = Coteaza(casa);
    EXPECT_EQ(Descrierea(r), "Cotarea etajului 0: 8 lanțuri exterioare, o cotă de nivel (cote statice)");
    EXPECT_EQ(Atentia(r), "3 pereți oblici sau curbi săriți: le cotezi cu `cota`");
    const rapidjson::Document din_nou = Coteaza(casa);
    // The overall chains, left out the first time as the openings chains' twins, are found drawn this time.
    EXPECT_EQ(Descrierea(din_nou), "Etajul 0: nimic nou de cotat");
    EXPECT_EQ(Atentia(din_nou), "13 cote existau deja pe etaj (aceleași puncte): nu s-au pus din nou");
}

// Two rooms either side of an interior wall with a door: the rooms' own chains, the interior chains through the
// walls (`interioare`, which takes the rooms' chains away unless `interior` is asked too), and the chain along the
// interior wall with its opening (`goluri_interioare`).
TEST(CotarePlan, LanturiInterioare) {
    std::vector<Element> elemente = Dreptunghi();
    const Element interior = PereteAx(5, 0.1, 5, 5.9);
    elemente.push_back(interior);
    Element usa;
    usa.tip = simulata::TipElement::Usa;
    usa.guid = simulata::GuidNou();
    usa.proprietar = interior.guid;
    usa.latime = 0.9, usa.inaltime = 2.1, usa.distanta = 2.9;
    elemente.push_back(usa);
    elemente.push_back(ZonaDreptunghi("Stânga", 0.1, 0.1, 4.9, 5.9));
    elemente.push_back(ZonaDreptunghi("Dreapta", 5.1, 0.1, 9.9, 5.9));
    const std::pair<std::string, std::string> cazuri[] = {
        {"", "Cotarea etajului 0: 8 lanțuri exterioare, cotele a 2 încăperi, cotele de nivel ale pardoselilor (2) "
             "(cote statice)"},
        {R"(,"interioare":true)", "Cotarea etajului 0: 8 lanțuri exterioare, 3 lanțuri interioare prin pereți "
                                  "(deschideri și grosimi), cotele de nivel ale pardoselilor (2) (cote statice)"},
        {R"(,"interioare":true,"interior":true,"nivel":false)",
         "Cotarea etajului 0: 8 lanțuri exterioare, 3 lanțuri interioare prin pereți (deschideri și grosimi), cotele "
         "a 2 încăperi (cote statice)"},
        {R"(,"goluri_interioare":true,"interior":false,"nivel":false,"lanturi":[])",
         "Cotarea etajului 0: șpaleții a 1 pereți interiori cu goluri (cote statice)"},
    };
    for (const auto& [chei, descriere] : cazuri) {
        SCOPED_TRACE(chei);
        teste::CasaDeModificat casa;
        PuneEtajul(casa, elemente);
        const rapidjson::Document r = Coteaza(casa, chei);
        EXPECT_EQ(Descrierea(r), descriere);
    }
    // Along the interior wall's east face, from the south wall to the north one, with the door's two jambs.
    teste::CasaDeModificat casa;
    PuneEtajul(casa, elemente);
    const rapidjson::Document r = Coteaza(casa, R"(,"goluri_interioare":true,"interior":false,"nivel":false,"lanturi":[])");
    const std::vector<Punct> spaleti = PuncteleNoi(casa, r, 0);
    const std::vector<double> ys = {0.1, 2.55, 3.45, 5.9};
    ASSERT_EQ(spaleti.size(), ys.size());
    for (std::size_t i = 0; i < ys.size(); ++i) {
        EXPECT_NEAR(spaleti[i].y, ys[i], 1e-9);
        EXPECT_NEAR(spaleti[i].x, 5.1 + 0.35, 1e-9);
    }
}

// Rooms whose lower edges are equal keep their order: the first room in the model's order sets where the interior
// chain along x runs, so one model always gives the same chains.
TEST(CotarePlan, IncaperileCuAcelasiPragIsiPastreazaOrdinea) {
    for (const bool inalta_intai : {true, false}) {
        SCOPED_TRACE(inalta_intai);
        std::vector<Element> elemente = Dreptunghi();
        elemente.push_back(PereteAx(5, 0.1, 5, 5.9));
        const Element inalta = ZonaDreptunghi("Înaltă", 0.1, 0.1, 4.9, 5.9), joasa = ZonaDreptunghi("Joasă", 5.1, 0.1, 9.9, 2.1);
        elemente.push_back(inalta_intai ? inalta : joasa);
        elemente.push_back(inalta_intai ? joasa : inalta);
        teste::CasaDeModificat casa;
        PuneEtajul(casa, elemente);
        const rapidjson::Document r = Coteaza(casa, R"(,"interioare":true,"nivel":false,"lanturi":[])");
        // The chain at a third (at most 0,9 m) into the first room, which crosses the other room too.
        const std::vector<Punct> lant = PuncteleNoi(casa, r, 0);
        ASSERT_FALSE(lant.empty());
        EXPECT_NEAR(lant[0].y, inalta_intai ? 1.0 : 0.1 + 2.0 / 3.0, 1e-9);
    }
}

}  // namespace
