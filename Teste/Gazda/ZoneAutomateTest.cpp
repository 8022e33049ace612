// Zones in the stand-in host: automatic zones found from the walls around their point, the "No closed polygon"
// warning that closes by itself when nobody answers it, the environment flag and the older version's refusal.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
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
        EXPECT_EQ(Colturi(*contur), Colturi(caz.contur));
        double arie = 0.0;
        for (std::size_t i = 0, j = contur->size() - 1; i < contur->size(); j = i++)
            arie += (*contur)[j].x * (*contur)[i].y - (*contur)[i].x * (*contur)[j].y;
        EXPECT_GT(arie, 0.0) << "counter-clockwise";
    }
    // Inside a wall's body, or outside the house: no room.
    EXPECT_FALSE(simulata::ConturulZoneiAutomate(model, 0, {0.1, 4}));
    EXPECT_FALSE(simulata::ConturulZoneiAutomate(model, 0, {6.05, 2}));
    EXPECT_FALSE(simulata::ConturulZoneiAutomate(model, 0, {20, 20}));
    EXPECT_FALSE(simulata::ConturulZoneiAutomate(model, 5, {2, 2})) << "a story without walls";
}

// Walls of every reference-line location, turned and crossing: the faces on the point's side bound the room;
// a wall standing free inside it and a loose end leave the outline as it is; a gap wider than 1 mm opens it.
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
    EXPECT_EQ(Colturi(*stanga), Colturi(asteptat));
    const auto dreapta = simulata::ConturulZoneiAutomate(m, 0, roteste({3, 3}));
    ASSERT_TRUE(dreapta.has_value());
    asteptat = {roteste({2, 0.1}), roteste({5.9, 0.1}), roteste({5.9, 3.9}), roteste({2, 3.9})};
    EXPECT_EQ(Colturi(*dreapta), Colturi(asteptat));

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
