// Zones in the stand-in host: automatic zones found from the walls around their point, the "No closed polygon"
// warning that closes by itself when nobody answers it, the environment flag and the older version's refusal.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <random>
#include <vector>

#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelIndicatoriMediu.hpp"
#include "Api/ApelModificari.hpp"
#include "CasaProbei.hpp"
#include "Comun/Gazda/PasAnulabil.hpp"
#include "Proba.hpp"
#include "Simulata/Elemente/ZoneAutomate.hpp"
#include "Simulata/GuidNou.hpp"

namespace {

using namespace std::chrono_literals;
using simulata::Punct;

// The outline as a sorted list of its corners, to the millimetre: the same room whatever corner it starts at.
std::vector<std::pair<long, long>> Colturi(const std::vector<Punct>& contur) {
    std::vector<std::pair<long, long>> colturi;
    for (const Punct& p : contur) colturi.emplace_back(std::lround(p.x * 1000), std::lround(p.y * 1000));
    std::sort(colturi.begin(), colturi.end());
    return colturi;
}

double AriaCuSemn(const std::vector<Punct>& contur) {
    double arie = 0.0;
    for (std::size_t i = 0, j = contur.size() - 1; i < contur.size(); j = i++)
        arie += contur[j].x * contur[i].y - contur[i].x * contur[j].y;
    return arie / 2.0;
}

// An automatic zone from the Zone tool's default, at `punct` on story `etaj`.
API_Element ZonaAutomata(short etaj, API_Coord punct, const char16_t* nume) {
    API_Element zona;
    zona.header.typeID = API_ZoneID;
    EXPECT_EQ(api::ElementImplicit(&zona, nullptr), NoError);
    zona.header.floorInd = etaj;
    zona.zone.manual = false;
    zona.zone.pos = zona.zone.refPos = punct;
    zona.zone.poly = {};
    std::copy(nume, nume + std::char_traits<char16_t>::length(nume), zona.zone.roomName);
    return zona;
}

simulata::Element Perete(Punct a, Punct b, double grosime, int linie_referinta = 0) {
    simulata::Element perete;
    perete.tip = simulata::TipElement::Perete;
    perete.guid = simulata::GuidNou();
    perete.inceput = a, perete.capat = b, perete.grosime = grosime, perete.inaltime = 3.0;
    perete.tipizate.Ale<simulata::CampuriPerete>().linie_referinta_pune(linie_referinta);
    return perete;
}

// The sample house's rooms come back as the inner faces of their walls, though the inner walls stop at the
// outer walls' inner faces and at each other's bodies, and one room is L-shaped.
TEST(ZoneAutomate, CameleCaseiSuntFeteleInterioareAlePeretilor) {
    teste::Proba proba;
    teste::DeschideCasa(proba.gazda);
    const simulata::Model& model = proba.gazda.Modelul();
    struct Caz {
        short etaj;
        Punct punct;
        std::vector<Punct> contur;
    };
    const Caz cazuri[] = {
        {0, {2, 2}, {{0.3, 0.3}, {6.0, 0.3}, {6.0, 4.5}, {0.3, 4.5}}},
        {0, {8, 1}, {{6.15, 0.3}, {9.7, 0.3}, {9.7, 4.5}, {6.15, 4.5}}},
        {0, {1, 6}, {{0.3, 4.65}, {3.0, 4.65}, {3.0, 7.7}, {0.3, 7.7}}},
        {0, {4, 7}, {{3.1, 4.65}, {6.0, 4.65}, {6.0, 7.7}, {3.1, 7.7}}},
        {1, {1, 4}, {{0.3, 3.4}, {6.0, 3.4}, {6.0, 6.0}, {3.1, 6.0}, {3.1, 4.5}, {0.3, 4.5}}},
        {1, {4, 7}, {{3.1, 6.1}, {6.0, 6.1}, {6.0, 7.7}, {3.1, 7.7}}},
    };
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(testing::Message() << caz.etaj << ": " << caz.punct.x << ", " << caz.punct.y);
        const auto contur = simulata::ConturulZoneiAutomate(model, caz.etaj, caz.punct);
        ASSERT_TRUE(contur.has_value());
        EXPECT_EQ(Colturi(contur->contur), Colturi(caz.contur));
        EXPECT_GT(AriaCuSemn(contur->contur), 0.0) << "counter-clockwise";
        EXPECT_TRUE(contur->goluri.empty());
    }
    // Inside a wall's body, or outside the house: no room.
    EXPECT_FALSE(simulata::ConturulZoneiAutomate(model, 0, {0.1, 4}));
    EXPECT_FALSE(simulata::ConturulZoneiAutomate(model, 0, {6.05, 2}));
    EXPECT_FALSE(simulata::ConturulZoneiAutomate(model, 0, {20, 20}));
    EXPECT_FALSE(simulata::ConturulZoneiAutomate(model, 5, {2, 2})) << "a story without walls";
}

// Walls of every reference-line location, turned and crossing: the faces on the point's side bound the room;
// a loose end leaves the outline as it is, a wall standing free inside it is a hole; a gap wider than 1 mm opens it.
TEST(ZoneAutomate, LiniiDeReferintaIncrucisateSiCapeteLibere) {
    teste::Proba proba;
    simulata::Model model = simulata::ProiectNou();
    const double c = std::cos(0.5), s = std::sin(0.5);
    const auto roteste = [&](Punct p) { return Punct{p.x * c - p.y * s, p.x * s + p.y * c}; };
    // A 6 × 4 square of walls 0.2 thick, centred on their lines, each running past the corners by 0.5 m.
    model.elemente.Adauga(Perete(roteste({-0.5, 0}), roteste({6.5, 0}), 0.2, 1));
    model.elemente.Adauga(Perete(roteste({6, -0.5}), roteste({6, 4.5}), 0.2, 1));
    model.elemente.Adauga(Perete(roteste({6.5, 4}), roteste({-0.5, 4}), 0.2, 1));
    model.elemente.Adauga(Perete(roteste({0, 4.5}), roteste({0, -0.5}), 0.2, 1));
    // A wall across at x = 2, its reference line its inside face (body to its left); a free wall in the right part.
    model.elemente.Adauga(Perete(roteste({2, 0}), roteste({2, 4}), 0.1, 2));
    model.elemente.Adauga(Perete(roteste({4, 1.5}), roteste({5, 1.5}), 0.1, 1));
    // A stub from the left room's top wall, into the room.
    model.elemente.Adauga(Perete(roteste({1, 4}), roteste({1, 3}), 0.1, 1));
    proba.gazda.DeschideModelul(model);
    const simulata::Model& m = proba.gazda.Modelul();

    const auto stanga = simulata::ConturulZoneiAutomate(m, 0, roteste({0.5, 1}));
    ASSERT_TRUE(stanga.has_value());
    // The location 2 wall's body lies to the left of its line (towards -x here, the wall running +y).
    std::vector<Punct> asteptat{roteste({0.1, 0.1}), roteste({1.9, 0.1}), roteste({1.9, 3.9}), roteste({0.1, 3.9})};
    EXPECT_EQ(Colturi(stanga->contur), Colturi(asteptat));
    EXPECT_TRUE(stanga->goluri.empty()) << "the stub is a loose end of the room's own walls";
    const auto dreapta = simulata::ConturulZoneiAutomate(m, 0, roteste({3, 3}));
    ASSERT_TRUE(dreapta.has_value());
    asteptat = {roteste({2, 0.1}), roteste({5.9, 0.1}), roteste({5.9, 3.9}), roteste({2, 3.9})};
    EXPECT_EQ(Colturi(dreapta->contur), Colturi(asteptat));
    ASSERT_EQ(dreapta->goluri.size(), 1u);
    asteptat = {roteste({4, 1.45}), roteste({5, 1.45}), roteste({5, 1.55}), roteste({4, 1.55})};
    EXPECT_EQ(Colturi(dreapta->goluri[0]), Colturi(asteptat));
    EXPECT_LT(AriaCuSemn(dreapta->goluri[0]), 0.0) << "clockwise";

    // The left wall stops 5 mm short of the bottom wall's body: no closed room; 0.8 mm short, it closes.
    for (const auto& [capat, inchis] : {std::pair{0.105, false}, std::pair{0.1008, true}}) {
        simulata::Model deschis = simulata::ProiectNou();
        deschis.elemente.Adauga(Perete({0, 0}, {6, 0}, 0.2, 1));
        deschis.elemente.Adauga(Perete({6, 0}, {6, 4}, 0.2, 1));
        deschis.elemente.Adauga(Perete({6, 4}, {0, 4}, 0.2, 1));
        deschis.elemente.Adauga(Perete({0, 4}, {0.0, capat}, 0.2, 1));
        proba.gazda.DeschideModelul(deschis);
        EXPECT_EQ(simulata::ConturulZoneiAutomate(proba.gazda.Modelul(), 0, {3, 2}).has_value(), inchis) << capat;
    }
}

// An arc wall bounds the room along its arc, chord by chord; a free-standing L of two walls is a hole shaped as
// their joined bodies.
TEST(ZoneAutomate, PereteCurbSiPeretiLiberiInCamera) {
    simulata::Model model = simulata::ProiectNou();
    model.elemente.Adauga(Perete({0, 0}, {6, 0}, 0.2, 1));
    model.elemente.Adauga(Perete({6, 4}, {0, 4}, 0.2, 1));
    model.elemente.Adauga(Perete({0, 4}, {0, 0}, 0.2, 1));
    // Half a circle about (6, 2), counter-clockwise from (6, 0) to (6, 4): it bulges to +x.
    simulata::Element arc = Perete({6, 0}, {6, 4}, 0.2, 1);
    arc.tipizate.Ale<simulata::CampuriPerete>().arc_pune(3.141592653589793);
    model.elemente.Adauga(arc);
    model.elemente.Adauga(Perete({1, 1}, {2, 1}, 0.1, 1));
    model.elemente.Adauga(Perete({2, 1}, {2, 2}, 0.1, 1));

    const auto zona = simulata::ConturulZoneiAutomate(model, 0, {3, 2});
    ASSERT_TRUE(zona.has_value());
    std::size_t pe_arc = 0;
    for (const Punct& p : zona->contur)
        if (p.x > 6.001) {
            ++pe_arc;
            EXPECT_NEAR(std::hypot(p.x - 6, p.y - 2), 1.9, 0.005) << p.x << ", " << p.y;
        }
    EXPECT_GE(pe_arc, 30u);
    ASSERT_EQ(zona->goluri.size(), 1u);
    EXPECT_EQ(Colturi(zona->goluri[0]), Colturi({{1, 0.95}, {2.05, 0.95}, {2.05, 2}, {1.95, 2}, {1.95, 1.05}, {1, 1.05}}));
    // The rectangle's 5.9 × 3.8 and the half disc of radius 1.9, less the L.
    EXPECT_NEAR(AriaCuSemn(zona->contur) + AriaCuSemn(zona->goluri[0]), 5.9 * 3.8 + 3.14159 * 1.9 * 1.9 / 2 - 0.2, 0.03);
    // A point inside the bulge finds the same room.
    const auto tot_ea = simulata::ConturulZoneiAutomate(model, 0, {7.5, 2});
    ASSERT_TRUE(tot_ea.has_value());
    EXPECT_EQ(Colturi(tot_ea->contur), Colturi(zona->contur));
}

// A wall moved after a zone was found changes the next zone found: what is kept of the story's walls follows them.
TEST(ZoneAutomate, PeretiiSchimbatiDauAltContur) {
    simulata::Model model = simulata::ProiectNou();
    const simulata::Element dreapta = Perete({6, 0}, {6, 4}, 0.2, 1);
    for (const simulata::Element& perete : {Perete({0, 0}, {6, 0}, 0.2, 1), dreapta, Perete({6, 4}, {0, 4}, 0.2, 1),
                                            Perete({0, 4}, {0, 0}, 0.2, 1)})
        model.elemente.Adauga(perete);
    const auto inainte = simulata::ConturulZoneiAutomate(model, 0, {3, 2});
    ASSERT_TRUE(inainte.has_value());
    EXPECT_NEAR(AriaCuSemn(inainte->contur), 5.8 * 3.8, 1e-9);
    simulata::Element* mutat = model.elemente.Gaseste(dreapta.guid);
    mutat->inceput.x = mutat->capat.x = 5;
    const auto dupa = simulata::ConturulZoneiAutomate(model, 0, {3, 2});
    ASSERT_TRUE(dupa.has_value());
    EXPECT_NEAR(AriaCuSemn(dupa->contur), 5.8 * 3.8 - 3.8, 1e-9);
    EXPECT_TRUE(simulata::ConturulZoneiAutomate(model, 0, {5.5, 2}) == std::nullopt) << "outside, now";
}

// Walls far apart: one beyond the plan's reach (a record made through the host's calls can hold it) bounds
// nothing and one crossing the whole plan costs no more than its cells; the room between them is found as ever.
TEST(ZoneAutomate, PeretiDepartatiNuStricaGrila) {
    simulata::Model model = simulata::ProiectNou();
    for (const simulata::Element& perete : {Perete({0, 0}, {6, 0}, 0.2, 1), Perete({6, 0}, {6, 4}, 0.2, 1),
                                            Perete({6, 4}, {0, 4}, 0.2, 1), Perete({0, 4}, {0, 0}, 0.2, 1),
                                            Perete({1e298, 1e298}, {1e298, -1e298}, 0.2, 1),
                                            Perete({-9e5, -8e5}, {9e5, 1e6}, 0.2, 1)})
        model.elemente.Adauga(perete);
    const auto zona = simulata::ConturulZoneiAutomate(model, 0, {3, 2});
    ASSERT_TRUE(zona.has_value());
    EXPECT_EQ(Colturi(zona->contur), Colturi({{0.1, 0.1}, {5.9, 0.1}, {5.9, 3.9}, {0.1, 3.9}}));
    EXPECT_FALSE(simulata::ConturulZoneiAutomate(model, 0, {1e298, 0}));
}

// Whether the point lies inside the outline, by the crossings of a ray: the test's own count.
bool Inauntru(const Punct& p, const std::vector<Punct>& contur) {
    bool inauntru = false;
    for (std::size_t i = 0, j = contur.size() - 1; i < contur.size(); j = i++)
        if ((contur[i].y > p.y) != (contur[j].y > p.y) &&
            p.x < contur[j].x + (p.y - contur[j].y) * (contur[i].x - contur[j].x) / (contur[i].y - contur[j].y))
            inauntru = !inauntru;
    return inauntru;
}

// Whether two sides of the outline cross or touch away from a shared corner.
bool SeIntersecteaza(const std::vector<Punct>& c) {
    const auto cruce = [](Punct o, Punct a, Punct b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    const std::size_t n = c.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;
            const Punct a = c[i], b = c[(i + 1) % n], d = c[j], e = c[(j + 1) % n];
            const double d1 = cruce(a, b, d), d2 = cruce(a, b, e), d3 = cruce(d, e, a), d4 = cruce(d, e, b);
            if (((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0) return true;
        }
    return false;
}

// Sixteen walls at random on a 15 m grid, of every thickness and reference line, many times over: every zone
// found holds its point, never crosses itself, and holds its holes, none of which holds the point.
TEST(ZoneAutomate, ConturulTineMereuPunctul) {
    std::mt19937 aleator(46);
    std::uniform_int_distribution<int> coordonata(0, 15), loc(0, 2), grosime(1, 4), ban(0, 1);
    std::size_t gasite = 0;
    for (int plan = 0; plan < 60; ++plan) {
        simulata::Model model = simulata::ProiectNou();
        for (int k = 0; k < 16; ++k) {
            const Punct a{double(coordonata(aleator)), double(coordonata(aleator))};
            const Punct b{double(coordonata(aleator)), double(coordonata(aleator))};
            if (a.x == b.x && a.y == b.y) continue;
            simulata::Element perete = Perete(a, b, 0.1 * grosime(aleator), loc(aleator));
            perete.tipizate.Ale<simulata::CampuriPerete>().flip_pune(ban(aleator) == 1);
            model.elemente.Adauga(perete);
        }
        for (double x = 0.37; x < 15; x += 1.0)
            for (double y = 0.41; y < 15; y += 1.0) {
                const auto zona = simulata::ConturulZoneiAutomate(model, 0, {x, y});
                if (!zona) continue;
                ++gasite;
                SCOPED_TRACE(testing::Message() << "plan " << plan << ", point " << x << ", " << y);
                EXPECT_TRUE(Inauntru({x, y}, zona->contur));
                EXPECT_FALSE(SeIntersecteaza(zona->contur));
                EXPECT_GT(AriaCuSemn(zona->contur), 0.0);
                for (const auto& gol : zona->goluri) {
                    EXPECT_FALSE(Inauntru({x, y}, gol));
                    for (const Punct& p : gol) EXPECT_TRUE(Inauntru(p, zona->contur));
                }
            }
    }
    EXPECT_GT(gasite, 400u);
}

// A new automatic zone takes the outline the walls give around its point, keeps its point, and is saved as such;
// a hand-drawn zone keeps the polygon it was given.
TEST(ZoneAutomate, ZonaNouaAutomataIsiAflaConturul) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    teste::DeschideCasa(gazda);
    ASSERT_EQ(api::SchimbaIndicatorulZonelor(false), NoError);
    API_Element zona = ZonaAutomata(0, {2, 2}, u"Living nou");
    ASSERT_EQ(teste::PasAnulabil([&] { return api::CreeazaElementul(&zona, nullptr); }), NoError);
    const simulata::Element& facuta = teste::InModel(gazda, zona.header.guid);
    EXPECT_EQ(Colturi(facuta.contur), Colturi({{0.3, 0.3}, {6.0, 0.3}, {6.0, 4.5}, {0.3, 4.5}}));
    EXPECT_EQ(facuta.nume.InUtf8(), "Living nou");
    EXPECT_TRUE(facuta.tipizate.Ale<simulata::CampuriZona>().automata_citit());
    // What the host gives back: automatic, its reference point, its polygon.
    API_Element citita;
    citita.header.guid = zona.header.guid;
    ASSERT_EQ(api::CitesteElementul(&citita), NoError);
    EXPECT_FALSE(citita.zone.manual);
    EXPECT_EQ(citita.zone.refPos.x, 2.0);
    EXPECT_EQ(citita.zone.refPos.y, 2.0);
    EXPECT_EQ(citita.zone.poly.nCoords, 5);
    // The sample house's own zones are hand-drawn, placed at their outline's centre.
    API_Element living;
    living.header.guid = teste::G("568BEA68-1DDD-596F-9745-45DACD02E494");
    ASSERT_EQ(api::CitesteElementul(&living), NoError);
    EXPECT_TRUE(living.zone.manual);
    EXPECT_DOUBLE_EQ(living.zone.pos.x, (0.3 + 6.0) / 2);
}

// A point no walls close around: the host's warning, answered by nobody, closes by itself after the host's
// limit and is journaled; the call answers 0 and nothing is made.
TEST(ZoneAutomate, FaraConturInchisAvertismentCareSeInchideSingur) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    teste::DeschideCasa(gazda);
    gazda.LimitaDialogurilorGazdei(50ms);
    for (const API_Coord punct : {API_Coord{0.1, 4}, API_Coord{20, 20}}) {
        SCOPED_TRACE(punct.x);
        const std::size_t inainte = gazda.Modelul().elemente.Numar();
        const std::size_t dialoguri = gazda.DialogurileGazdei().size();
        API_Element zona = ZonaAutomata(0, punct, u"Nicaieri");
        EXPECT_EQ(teste::PasAnulabil([&] { return api::CreeazaElementul(&zona, nullptr); }), NoError);
        EXPECT_EQ(gazda.Modelul().elemente.Numar(), inainte);
        const auto aratate = gazda.DialogurileGazdei();
        ASSERT_EQ(aratate.size(), dialoguri + 1);
        EXPECT_EQ(aratate.back().dialog.titlu, u"Warning!");
        EXPECT_EQ(aratate.back().dialog.text, u"No closed polygon");
        EXPECT_EQ(aratate.back().dialog.butoane, std::vector<std::u16string>{u"OK"});
        EXPECT_FALSE(aratate.back().apasat.has_value()) << "closed as cancelled";
    }
}

// The environment flag: read and set by the add-on, on as the host starts; while it is on, a new zone takes the
// tool's own name, not the record's. A project of an older version refuses every new zone, drawn or automatic.
TEST(ZoneAutomate, IndicatorulMediuluiSiVersiuneaVeche) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    teste::DeschideCasa(gazda);
    bool pornit = false;
    ASSERT_EQ(api::CitesteIndicatorulZonelor(&pornit), NoError);
    EXPECT_TRUE(pornit);
    API_Element zona = ZonaAutomata(0, {2, 2}, u"Living nou");
    ASSERT_EQ(teste::PasAnulabil([&] { return api::CreeazaElementul(&zona, nullptr); }), NoError);
    EXPECT_EQ(teste::InModel(gazda, zona.header.guid).nume.InUtf8(), "") << "the tool's own name";

    ASSERT_EQ(api::SchimbaIndicatorulZonelor(false), NoError);
    ASSERT_EQ(api::CitesteIndicatorulZonelor(&pornit), NoError);
    EXPECT_FALSE(pornit);
    EXPECT_FALSE(gazda.IndicatorulZonelor());
    zona = ZonaAutomata(0, {8, 1}, u"Bucătărie nouă");
    ASSERT_EQ(teste::PasAnulabil([&] { return api::CreeazaElementul(&zona, nullptr); }), NoError);
    EXPECT_EQ(teste::InModel(gazda, zona.header.guid).nume.InUtf8(), "Bucătărie nouă");

    gazda.DinVersiuneVeche(true);
    const std::size_t inainte = gazda.Modelul().elemente.Numar();
    zona = ZonaAutomata(0, {1, 6}, u"Baie");
    EXPECT_EQ(teste::PasAnulabil([&] { return api::CreeazaElementul(&zona, nullptr); }), api::kVersiuneVeche);
    EXPECT_EQ(gazda.Modelul().elemente.Numar(), inainte);
    EXPECT_TRUE(gazda.DialogurileGazdei().empty()) << "refused before any outline is looked for";
}

}  // namespace
