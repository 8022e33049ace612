// The doors and windows the stand-in's quantity calculation counts for a wall (those standing in it) and for a
// zone (those in the walls along its outline), and that the project file's own figures still win.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Api/Apel.hpp"
#include "Comun/Gazda/PasAnulabil.hpp"
#include "Proba.hpp"
#include "Simulata/Elemente/GoluriInPereti.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"

namespace {

using simulata::Element;
using simulata::Punct;
using simulata::TipElement;

GS::Guid GuidNumarul(std::uint8_t n) {
    std::array<std::uint8_t, 16> octeti{0x60, 0x1E, 0, 0, 0, 0, 0x40, 0, 0x80};
    octeti[15] = n;
    return GS::Guid(octeti);
}

// A model built element by element, each with a GUID of its own.
struct Plan {
    simulata::Model model;
    std::uint8_t urmatorul = 1;

    // A wall from `a` to `b`, 0.2 m thick and 3 m high, its body right of the line (location 0).
    GS::Guid Perete(Punct a, Punct b, short etaj = 0) {
        Element e;
        e.tip = TipElement::Perete;
        e.etaj = etaj;
        e.inceput = a, e.capat = b;
        e.grosime = 0.2, e.inaltime = 3.0;
        return Adauga(e);
    }
    GS::Guid Gol(TipElement tip, const GS::Guid& perete, double distanta, double latime, double inaltime) {
        Element e;
        e.tip = tip;
        e.proprietar = perete;
        e.etaj = model.elemente.Gaseste(perete)->etaj;
        e.distanta = distanta, e.latime = latime, e.inaltime = inaltime;
        return Adauga(e);
    }
    GS::Guid Zona(std::vector<Punct> contur, short etaj = 0) {
        Element e;
        e.tip = TipElement::Zona;
        e.etaj = etaj;
        e.contur = std::move(contur);
        e.inaltime = 3.0;
        return Adauga(e);
    }
    GS::Guid Adauga(Element e) {
        e.guid = GuidNumarul(urmatorul++);
        EXPECT_TRUE(model.elemente.Adauga(e));
        return e.guid;
    }
    const Element& operator[](const GS::Guid& guid) const { return *model.elemente.Gaseste(guid); }
};

void SeAduna(const simulata::SumeGoluri& sume, double usi_m2, double ferestre_m2, double usi_latime,
             double ferestre_latime, const std::string& caz) {
    EXPECT_NEAR(sume.usi_m2, usi_m2, 1e-9) << caz;
    EXPECT_NEAR(sume.ferestre_m2, ferestre_m2, 1e-9) << caz;
    EXPECT_NEAR(sume.usi_latime_m, usi_latime, 1e-9) << caz;
    EXPECT_NEAR(sume.ferestre_latime_m, ferestre_latime, 1e-9) << caz;
}

TEST(GoluriInPereti, PeretelePuneLaSocoteala) {
    Plan p;
    const GS::Guid perete = p.Perete({0, 0}, {6, 0});
    const GS::Guid altul = p.Perete({0, 0}, {0, 4});
    p.Gol(TipElement::Usa, perete, 1.0, 0.9, 2.1);
    p.Gol(TipElement::Fereastra, perete, 3.0, 1.2, 1.5);
    p.Gol(TipElement::Fereastra, perete, 5.0, 0.6, 0.6);
    p.Gol(TipElement::Fereastra, altul, 2.0, 1.0, 1.0);
    const simulata::GoluriInPereti goluri(p.model);
    SeAduna(goluri.AlePeretelui(perete), 0.9 * 2.1, 1.2 * 1.5 + 0.6 * 0.6, 0.9, 1.8, "the wall with three");
    SeAduna(goluri.AlePeretelui(altul), 0.0, 1.0, 0.0, 1.0, "the other wall");
    SeAduna(goluri.AlePeretelui(GuidNumarul(200)), 0, 0, 0, 0, "a wall with none");
}

// Two rooms side by side inside walls 0.2 m thick whose bodies lie inside their lines, with a partition between
// them: room A from x 0.2 to 3.9, room B from 4.1 to 7.8, both y 0.2 to 3.0. A has a window in the south wall
// and one in the west wall; a door in the partition joins A and B; B has a window in the east wall and one in
// the north wall, which runs along A too.
TEST(GoluriInPereti, ZonaNumaraGolurileDePeMargini) {
    Plan p;
    const GS::Guid sud = p.Perete({8, 0}, {0, 0});      // body y 0..0.2
    const GS::Guid vest = p.Perete({0, 0}, {0, 3.2});   // body x 0..0.2
    const GS::Guid nord = p.Perete({0, 3.2}, {8, 3.2}); // body y 3.0..3.2
    const GS::Guid est = p.Perete({8, 3.2}, {8, 0});    // body x 7.8..8
    const GS::Guid mijloc = p.Perete({4.1, 3.0}, {4.1, 0.2});  // body x 3.9..4.1
    p.Gol(TipElement::Fereastra, sud, 6.0, 1.2, 1.5);   // x 2: room A
    p.Gol(TipElement::Fereastra, vest, 1.6, 1.0, 1.2);  // room A
    p.Gol(TipElement::Usa, mijloc, 1.4, 0.9, 2.1);      // y 1.6: A and B
    p.Gol(TipElement::Fereastra, est, 1.6, 0.8, 1.0);   // room B
    p.Gol(TipElement::Fereastra, nord, 6.0, 2.0, 1.0);  // x 6: room B
    const GS::Guid a = p.Zona({{0.2, 0.2}, {3.9, 0.2}, {3.9, 3.0}, {0.2, 3.0}});
    const GS::Guid b = p.Zona({{4.1, 0.2}, {7.8, 0.2}, {7.8, 3.0}, {4.1, 3.0}});
    const simulata::GoluriInPereti goluri(p.model);
    SeAduna(goluri.AleZonei(p[a]), 0.9 * 2.1, 1.2 * 1.5 + 1.0 * 1.2, 0.9, 2.2, "room A");
    SeAduna(goluri.AleZonei(p[b]), 0.9 * 2.1, 0.8 * 1.0 + 2.0 * 1.0, 0.9, 2.8, "room B");
}

// One wall along x from 0 to 6 (body y −0.2..0, its left face on its line), a door in it at 3 m, and a zone
// whose edge lies here or there beside it.
TEST(GoluriInPereti, CandMargineaMergePePerete) {
    struct Caz {
        const char* ce;
        std::vector<Punct> contur;
        short etaj;
        bool numarata;
    };
    // The zone above its south edge at `y`, from `x0` to `x1`; below its north edge.
    auto sus = [](double y, double x0 = 1.0, double x1 = 5.0) {
        return std::vector<Punct>{{x0, y}, {x1, y}, {x1, y + 3}, {x0, y + 3}};
    };
    auto jos = [](double y) { return std::vector<Punct>{{1, y}, {1, y - 3}, {5, y - 3}, {5, y}}; };
    const Caz cazuri[] = {
        {"on the left face", sus(0.0), 0, true},
        {"on the right face, the zone on the other side", jos(-0.2), 0, true},
        {"inside the body", sus(-0.1), 0, true},
        {"2 cm off the face", sus(0.019), 0, true},
        {"a thickness and 2 cm off the face", sus(0.219), 0, true},
        {"further than that", sus(0.25), 0, false},
        {"further on the other side", jos(-0.45), 0, false},
        {"on another story", sus(0.0), 1, false},
        {"the door's middle past the edge's end", sus(0.0, 3.05, 5.0), 0, false},
        {"the door's middle at the edge's end", sus(0.0, 1.0, 3.0), 0, true},
        {"an edge across the wall, not along it", {{3, 0}, {3.1, 3}, {2.9, 3}}, 0, false},
        {"a slanted edge that crosses the band", {{2, -0.3}, {4, 0.3}, {4, 3}, {2, 3}}, 0, false},
        {"an edge along the wall past both its ends", sus(0.0, -2.0, 9.0), 0, true},
    };
    for (const Caz& caz : cazuri) {
        Plan p;
        const GS::Guid perete = p.Perete({0, 0}, {6, 0});
        p.Gol(TipElement::Usa, perete, 3.0, 1.0, 2.0);
        const GS::Guid zona = p.Zona(caz.contur, caz.etaj);
        const simulata::GoluriInPereti goluri(p.model);
        EXPECT_NEAR(goluri.AleZonei(p[zona]).usi_m2, caz.numarata ? 2.0 : 0.0, 1e-9) << caz.ce;
    }
    // A zone around the wall, with a hole whose edge runs along its face: the hole's edge counts.
    Plan p;
    const GS::Guid perete = p.Perete({0, 0}, {6, 0});
    p.Gol(TipElement::Fereastra, perete, 3.0, 1.0, 2.0);
    Element inel;
    inel.tip = TipElement::Zona;
    inel.contur = {{-5, -5}, {11, -5}, {11, 5}, {-5, 5}};
    inel.goluri = {{{0, -0.2}, {6, -0.2}, {6, -2}, {0, -2}}};
    const GS::Guid zona = p.Adauga(inel);
    EXPECT_NEAR(simulata::GoluriInPereti(p.model).AleZonei(p[zona]).ferestre_m2, 2.0, 1e-9);
}

// Through the host's quantities of a list: every opening counted, and the project file's figure wins over the
// one worked out; what is counted follows the model as it changes.
TEST(GoluriInPereti, CantitatileListeiSiFiguraFisierului) {
    teste::Proba t;
    Plan p;
    const GS::Guid perete = p.Perete({0, 0}, {6, 0});
    const GS::Guid cu_figura = p.Perete({0, 5}, {6, 5});
    p.Gol(TipElement::Usa, perete, 1.0, 0.9, 2.0);
    p.Gol(TipElement::Fereastra, cu_figura, 1.0, 1.0, 1.0);
    std::string eroare;
    ASSERT_TRUE(simulata::CitesteCampurileElementului(R"({"cantitati":{"usi_m2":9.5}})",
                                                      *p.model.elemente.Gaseste(cu_figura), eroare))
        << eroare;
    const GS::Guid zona = p.Zona({{0, 0}, {6, 0}, {6, 3}, {0, 3}});
    t.gazda.DeschideModelul(p.model);

    const std::vector<API_Guid> guiduri{perete, cu_figura, zona};
    API_QuantityPar parametri{};
    API_QuantitiesMask masca;
    std::fill(std::begin(masca.bytes), std::end(masca.bytes), std::uint8_t{255});
    std::vector<API_ElementQuantity> q(guiduri.size());
    auto masoara = [&] {
        ASSERT_EQ(api::CantitatileListei(guiduri.data(), 3, &parametri, &masca, q.data(), nullptr), NoError);
    };
    masoara();
    EXPECT_DOUBLE_EQ(q[0].wall.doorsSurf, 1.8);
    EXPECT_DOUBLE_EQ(q[1].wall.doorsSurf, 9.5) << "the file's figure";
    EXPECT_DOUBLE_EQ(q[1].wall.windowsSurf, 1.0);
    EXPECT_DOUBLE_EQ(q[2].zone.doorsSurf, 1.8);
    EXPECT_DOUBLE_EQ(q[2].zone.doorsWidth, 0.9);

    // The zone measured alone gives the same.
    API_ElementQuantity singura{};
    ASSERT_EQ(api::CantitatileElementului(&guiduri[2], &parametri, &masca, &singura), NoError);
    EXPECT_DOUBLE_EQ(singura.zone.doorsSurf, 1.8);

    // A door added in a step counts at once; taken back by Undo, it no longer does.
    Element usa = p[GuidNumarul(3)];
    usa.guid = GuidNumarul(100), usa.distanta = 4.0;
    ASSERT_EQ(teste::PasAnulabil([&] {
                  return simulata::Gazda::Curenta()->SchimbaModelul(
                      [&](simulata::Model& model) { model.elemente.Adauga(usa); });
              }),
              NoError);
    masoara();
    EXPECT_DOUBLE_EQ(q[0].wall.doorsSurf, 3.6);
    EXPECT_DOUBLE_EQ(q[2].zone.doorsWidth, 1.8);
    ASSERT_TRUE(t.gazda.Anuleaza());
    masoara();
    EXPECT_DOUBLE_EQ(q[0].wall.doorsSurf, 1.8);
    EXPECT_DOUBLE_EQ(q[2].zone.doorsWidth, 0.9);
}

}  // namespace
