// Changing elements in the stand-in host: the tools' defaults, new elements, changes by mask, deletions, and
// the rules around them (undo steps, layers, memory, the modal alert's loop).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <numbers>
#include <set>
#include <sstream>

#include "Api/Apel.hpp"
#include "Comun/Gazda/MemoDeTest.hpp"
#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelModificari.hpp"
#include "Comun/Mediu.hpp"
#include "Api/DG/Alerta.hpp"
#include "CasaProbei.hpp"
#include "Proba.hpp"
#include "Simulata/Elemente/CampuriElement.hpp"
#include "Simulata/Elemente/GeometrieElement.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "Comun/CaleLata.hpp"
#include "Comun/Gazda/PasAnulabil.hpp"

namespace {

using simulata::Element;
using simulata::TipElement;

using teste::DeschideCasa;
using teste::G;
using teste::InModel;
using teste::Lat;
using teste::Proiecte;
using teste::casa_gazda::kFereastraF01;
using teste::casa_gazda::kLinieBlocata;
using teste::casa_gazda::kMasaAscunsa;
using teste::casa_gazda::kPeretePV;
using teste::casa_gazda::kPereteSud;
using teste::casa_gazda::kPlacaParter;
using teste::casa_gazda::kStalp;
// These are layer numbers in the house project. api::kStratBlocat and api::kStratAscuns share the
// names but are error codes, so the prefix decides which one a line means.
constexpr int kStratBlocat = 10, kStratAscuns = 9;

// A memo the caller owns, released on the way out: an outline (each sub-polygon closed) or a stair's baseline.
struct Memo : teste::MemoDeTest {
    // The points with the first repeated at the end; the polygon's counts in `poligon`.
    void Contur(std::vector<API_Coord> puncte, API_Polygon& poligon, bool inchis = true) {
        // A single ring handed on to Inele. With inchis false the first point is not repeated at
        // the end, which is how an open polyline is described.
        Inele({std::move(puncte)}, poligon, inchis);
    }
    // The outline and its holes, each a sub-polygon of its own.
    void Inele(const std::vector<std::vector<API_Coord>>& inele, API_Polygon& poligon, bool inchise = true) {
        // Both arrays count from 1, so slot 0 holds a blank point in coords and a 0 in capete. The
        // square kPatrat gives six coords and capete {0, 5}; with a four-cornered hole added there
        // are eleven coords and capete {0, 5, 10}.
        std::vector<API_Coord> coords{API_Coord{}};
        std::vector<std::int32_t> capete{0};
        for (const auto& puncte : inele) {
            coords.insert(coords.end(), puncte.begin(), puncte.end());
            if (inchise) coords.push_back(puncte.front());
            // The index of the ring's last point, which is the size less one because of the blank
            // slot 0.
            capete.push_back(static_cast<std::int32_t>(coords.size() - 1));
        }
        // The handles are simply overwritten, so a Memo is to be filled once; a second call would
        // lose track of the blocks set by the first.
        memo.coords = Bloc(coords);
        memo.pends = Bloc(capete);
        // The counts are coordinates, rings and arcs. The coordinates include the closing points
        // but not slot 0, so the closed square counts 5.
        poligon = {capete.back(), static_cast<std::int32_t>(inele.size()), 0};
    }
};

const std::vector<API_Coord> kPatrat{{20, 0}, {24, 0}, {24, 3}, {20, 3}};

// A tool's default record, on storey 0.
API_Element Implicit(API_ElemTypeID tip) {
    API_Element element;
    element.header.typeID = tip;
    // EXPECT and not ASSERT, because ASSERT can be used only in a function that returns void. A
    // failure here is reported and the caller goes on with the record as it is.
    EXPECT_EQ(api::ElementImplicit(&element, nullptr), NoError);
    return element;
}

// Each of the twelve kinds goes the same way: take the tool's default, give it a geometry, see it
// refused outside a step, make it inside one, then compare the model's element and the record read
// back.
TEST(Modificari, ElementeNoiDinImpliciteleUneltelor) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    DeschideCasa(gazda);
    struct Caz {
        const char* nume;
        API_ElemTypeID tip;
        int strat;  // the tool's, in the house
        std::function<void(API_Element&, Memo&)> geometrie;
    };
    // The geometry callback adds just what the default lacks. The shell needs nothing more, the
    // stair gets its line through coords with the blank slot 0 in front, and the door and the
    // window name the wall that holds them.
    const Caz cazuri[] = {
        {"perete", API_WallID, 2, [](API_Element& e, Memo&) { e.wall.begC = {20, 0}, e.wall.endC = {25, 0}; }},
        {"stalp", API_ColumnID, 2, [](API_Element& e, Memo&) { e.column.origoPos = {20, 5}; }},
        {"grinda", API_BeamID, 2, [](API_Element& e, Memo&) { e.beam.begC = {20, 5}, e.beam.endC = {24, 5}; }},
        {"placa", API_SlabID, 4, [](API_Element& e, Memo& m) { m.Contur(kPatrat, e.slab.poly); }},
        {"acoperis", API_RoofID, 5, [](API_Element& e, Memo& m) { m.Contur(kPatrat, e.shellBase.poly); }},
        {"invelitoare", API_ShellID, 5, [](API_Element&, Memo&) {}},
        {"scara", API_StairID, 8,
         [](API_Element&, Memo& m) { m.memo.coords = Memo::Bloc(std::vector<API_Coord>{{}, {20, 0}, {24, 0}}); }},
        {"usa", API_DoorID, 7, [](API_Element& e, Memo&) { e.opening.owner = kPereteSud, e.opening.objLoc = 5; }},
        {"fereastra", API_WindowID, 7, [](API_Element& e, Memo&) { e.opening.owner = kPereteSud, e.opening.objLoc = 5; }},
        {"obiect", API_ObjectID, 1, [](API_Element& e, Memo&) { e.object.pos = {21, 1}; }},
        {"lampa", API_LampID, 1, [](API_Element& e, Memo&) { e.object.pos = {21, 1}; }},
        {"zona", API_ZoneID, 6, [](API_Element& e, Memo& m) { m.Contur(kPatrat, e.zone.poly); }},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        API_Element element = Implicit(caz.tip);
        EXPECT_EQ(element.header.layer, caz.strat);
        EXPECT_TRUE(element.header.guid.IsNull());
        Memo memo;
        caz.geometrie(element, memo);
        // Counted before the refused call, so the check for one more element also shows that the
        // refusal added nothing.
        const std::size_t inainte = gazda.Modelul().elemente.Numar();
        // Only inside an undo step.
        EXPECT_EQ(api::CreeazaElementul(&element, &memo.memo), api::kInAfaraPasului);
        // PasAnulabil runs the lambda inside an undo step and hands back its code. On success
        // CreeazaElementul has written the new GUID into element.header, and the lookups below
        // depend on it.
        ASSERT_EQ(teste::PasAnulabil([&] { return api::CreeazaElementul(&element, &memo.memo); }), NoError);
        EXPECT_EQ(gazda.Modelul().elemente.Numar(), inainte + 1);
        const Element& facut = InModel(gazda, element.header.guid);
        // The cast relies on the model's kinds having the same numbers as API_ElemTypeID. A kind
        // renumbered on one side would fail here.
        EXPECT_EQ(static_cast<API_ElemTypeID>(facut.tip), caz.tip);
        EXPECT_EQ(facut.strat, caz.strat);
        EXPECT_EQ(facut.renovare, simulata::Renovare::Nou);
        // What the add-on reads back is what it made.
        API_Element citit;
        citit.header.guid = element.header.guid;
        ASSERT_EQ(api::CitesteElementul(&citit), NoError);
        EXPECT_EQ(citit.header.layer, caz.strat);
    }
    // Each got a GUID of its own; the door stands in the wall, on its story.
    std::set<GS::Guid> guiduri;
    // insert reports false for a value already in the set, so a GUID used twice anywhere in the
    // project, the house's own elements included, fails the test.
    for (const Element& e : gazda.Modelul().elemente) EXPECT_TRUE(guiduri.insert(e.guid).second);
    // One step for each case: the calls refused outside a step left no step behind.
    EXPECT_EQ(gazda.NumelePasilor().size(), std::size(cazuri));
}

// The structure decides where the thickness comes from, and the link to a storey above decides the
// height. A value given in the record counts only when neither of these overrides it.
TEST(Modificari, PeretelePrimesteGrosimeaStructurii) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    DeschideCasa(gazda);
    struct Caz {
        const char* nume;
        API_ModelElemStructureType structura;
        std::int32_t material, compozit;
        double grosime, inaltime;
        // legatura is the number of storeys up to the one the top is tied to, with 0 for a free
        // top whose height is the given one.
        short etaj, legatura;
        GSErrCode cod;
        double grosime_facuta, inaltime_facuta;
    };
    // In the linked row the height given is 2.0 and the wall made is 3.0, taken from the storeys.
    // The row after it starts on storey 1 and asks for one more, and there is no storey 2, so it
    // is refused.
    const Caz cazuri[] = {
        // The tool's composite (0.30 m) wins over a thickness given with it; a basic structure keeps it.
        {"compozitul uneltei", API_CompositeStructure, 2, 1, 0.2, 2.8, 0, 0, NoError, 0.3, 2.8},
        {"structura simpla", API_BasicStructure, 2, 1, 0.2, 2.8, 0, 0, NoError, 0.2, 2.8},
        {"legat de etajul de sus", API_BasicStructure, 2, 1, 0.2, 2.0, 0, 1, NoError, 0.2, 3.0},
        {"legat de un etaj care nu e", API_BasicStructure, 2, 1, 0.2, 2.0, 1, 1, api::kParametriGresiti, 0, 0},
        {"material care nu e", API_BasicStructure, 99, 1, 0.2, 2.8, 0, 0, api::kIdGresit, 0, 0},
        {"compozit care nu e", API_CompositeStructure, 2, 99, 0.2, 2.8, 0, 0, api::kIdGresit, 0, 0},
        {"fara grosime", API_BasicStructure, 2, 1, 0.0, 2.8, 0, 0, api::kParametriGresiti, 0, 0},
        {"etaj care nu e", API_BasicStructure, 2, 1, 0.2, 2.8, 7, 0, api::kParametriGresiti, 0, 0},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        API_Element perete = Implicit(API_WallID);
        // The default is checked first, since the rows' meaning rests on it: the tool is a
        // composite 0.3 thick before a row changes its structure.
        EXPECT_EQ(perete.wall.modelElemStructureType, API_CompositeStructure);
        EXPECT_EQ(perete.wall.thickness, 0.3);
        perete.wall.begC = {20, 0}, perete.wall.endC = {25, 0};
        perete.wall.modelElemStructureType = caz.structura;
        perete.wall.buildingMaterial = caz.material, perete.wall.composite = caz.compozit;
        perete.wall.thickness = caz.grosime, perete.wall.height = caz.inaltime;
        perete.header.floorInd = caz.etaj, perete.wall.relativeTopStory = caz.legatura;
        const std::size_t inainte = gazda.Modelul().elemente.Numar();
        EXPECT_EQ(teste::PasAnulabil([&] { return api::CreeazaElementul(&perete, nullptr); }), caz.cod);
        if (caz.cod != NoError) {
            // A refused record adds no element, so there is nothing to look up and the rest of the
            // loop is skipped.
            EXPECT_EQ(gazda.Modelul().elemente.Numar(), inainte);
            continue;
        }
        // The record comes back as made.
        EXPECT_EQ(perete.wall.thickness, caz.grosime_facuta);
        // The host writes its own thickness and height into the caller's record, so after the call
        // the record may differ from what was sent: in the first row 0.2 goes in and 0.3 comes
        // back.
        EXPECT_EQ(perete.wall.height, caz.inaltime_facuta);
        EXPECT_EQ(InModel(gazda, perete.header.guid).grosime, caz.grosime_facuta);
    }
}

// A wall's record places its reference line by its location, and its offset shifts the line further: a wall
// drawn on its axis has the location 1 and the offset 0, and its body is centred on the line.
TEST(Modificari, PeretelePusDupaLocSiOffset) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    DeschideCasa(gazda);
    const struct {
        short loc;
        double offset;
        // Worked for a wall running along x and 0.2 thick: location 0 puts the body from -0.2 to
        // 0, location 1 from -0.1 to 0.1, location 2 from 0 to 0.2. The offset is then added to
        // both faces, so location 1 with 0.05 gives -0.05 and 0.15.
        double dreapta, stanga;  // the body's faces, left of the line along x
    } cazuri[] = {
        {0, 0.0, -0.2, 0.0}, {1, 0.0, -0.1, 0.1}, {2, 0.0, 0.0, 0.2}, {1, 0.05, -0.05, 0.15}, {0, -0.1, -0.3, -0.1},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(std::to_string(caz.loc) + " " + std::to_string(caz.offset));
        API_Element perete = Implicit(API_WallID);
        perete.wall.begC = {20, 0}, perete.wall.endC = {25, 0};
        perete.wall.modelElemStructureType = API_BasicStructure;
        // Both ends get the same thickness, so the body is a plain rectangle. The basic structure
        // set above is what lets 0.2 stand instead of the composite's 0.3.
        perete.wall.thickness = perete.wall.thickness1 = 0.2;
        perete.wall.referenceLineLocation = caz.loc;
        perete.wall.offset = caz.offset;
        // The expected faces are those of a wall that is not flipped, so the flag is set here
        // instead of being left to the tool's default.
        perete.wall.flipped = false;
        ASSERT_EQ(teste::PasAnulabil([&] { return api::CreeazaElementul(&perete, nullptr); }), NoError);
        const std::vector<simulata::Punct> corp = simulata::ConturulPeretelui(InModel(gazda, perete.header.guid));
        ASSERT_EQ(corp.size(), 4u);
        // The contour starts on the right-hand face and its third corner lies on the left-hand
        // one. The faces are computed sums, hence the tolerance.
        EXPECT_NEAR(corp[0].y, caz.dreapta, 1e-9);
        EXPECT_NEAR(corp[2].y, caz.stanga, 1e-9);
        API_Element citit{};
        citit.header.guid = perete.header.guid;
        ASSERT_EQ(api::CitesteElementul(&citit), NoError);
        EXPECT_EQ(citit.wall.offset, caz.offset) << "the offset comes back as given";
    }
}

// A change by mask takes the marked fields only; the element's layer and the layer it goes to are checked.
TEST(Modificari, SchimbareCuMasca) {
    struct Caz {
        const char* nume;
        GS::Guid guid;
        std::function<void(API_Element&, API_Element&)> schimba;  // sets and marks
        GSErrCode cod;
        // Left empty in the refused rows, where the whole model is compared with its earlier copy
        // instead.
        std::function<void(const Element&)> verifica;
    };
    // The wall used in most rows starts on layer 2 as a composite 0.3 thick. The rows cover a
    // marked field, an unmarked one, fields that another field overrides, and both ends of a layer
    // change: the layer the element is on and the layer it is sent to.
    const Caz cazuri[] = {
        {"stratul", kPeretePV, [](API_Element& e, API_Element& m) { e.header.layer = 3, api::MarcheazaInMasca(m.header.layer); },
         NoError, [](const Element& p) { EXPECT_EQ(p.strat, 3); }},
        {"renovarea", kPeretePV,
         [](API_Element& e, API_Element& m) { e.headExtra.renovationStatus = 3, api::MarcheazaInMasca(m.headExtra.renovationStatus); },
         NoError, [](const Element& p) { EXPECT_EQ(p.renovare, simulata::Renovare::Demolat); }},
        {"nemarcat nu se schimba", kPeretePV, [](API_Element& e, API_Element&) { e.wall.thickness = 0.1, e.header.layer = 3; },
         NoError, [](const Element& p) { EXPECT_EQ(p.grosime, 0.3); EXPECT_EQ(p.strat, 2); }},
        {"grosimea cu structura simpla", kPeretePV,
         [](API_Element& e, API_Element& m) {
             // The three fields go together. With the thickness alone the wall stays a composite
             // and keeps 0.3, as the next row shows; the switch to a basic structure is what makes
             // 0.2 count.
             e.wall.thickness = 0.2, e.wall.modelElemStructureType = API_BasicStructure, e.wall.buildingMaterial = 2;
             api::MarcheazaInMasca(m.wall.thickness), api::MarcheazaInMasca(m.wall.modelElemStructureType);
             api::MarcheazaInMasca(m.wall.buildingMaterial);
         },
         NoError, [](const Element& p) { EXPECT_EQ(p.grosime, 0.2); EXPECT_EQ(p.structura, simulata::Structura::Material); }},
        {"grosimea sub compozit", kPeretePV, [](API_Element& e, API_Element& m) { e.wall.thickness = 0.2, api::MarcheazaInMasca(m.wall.thickness); },
         NoError, [](const Element& p) { EXPECT_EQ(p.grosime, 0.3); }},
        {"inaltimea si legatura", kPeretePV,
         [](API_Element& e, API_Element& m) {
             // The link is set to 0 along with the height, because a linked wall takes its height
             // from the storeys: the next row links the same wall one storey up and gets 3.0.
             e.wall.height = 2.5, e.wall.relativeTopStory = 0;
             api::MarcheazaInMasca(m.wall.height), api::MarcheazaInMasca(m.wall.relativeTopStory);
         },
         NoError, [](const Element& p) { EXPECT_EQ(p.inaltime, 2.5); EXPECT_EQ(p.legatura_sus, 0); }},
        {"legat sus", kPeretePV, [](API_Element& e, API_Element& m) { e.wall.relativeTopStory = 1, api::MarcheazaInMasca(m.wall.relativeTopStory); },
         NoError, [](const Element& p) { EXPECT_EQ(p.inaltime, 3.0); EXPECT_EQ(p.legatura_sus, 1); }},
        {"trapez", kPeretePV,
         [](API_Element& e, API_Element& m) {
             // Type 1 makes the wall taper, and thickness1 is then the thickness at its other end.
             e.wall.type = 1, e.wall.thickness1 = 0.2;
             api::MarcheazaInMasca(m.wall.type), api::MarcheazaInMasca(m.wall.thickness1);
         },
         NoError, [](const Element& p) { EXPECT_EQ(p.tipizate.Ale<simulata::CampuriPerete>().grosime_capat_citit(), 0.2); }},
        {"placa pe alt compozit", kPlacaParter,
         [](API_Element& e, API_Element& m) { e.slab.composite = 3, api::MarcheazaInMasca(m.slab.composite); },
         NoError, [](const Element& p) { EXPECT_EQ(p.compozit, 3); EXPECT_EQ(p.grosime, 0.2); }},
        {"stalpul", kStalp,
         [](API_Element& e, API_Element& m) { e.column.height = 2.4, api::MarcheazaInMasca(m.column.height); },
         NoError, [](const Element& p) { EXPECT_EQ(p.inaltime, 2.4); }},
        {"pe strat blocat", kPeretePV,
         [](API_Element& e, API_Element& m) { e.header.layer = kStratBlocat, api::MarcheazaInMasca(m.header.layer); },
         api::kStratBlocat, nullptr},
        {"pe strat ascuns", kPeretePV,
         [](API_Element& e, API_Element& m) { e.header.layer = kStratAscuns, api::MarcheazaInMasca(m.header.layer); },
         api::kStratAscuns, nullptr},
        {"pe strat care nu e", kPeretePV, [](API_Element& e, API_Element& m) { e.header.layer = 99, api::MarcheazaInMasca(m.header.layer); },
         api::kIdGresit, nullptr},
        {"de pe strat blocat", kLinieBlocata,
         [](API_Element& e, API_Element& m) { e.headExtra.renovationStatus = 1, api::MarcheazaInMasca(m.headExtra.renovationStatus); },
         api::kStratBlocat, nullptr},
        {"de pe strat ascuns", kMasaAscunsa,
         [](API_Element& e, API_Element& m) { e.headExtra.renovationStatus = 1, api::MarcheazaInMasca(m.headExtra.renovationStatus); },
         api::kStratAscuns, nullptr},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        // A new host for every row, so that a change made by one row cannot become the starting
        // point of the next.
        teste::Proba proba;
        auto& gazda = proba.gazda;
        DeschideCasa(gazda);
        // A copy, not a reference, since it has to keep the state from before the change.
        const simulata::Model inainte = gazda.Modelul();
        API_Element element, masca;
        element.header.guid = caz.guid;
        // The record is filled from the element before it is edited, so fields that are marked but
        // not set by the row still carry the element's own values.
        ASSERT_EQ(api::CitesteElementul(&element), NoError);
        caz.schimba(element, masca);
        // Being outside a step is answered first: even the rows that would be refused for their
        // layer give kInAfaraPasului here and their own code only inside a step.
        EXPECT_EQ(api::SchimbaElementul(&element, &masca, nullptr, 0, true), api::kInAfaraPasului);
        EXPECT_EQ(teste::PasAnulabil([&] { return api::SchimbaElementul(&element, &masca, nullptr, 0, true); }), caz.cod);
        if (caz.verifica) caz.verifica(InModel(gazda, caz.guid));
        if (caz.cod != NoError) {
            // Covers both calls above: neither the one outside a step nor the one refused inside
            // it may leave a trace in the model.
            EXPECT_EQ(gazda.Modelul(), inainte);
        }
    }
}

// A wall shortened past one of its openings is refused, as the opening itself would be; one shortened short of
// them is made.
TEST(Modificari, PeretelScurtatPanaLaGoluri) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    DeschideCasa(gazda);
    // Copied, because the loop changes the model and the window's numbers are needed in both
    // passes.
    const Element fereastra = InModel(gazda, kFereastraF01);
    // distanta is measured to the middle of the opening, so half the width is added: an opening at
    // 2.0 that is 1.0 wide ends at 2.5. This has to be the furthest end among the wall's openings,
    // or the second length would cut into another one.
    const double capat_gol = fereastra.distanta + fereastra.latime / 2.0;
    const simulata::Model inainte = gazda.Modelul();
    // The refused length comes first, so both passes start from the wall at its original length.
    // They lie 0.01 on either side of the opening's end.
    for (const auto& [lungime, cod] : {std::pair{capat_gol - 0.01, api::kParametriGresiti}, std::pair{capat_gol + 0.01, NoError}}) {
        API_Element perete, masca;
        perete.header.guid = fereastra.proprietar;
        ASSERT_EQ(api::CitesteElementul(&perete), NoError);
        const double l = std::hypot(perete.wall.endC.x - perete.wall.begC.x, perete.wall.endC.y - perete.wall.begC.y);
        // Makes sure that both lengths really shorten the wall; with a shorter wall in the house
        // the second pass would lengthen it and prove nothing.
        ASSERT_GT(l, capat_gol + 0.01);
        // The end point is moved along the wall's own line by the factor lungime / l, so the
        // direction and the start stay as they were and just the length changes.
        perete.wall.endC = {perete.wall.begC.x + (perete.wall.endC.x - perete.wall.begC.x) * lungime / l,
                            perete.wall.begC.y + (perete.wall.endC.y - perete.wall.begC.y) * lungime / l};
        api::MarcheazaInMasca(masca.wall.endC);
        EXPECT_EQ(teste::PasAnulabil([&] { return api::SchimbaElementul(&perete, &masca, nullptr, 0, true); }), cod)
            << lungime;
        if (cod != NoError) {
            EXPECT_EQ(gazda.Modelul(), inainte);
        }
    }
}

// The memo reaches the column only when the call's memo mask names the segments. The same edited
// memo is sent twice, without and with that mask, to show the difference.
TEST(Modificari, SegmenteleStalpuluiDinMemo) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    DeschideCasa(gazda);
    API_Element stalp, masca;
    stalp.header.guid = kStalp;
    ASSERT_EQ(api::CitesteElementul(&stalp), NoError);
    Memo memo;
    ASSERT_EQ(api::CitesteMemo(&kStalp, &memo.memo, api::kMemoSegmenteStalp), NoError);
    // A handle points to the block's pointer, so it is dereferenced once to reach the data. The
    // segments start at index 0, unlike the coordinates, and writing through this pointer edits
    // the memo itself.
    auto* segment = reinterpret_cast<API_SegmentStructure*>(*memo.memo.columnSegments);
    segment->buildingMaterial = 5;
    // Without the memo's part in its mask, the memo is not looked at.
    ASSERT_EQ(teste::PasAnulabil([&] { return api::SchimbaElementul(&stalp, &masca, &memo.memo, 0, true); }), NoError);
    EXPECT_EQ(InModel(gazda, kStalp).material, 1);
    ASSERT_EQ(teste::PasAnulabil([&] { return api::SchimbaElementul(&stalp, &masca, &memo.memo, api::kMemoSegmenteStalp, true); }),
              NoError);
    EXPECT_EQ(InModel(gazda, kStalp).material, 5);
    // The pointer still refers to the block in memo, so the next call sends this number. There is
    // no material 99, and the answer is the code for a wrong id, not for a wrong memo.
    segment->buildingMaterial = 99;
    EXPECT_EQ(teste::PasAnulabil([&] { return api::SchimbaElementul(&stalp, &masca, &memo.memo, api::kMemoSegmenteStalp, true); }),
              api::kIdGresit);

    // Two segments of their own, read back as two.
    Memo doua;
    doua.memo.columnSegments = Memo::Bloc(std::vector<API_SegmentStructure>{
        {API_BasicStructure, 1, 0}, {API_BasicStructure, 5, 0}});
    // The record's count is set to match the two segments in the block.
    stalp.column.nSegments = 2;
    ASSERT_EQ(teste::PasAnulabil([&] { return api::SchimbaElementul(&stalp, &masca, &doua.memo, api::kMemoSegmenteStalp, true); }),
              NoError);
    // Read again from the host, so the count checked next is the one the model now holds and not
    // the 2 written above.
    ASSERT_EQ(api::CitesteElementul(&stalp), NoError);
    EXPECT_EQ(stalp.column.nSegments, 2);
    Memo citit;
    ASSERT_EQ(api::CitesteMemo(&kStalp, &citit.memo, api::kMemoSegmenteStalp), NoError);
    // The block's size is in bytes, so it is compared with two whole structures and not with the
    // number 2.
    ASSERT_EQ(gazda.MarimeaBlocului(citit.memo.columnSegments), 2 * sizeof(API_SegmentStructure));
    EXPECT_EQ(reinterpret_cast<const API_SegmentStructure*>(*citit.memo.columnSegments)[1].buildingMaterial, 5);
}

// A window's library parameters come from the tool's memo and go back as the memo gave them.
TEST(Modificari, ParametriiFerestreiDinMemo) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    DeschideCasa(gazda);
    API_Element fereastra;
    fereastra.header.typeID = API_WindowID;
    Memo memo;
    // With a memo passed in, the tool gives its library parameters too. The memo then owns their
    // block, and Memo releases it at the end.
    ASSERT_EQ(api::ElementImplicit(&fereastra, &memo.memo), NoError);
    ASSERT_EQ(gazda.MarimeaBlocului(memo.memo.params), 2 * sizeof(API_AddParType));
    // Points into the memo's block, so the edits below are what the later calls send.
    auto* parametri = reinterpret_cast<API_AddParType*>(*memo.memo.params);
    EXPECT_STREQ(parametri[0].name, "gs_frame_thk");
    fereastra.opening.owner = kPereteSud;
    fereastra.opening.objLoc = 5;
    // A parameter the part defines (the second: the first is none of its) comes as the part's kind: its number
    // given as a text is refused.
    const API_AddParType al_doilea = parametri[1];
    parametri[1].typeID = APIParT_CString;
    EXPECT_EQ(teste::PasAnulabil([&] { return api::CreeazaElementul(&fereastra, &memo.memo); }), api::kParametriGresiti);
    // Put back, so that the next call is judged by the changes below and not by the wrong kind
    // just tried.
    parametri[1].typeID = al_doilea.typeID;
    parametri[0].real = 0.08;
    // The second, named as no parameter of the part, is kept as given: an array of two rows of two.
    std::snprintf(parametri[1].name, sizeof parametri[1].name, "%s", "kervo_grila");
    // Two rows of two need a block of four numbers. The block stays with the memo through the
    // parameter's own array handle.
    parametri[1].typeMod = API_ParArray, parametri[1].dim1 = 2, parametri[1].dim2 = 2;
    parametri[1].array = Memo::Bloc(std::vector<double>{1, 2, 3, 4});
    ASSERT_EQ(teste::PasAnulabil([&] { return api::CreeazaElementul(&fereastra, &memo.memo); }), NoError);

    Memo citit;
    // The window is found by the GUID that the successful creation wrote into the record.
    ASSERT_EQ(api::CitesteMemo(&fereastra.header.guid, &citit.memo, api::kMemoParametri), NoError);
    ASSERT_EQ(gazda.MarimeaBlocului(citit.memo.params), 2 * sizeof(API_AddParType));
    const auto* inapoi = reinterpret_cast<const API_AddParType*>(*citit.memo.params);
    EXPECT_EQ(inapoi[0].real, 0.08);
    EXPECT_EQ(inapoi[0].typeID, parametri[0].typeID);
    ASSERT_EQ(inapoi[1].typeMod, API_ParArray);
    EXPECT_EQ(inapoi[1].dim1, 2);
    EXPECT_EQ(inapoi[1].dim2, 2);
    // Index 3 is the last of the four numbers, at row two and column two, so the whole array made
    // the trip and not just its start.
    EXPECT_EQ(reinterpret_cast<const double*>(*inapoi[1].array)[3], 4.0);

    // An array whose block is shorter than it says is refused.
    parametri[1].dim1 = 3;
    // The parameter now claims 3 by 2, which is six numbers, while the block still holds four.
    EXPECT_EQ(teste::PasAnulabil([&] { return api::CreeazaElementul(&fereastra, &memo.memo); }), api::kParametriGresiti);
    // Under the part's own name, one of its numbers, the array is another kind than the part's.
    parametri[1].dim1 = 2;
    // The whole name field is copied, terminator included, so nothing of the longer or shorter
    // earlier name is left behind.
    std::memcpy(parametri[1].name, al_doilea.name, sizeof parametri[1].name);
    EXPECT_EQ(teste::PasAnulabil([&] { return api::CreeazaElementul(&fereastra, &memo.memo); }), api::kParametriGresiti);
}

// One unusable GUID refuses the whole list. In two rows the deletable wall stands first, so a
// deletion that worked its way down the list would be caught by the count.
TEST(Modificari, StergereaToateSauNimic) {
    struct Caz {
        const char* nume;
        std::vector<GS::Guid> guiduri;
        GSErrCode cod;
        std::size_t sterse;  // with what went along
    };
    // The south wall takes its two windows with it, which makes three elements gone for one GUID
    // given.
    const Caz cazuri[] = {
        {"peretele cu ferestrele lui", {kPereteSud}, NoError, 3},
        {"fereastra singura", {kFereastraF01}, NoError, 1},
        {"un GUID necunoscut", {kPeretePV, G("00000000-0000-0000-0000-00000000BEEF")}, api::kIdGresit, 0},
        {"pe strat blocat", {kPeretePV, kLinieBlocata}, api::kStratBlocat, 0},
        {"pe strat ascuns", {kMasaAscunsa}, api::kStratAscuns, 0},
        {"lista goala", {}, api::kParametriGresiti, 0},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        teste::Proba proba;
        auto& gazda = proba.gazda;
        DeschideCasa(gazda);
        const std::size_t inainte = gazda.Modelul().elemente.Numar();
        const auto numar = static_cast<std::int32_t>(caz.guiduri.size());
        // The empty list still passes a valid pointer, so what is refused is the count of 0 and
        // not a null address.
        const API_Guid* lista = caz.guiduri.empty() ? &kPeretePV : caz.guiduri.data();
        EXPECT_EQ(teste::PasAnulabil([&] { return api::StergeElementele(lista, numar); }), caz.cod);
        EXPECT_EQ(gazda.Modelul().elemente.Numar(), inainte - caz.sterse);
        // What is left still saves: no door or window lost its wall.
        std::string text, eroare;
        EXPECT_TRUE(simulata::ScrieProiectul(gazda.Modelul(), text, eroare)) << eroare;
    }
}

// A step whose body fails leaves nothing; Undo after a good one gives back the saved project byte for byte,
// and the journal names the step.
TEST(Modificari, PasulEsuatSeDaInapoiIarUndoRefaceProiectul) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    DeschideCasa(gazda);
    const auto dosar = teste::DosarNou("modificari");
    std::string eroare;
    // The reference file for the whole test. The failed step and the Undo are both judged by
    // saving again and comparing bytes with it.
    ASSERT_TRUE(gazda.SalveazaProiectul(Lat(dosar / "inainte.pln"), eroare)) << eroare;
    // Three changes of different kinds in one step: a new wall, a slab on another composite, and
    // the south wall deleted. NoError is zero, so the first call that fails ends the lambda with
    // its code.
    auto schimba = [] {
        API_Element perete = Implicit(API_WallID);
        perete.wall.begC = {20, 0}, perete.wall.endC = {25, 0};
        if (const GSErrCode cod = api::CreeazaElementul(&perete, nullptr)) return cod;
        API_Element placa, masca;
        placa.header.guid = kPlacaParter;
        api::CitesteElementul(&placa);
        placa.slab.composite = 3, api::MarcheazaInMasca(masca.slab.composite);
        if (const GSErrCode cod = api::SchimbaElementul(&placa, &masca, nullptr, 0, true)) return cod;
        return api::StergeElementele(&kPereteSud, 1);
    };
    // All three changes must first succeed and only then is the step given up. If one of them
    // failed the body would answer 1 instead of kAnulat, and the check would tell the two apart.
    EXPECT_EQ(teste::PasAnulabil([&] { return schimba() == NoError ? api::kAnulat : GSErrCode{1}; }), api::kAnulat);
    ASSERT_TRUE(gazda.SalveazaProiectul(Lat(dosar / "esuat.pln"), eroare)) << eroare;
    EXPECT_EQ(teste::ContinutulFisierului(dosar / "esuat.pln"), teste::ContinutulFisierului(dosar / "inainte.pln"));

    // Emptied so that the search below finds the calls of the named step and not those of the one
    // given up before it.
    gazda.GolesteJurnalul();
    ASSERT_EQ(teste::PasAnulabil(schimba, "KERVO: 3 operatii"), NoError);
    ASSERT_TRUE(gazda.SalveazaProiectul(Lat(dosar / "schimbat.pln"), eroare)) << eroare;
    EXPECT_NE(teste::ContinutulFisierului(dosar / "schimbat.pln"), teste::ContinutulFisierului(dosar / "inainte.pln"));
    bool pas_in_jurnal = false, perete_in_jurnal = false;
    for (const auto& apel : gazda.Jurnalul()) {
        // The step's name is looked for with its quotes, anywhere in the arguments. The wall's
        // entry has to begin with its kind, which is what rfind from position 0 checks.
        pas_in_jurnal |= apel.operatie == "RuleazaPasAnulabil" && apel.argumente.find("\"KERVO: 3 operatii\"") != std::string::npos;
        perete_in_jurnal |= apel.operatie == "CreeazaElementul" && apel.argumente.rfind("{perete ", 0) == 0;
    }
    EXPECT_TRUE(pas_in_jurnal);
    EXPECT_TRUE(perete_in_jurnal);

    // A single Undo must take back all three changes, since they were made in one step.
    ASSERT_TRUE(gazda.Anuleaza());
    ASSERT_TRUE(gazda.SalveazaProiectul(Lat(dosar / "dupa.pln"), eroare)) << eroare;
    EXPECT_EQ(teste::ContinutulFisierului(dosar / "dupa.pln"), teste::ContinutulFisierului(dosar / "inainte.pln"));
}

// Memory running short at the k-th block: the host's own blocks for a memo, then the add-on's.
TEST(Modificari, MemoriaInsuficienta) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    DeschideCasa(gazda);
    // The window's memo: its parameters, then the block of each parameter that holds an array.
    int reusit_la = 0;
    // Fails the first allocation, then the second, and so on until the call gets through. The
    // limit of 5 keeps the loop from running on if it never does.
    for (int k = 1; k <= 5 && reusit_la == 0; ++k) {
        SCOPED_TRACE(k);
        gazda.EsueazaAlocarea(k);
        API_Element fereastra;
        fereastra.header.typeID = API_WindowID;
        API_ElementMemo memo;
        const GSErrCode cod = api::ElementImplicit(&fereastra, &memo);
        if (cod == NoError) {
            reusit_la = k;
            EXPECT_NE(memo.params, nullptr);
            // On success the memo belongs to the caller and has to be released, or the count of
            // blocks left below would not be zero.
            EXPECT_EQ(api::ElibereazaMemo(&memo), NoError);
        } else {
            EXPECT_EQ(cod, api::kFaraMemorie);
            EXPECT_EQ(memo.params, nullptr);
        }
        // Checked on both paths: a call that fails half way must give back what it had already
        // allocated.
        EXPECT_EQ(gazda.BlocuriNeeliberate(), 0u);
        // Zero turns the planted failure off, so that one left unused in the last pass does not
        // reach the calls that follow.
        gazda.EsueazaAlocarea(0);
    }
    EXPECT_EQ(reusit_la, 2);  // one block, so only the first allocation could fail

    gazda.EsueazaAlocarea(2);
    // doi starts with an address that is not null and is not read through. It lets the check below
    // show that the failed call itself set the handle to null.
    GSHandle unu = nullptr, doi = reinterpret_cast<GSHandle>(&unu);
    EXPECT_EQ(api::AlocaManer(8, &unu), NoError);
    EXPECT_EQ(api::AlocaManer(8, &doi), api::kFaraMemorie);
    EXPECT_EQ(doi, nullptr);
    // Only the first block was allocated, so it is the only one to release.
    EXPECT_EQ(api::ElibereazaManer(unu), NoError);
}

// With the modal loop on, a call queued before an alert opens (the second delivery of the same call) runs
// inside the alert, within the handler that opened it; without it, only after that handler returns.
TEST(Modificari, AlertaModalaRuleazaApelurileDinCoada) {
    for (const bool modala : {true, false}) {
        SCOPED_TRACE(modala);
        teste::Proba proba;
        auto& gazda = proba.gazda;
        gazda.BuclaInAlerte(modala);
        std::vector<std::string> ordine;
        int adancime = 0;
        // The lambda replaces what the add-on's service does and captures this pass's local
        // variables by reference, which is why it is removed again at the end of the pass.
        proba::LaServiciu() = [&] {
            ordine.push_back("serviciu la adancimea " + std::to_string(adancime));
            // A call that arrives while the alert is open returns here. Without this it would open
            // an alert of its own inside the first.
            if (adancime > 0) return NoError;
            ++adancime;
            DG::Alerta(DG::kAlertaInformare, u"KERVO", u"Modific modelul?", u"", u"Renunță", u"Modifică");
            --adancime;
            ordine.push_back("alerta inchisa");
            return NoError;
        };
        // Set before the call is made, since it applies to the next one queued: that single call
        // will be delivered twice.
        gazda.UrmatorulApelDinBucla(simulata::Livrare::Dubla);
        ASSERT_EQ(api::CheamaServiciulDinBucla(&proba::kModul, proba::kServiciu, proba::kVersiune, nullptr, true), NoError);
        gazda.Pompeaza(std::chrono::milliseconds(200));
        // With the loop on, the second delivery runs while the alert is open and finds depth 1, so
        // there is one alert. With it off, the second delivery waits for the handler to return,
        // finds depth 0 and opens an alert of its own, so each line appears twice.
        const std::vector<std::string> asteptat =
            modala ? std::vector<std::string>{"serviciu la adancimea 0", "serviciu la adancimea 1", "alerta inchisa"}
                   : std::vector<std::string>{"serviciu la adancimea 0", "alerta inchisa", "serviciu la adancimea 0",
                                              "alerta inchisa"};
        EXPECT_EQ(ordine, asteptat);
        // The handler lives outside this scope, and the variables captured by the lambda end with
        // it.
        proba::LaServiciu() = nullptr;
    }
}

TEST(Modificari, ImpliciteleSeSalveazaSiSeCitesc) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    // The house is not opened here, so the defaults come from the host and not from a project's
    // own tools.
    gazda.ProiectNou();
    // A new project has the host's own defaults.
    API_Element perete = Implicit(API_WallID);
    EXPECT_EQ(perete.wall.thickness, 0.3);
    EXPECT_EQ(perete.header.layer, api::kStratulGazdei);
    API_Element nimic;
    nimic.header.typeID = API_MorphID;
    // A kind with no default of its own is refused for its parameters.
    EXPECT_EQ(api::ElementImplicit(&nimic, nullptr), api::kParametriGresiti);

    simulata::Model model = simulata::ProiectNou();
    Element stalp;
    // Set apart from zero, so that a default lost on the way to the file or back would make the
    // two models differ.
    stalp.tip = TipElement::Stalp, stalp.inaltime = 2.5, stalp.legatura_sus = 1;
    model.implicite.push_back(stalp);
    std::string text, eroare;
    ASSERT_TRUE(simulata::ScrieProiectul(model, text, eroare)) << eroare;
    simulata::Model citit;
    ASSERT_TRUE(simulata::CitesteProiectul(text, citit, eroare)) << eroare;
    EXPECT_EQ(citit, model);

    // The text is left open after the key: each row supplies the value and the closing brace is
    // added below. The rest is valid, so the value is what gets refused.
    const std::string baza = R"({"format":"kervo-pln","versiune":1,"etaje":[{"index":0}],"implicite":)";
    const struct {
        const char* implicite;
        const char* motiv;
    } gresite[] = {
        {R"([{"tip":"perete","guid":"00000000-0000-0000-0000-000000000001"}])", "`implicite[0]` are membrul necunoscut `guid`"},
        {R"([{"tip":"perete"},{"tip":"perete"}])", "unealta `perete` apare de două ori în `implicite`"},
        {R"([{"tip":"perete","legatura_sus":40000}])", "`implicite[0].legatura_sus` trebuie să fie un număr întreg de la -32768 la 32767"},
        {R"({})", "`implicite` trebuie să fie o listă"},
    };
    for (const auto& caz : gresite) {
        SCOPED_TRACE(caz.implicite);
        EXPECT_FALSE(simulata::CitesteProiectul(baza + caz.implicite + "}", citit, eroare));
        // The reason is searched for within the message, which may say more around it. The rows
        // pin down the path it names, such as the index in the list and the field.
        EXPECT_NE(eroare.find(caz.motiv), std::string::npos) << eroare;
    }
}

}  // namespace

namespace {

// A single-plane roof, a stair along its baseline and an extruded shell keep what their records and memos say,
// read it back, and have it again after the project is saved and opened; what does not fit is refused.
TEST(Modificari, AcoperisScaraSiInvelitoareDinRecord) {
    // Three kinds are followed through the same stages: refused variants first, then creation,
    // then saving and opening, then the record and memo read back field by field.
    teste::Proba proba;
    auto& gazda = proba.gazda;
    DeschideCasa(gazda);
    API_Element acoperis = Implicit(API_RoofID);
    Memo memo_acoperis;
    memo_acoperis.Contur(kPatrat, acoperis.shellBase.poly);
    // One entry for each coordinate slot: the closed square has five points, and the blank slot 0
    // makes six.
    memo_acoperis.memo.roofEdgeTypes = Memo::Bloc(std::vector<std::int32_t>(6, 0));
    acoperis.roof.pivotLine = {{20, 0}, {24, 0}};
    acoperis.roof.slopeAngle = 0.5;
    acoperis.roof.posSign = false;
    acoperis.roof.sideMat = 2;

    API_Element scara = Implicit(API_StairID);
    scara.stair.baseLinePosition = 0;
    scara.stair.flightWidth = 1.0;
    Memo memo_scara;
    // The baseline has two points. Its coordinates below hold three entries, because they too
    // begin with a blank slot.
    memo_scara.memo.stairBaseLine = {2, 0, 0};
    memo_scara.memo.stairBaseLineCoords = Memo::Bloc(std::vector<API_Coord>{{}, {20, 0}, {24, 0}});

    API_Element invelitoare = Implicit(API_ShellID);
    invelitoare.shell.slantAngle = invelitoare.shell.profilePlaneTilt = 1.5;
    // Four coordinates, one ring and one arc. The profile is a triangle whose first point is
    // repeated at the end, and the blocks below have five entries for the slot in front.
    invelitoare.shell.shapePolygon = {4, 1, 1};
    invelitoare.shell.begC = {1, 2, 0};
    invelitoare.shell.extrusionVector = {5, 0, 0};
    Memo memo_invelitoare;
    memo_invelitoare.memo.shellShapeCoords = Memo::Bloc(std::vector<API_Coord>{{}, {0, 0}, {1, 1}, {2, 0}, {0, 0}});
    memo_invelitoare.memo.shellShapePends = Memo::Bloc(std::vector<std::int32_t>{0, 4});
    // The arc runs from point 1 to point 2, counted from 1 like the coordinates.
    memo_invelitoare.memo.shellShapeArcs = Memo::Bloc(std::vector<API_PolyArc>{{1, 2, -1.0}});
    // The flags follow the coordinate slots as well. The single zero after slot 0, at index 3, is
    // the one looked for when the memo is read back.
    memo_invelitoare.memo.shellShapeBodyFlags = Memo::Bloc(std::vector<char>{0, 1, 1, 0, 1});

    // Refused: a slope of a right angle, an edge-kind list shorter than the outline, a profile whose last
    // contour does not end on its count.
    API_Element gresit = acoperis;
    gresit.roof.slopeAngle = std::numbers::pi / 2.0;
    EXPECT_EQ(teste::PasAnulabil([&] { return api::CreeazaElementul(&gresit, &memo_acoperis.memo); }), api::kParametriGresiti);
    {
        Memo scurt;
        scurt.Contur(kPatrat, gresit.shellBase.poly);
        scurt.memo.roofEdgeTypes = Memo::Bloc(std::vector<std::int32_t>(5, 0));
        // Takes back the right angle tried above, leaving the short edge list as the one thing
        // wrong. The polygon's counts are overwritten too, but they are the same square's.
        gresit = acoperis;
        EXPECT_EQ(teste::PasAnulabil([&] { return api::CreeazaElementul(&gresit, &scurt.memo); }), api::kPoligonGresit);
    }
    API_Element profil_gresit = invelitoare;
    // The ring list still says that the contour ends at 4, so the count and the list disagree.
    profil_gresit.shell.shapePolygon.nCoords = 3;
    EXPECT_EQ(teste::PasAnulabil([&] { return api::CreeazaElementul(&profil_gresit, &memo_invelitoare.memo); }), api::kPoligonGresit);

    ASSERT_EQ(teste::PasAnulabil([&] { return api::CreeazaElementul(&acoperis, &memo_acoperis.memo); }), NoError);
    ASSERT_EQ(teste::PasAnulabil([&] { return api::CreeazaElementul(&scara, &memo_scara.memo); }), NoError);
    ASSERT_EQ(teste::PasAnulabil([&] { return api::CreeazaElementul(&invelitoare, &memo_invelitoare.memo); }), NoError);
    // The flight lies to the right of a baseline on its left edge.
    const Element& facuta = InModel(gazda, scara.header.guid);
    // Four corners worked out from a baseline of two points. It runs from x 20 to 24 at y 0 with a
    // width of 1, so the flight to its right covers y from -1 to 0.
    ASSERT_EQ(facuta.contur.size(), 4u);
    EXPECT_EQ(facuta.contur[0].y, -1.0);
    EXPECT_EQ(facuta.contur[2].y, 0.0);

    const auto dosar = teste::DosarNou("elemente-noi");
    std::string eroare;
    ASSERT_TRUE(gazda.SalveazaProiectul(Lat(dosar / "noi.pln"), eroare)) << eroare;
    // Opening replaces the model, so facuta must not be used after this. The elements are found
    // again by GUID, which the file keeps.
    ASSERT_TRUE(gazda.DeschideProiectul(Lat(dosar / "noi.pln"), eroare)) << eroare;

    API_Element a;
    a.header.guid = acoperis.header.guid;
    ASSERT_EQ(api::CitesteElementul(&a), NoError);
    EXPECT_EQ(a.roof.slopeAngle, 0.5);
    EXPECT_FALSE(a.roof.posSign);
    EXPECT_EQ(a.roof.sideMat, 2);
    EXPECT_EQ(a.roof.pivotLine.c2.x, 24.0);
    Memo citit_acoperis;
    ASSERT_EQ(api::CitesteMemo(&a.header.guid, &citit_acoperis.memo, api::kMemoPoligon), NoError);
    // Six entries again, slot 0 included: the edge kinds come back in the layout they were given
    // in.
    EXPECT_EQ(gazda.MarimeaBlocului(citit_acoperis.memo.roofEdgeTypes), 6 * sizeof(std::int32_t));

    API_Element s;
    s.header.guid = scara.header.guid;
    ASSERT_EQ(api::CitesteElementul(&s), NoError);
    EXPECT_EQ(s.stair.baseLinePosition, 0);
    Memo citit_scara;
    ASSERT_EQ(api::CitesteMemo(&s.header.guid, &citit_scara.memo, api::kMemoPoligon), NoError);
    EXPECT_EQ(citit_scara.memo.stairBaseLine.nCoords, 2);
    ASSERT_NE(citit_scara.memo.stairBaseLineCoords, nullptr);
    // Index 2 is the second and last point of the baseline, because slot 0 is blank.
    EXPECT_EQ(reinterpret_cast<const API_Coord*>(*citit_scara.memo.stairBaseLineCoords)[2].x, 24.0);

    API_Element i;
    i.header.guid = invelitoare.header.guid;
    ASSERT_EQ(api::CitesteElementul(&i), NoError);
    EXPECT_EQ(i.shell.slantAngle, 1.5);
    EXPECT_EQ(i.shell.shapePolygon.nCoords, 4);
    EXPECT_EQ(i.shell.shapePolygon.nArcs, 1);
    EXPECT_EQ(i.shell.begC.y, 2.0);
    EXPECT_EQ(i.shell.extrusionVector.x, 5.0);
    Memo citit_invelitoare;
    ASSERT_EQ(api::CitesteMemo(&i.header.guid, &citit_invelitoare.memo, api::kMemoPoligon), NoError);
    ASSERT_NE(citit_invelitoare.memo.shellShapeBodyFlags, nullptr);
    EXPECT_EQ(reinterpret_cast<const char*>(*citit_invelitoare.memo.shellShapeBodyFlags)[3], 0);
    EXPECT_EQ(reinterpret_cast<const API_PolyArc*>(*citit_invelitoare.memo.shellShapeArcs)[0].arcAngle, -1.0);
}

// An outline the host cannot build a body on is refused with the polygon's code, by each kind that has one, when
// the element is made and when its outline is changed; what is refused leaves the model as it was. Rings may not
// touch, not even at a single point.
TEST(Modificari, ConturulNeregulatERefuzat) {
    using Inele = std::vector<std::vector<API_Coord>>;
    // A unit square well inside kPatrat, used as the hole that is right by itself. The bad rows
    // place a second ring against it or around it.
    const std::vector<API_Coord> gol{{21, 1}, {22, 1}, {22, 2}, {21, 2}};
    std::vector<API_Coord> cerc;  // corners 6 mm apart
    for (int i = 0; i < 2000; ++i) {
        // The circle has its centre at (22, 2) and a radius of 2. With 2000 corners it shows that
        // short sides are accepted as long as they are longer than the limit tried in the micron
        // row.
        const double u = 2.0 * std::numbers::pi * i / 2000.0;
        cerc.push_back({22.0 + 2.0 * std::cos(u), 2.0 + 2.0 * std::sin(u)});
    }
    struct Caz {
        const char* nume;
        Inele inele;
        bool primit;
    };
    // The rows take one rule at a time: a ring may not meet itself, a hole must lie inside the
    // outline, and holes may not overlap, nest or touch. In the last row neither hole has a corner
    // inside the other, so testing corners is not enough and the sides themselves must be crossed.
    const Caz cazuri[] = {
        {"convex", {kPatrat}, true},
        {"concav", {{{20, 0}, {24, 0}, {24, 1}, {21, 1}, {21, 3}, {20, 3}}}, true},
        {"cu un gol", {kPatrat, gol}, true},
        {"cu doua goluri", {kPatrat, gol, {{22.5, 1}, {23.5, 1}, {23.5, 2}, {22.5, 2}}}, true},
        {"cerc din 2000 de puncte", {cerc}, true},
        {"fluture", {{{20, 0}, {24, 3}, {24, 0}, {20, 2}}}, false},  // its two halves of unequal area
        {"punct repetat", {{{20, 0}, {24, 0}, {24, 0}, {24, 3}, {20, 3}}}, false},
        {"puncte la mai putin de un micron", {{{20, 0}, {24, 0}, {24, 3e-7}, {24, 3}, {20, 3}}}, false},
        {"se intoarce pe latura", {{{20, 0}, {24, 0}, {24, 3}, {24, 1}, {20, 3}}}, false},
        {"se atinge intr-un colt", {{{20, 0}, {22, 1.5}, {24, 0}, {24, 3}, {22, 1.5}, {20, 3}}}, false},
        {"gol in afara", {kPatrat, {{30, 0}, {31, 0}, {31, 1}, {30, 1}}}, false},
        {"al doilea gol in afara", {kPatrat, gol, {{10, 1}, {11, 1}, {11, 2}, {10, 2}}}, false},
        {"gol pe jumatate afara", {kPatrat, {{23, 1}, {25, 1}, {25, 2}, {23, 2}}}, false},
        {"gol care atinge conturul", {kPatrat, {{20, 1}, {21, 1.5}, {20.5, 2}}}, false},
        {"goluri suprapuse", {kPatrat, gol, {{21.5, 1.5}, {22.5, 1.5}, {22.5, 2.5}, {21.5, 2.5}}}, false},
        {"gol in gol", {kPatrat, {{20.5, 0.5}, {23.5, 0.5}, {23.5, 2.5}, {20.5, 2.5}}, gol}, false},
        {"goluri cu un colt comun", {kPatrat, gol, {{22, 2}, {23, 2}, {23, 2.5}}}, false},
        {"goluri in cruce, fara colt in celalalt",
         {kPatrat, {{21.5, 0.5}, {22, 0.5}, {22, 2.5}, {21.5, 2.5}}, {{21, 1.2}, {23, 1.2}, {23, 1.8}, {21, 1.8}}},
         false},
    };
    struct Fel {
        const char* nume;
        API_ElemTypeID tip;
        // Gives a reference to the polygon inside the record it is handed, so one piece of code
        // can fill the counts in a record and also mark the same field in a mask. The roof and the
        // shell both keep theirs in shellBase.
        API_Polygon& (*poligon)(API_Element&);
    };
    const Fel feluri[] = {
        {"placa", API_SlabID, [](API_Element& e) -> API_Polygon& { return e.slab.poly; }},
        {"zona", API_ZoneID, [](API_Element& e) -> API_Polygon& { return e.zone.poly; }},
        {"acoperis", API_RoofID, [](API_Element& e) -> API_Polygon& { return e.shellBase.poly; }},
        {"invelitoare", API_ShellID, [](API_Element& e) -> API_Polygon& { return e.shellBase.poly; }},
    };
    for (const Fel& fel : feluri) {
        SCOPED_TRACE(fel.nume);
        teste::Proba proba;
        auto& gazda = proba.gazda;
        DeschideCasa(gazda);
        // One element per kind serves for all the outline changes. A row that is accepted leaves
        // its outline on it, and the next row starts from there.
        API_Element existent = Implicit(fel.tip);
        {
            Memo memo;
            memo.Contur(kPatrat, fel.poligon(existent));
            ASSERT_EQ(teste::PasAnulabil([&] { return api::CreeazaElementul(&existent, &memo.memo); }), NoError);
        }
        for (const Caz& caz : cazuri) {
            SCOPED_TRACE(caz.nume);
            const GSErrCode asteptat = caz.primit ? NoError : api::kPoligonGresit;
            // Copied again for every row, since the accepted rows change the model.
            const simulata::Model inainte = gazda.Modelul();
            API_Element nou = Implicit(fel.tip);
            Memo memo_nou;
            memo_nou.Inele(caz.inele, fel.poligon(nou));
            // The same rings are tried on a new element here and as a change to the existing one
            // below, and both must give the same answer.
            EXPECT_EQ(teste::PasAnulabil([&] { return api::CreeazaElementul(&nou, &memo_nou.memo); }), asteptat);

            API_Element schimbat, masca;
            schimbat.header.guid = existent.header.guid;
            ASSERT_EQ(api::CitesteElementul(&schimbat), NoError);
            Memo memo_schimbat;
            memo_schimbat.Inele(caz.inele, fel.poligon(schimbat));
            // An outline change needs both signs: the polygon marked in the mask and kMemoPoligon
            // named in the call, as the points are in the memo.
            api::MarcheazaInMasca(fel.poligon(masca));
            EXPECT_EQ(teste::PasAnulabil([&] {
                          return api::SchimbaElementul(&schimbat, &masca, &memo_schimbat.memo, api::kMemoPoligon, false);
                      }),
                      asteptat);
            if (caz.primit) {
                // The model keeps a ring without its closing point, so the size is that of the
                // ring as written in the row and not one more.
                EXPECT_EQ(InModel(gazda, existent.header.guid).contur.size(), caz.inele.front().size());
                // The first ring is the outline and the others are its holes.
                EXPECT_EQ(InModel(gazda, existent.header.guid).goluri.size(), caz.inele.size() - 1);
            } else {
                // Neither the refused creation nor the refused change may show.
                EXPECT_EQ(gazda.Modelul(), inainte);
            }
        }
    }
}

}  // namespace

namespace {

// A polyline takes its line and a circle its centre and radius from their own parts of the record: what another
// kind's part says of them is not theirs, and a read leaves that part empty.
TEST(Modificari, PoliliniaSiCerculDinPartileLor) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    DeschideCasa(gazda);
    // The memo is passed by pointer because a circle has none. The record is taken by reference so
    // that the new GUID gets back to the caller.
    const auto creeaza = [](API_Element& e, Memo* memo) {
        return teste::PasAnulabil([&] { return api::CreeazaElementul(&e, memo != nullptr ? &memo->memo : nullptr); });
    };

    // Refused: a line counted in the fill's part; a circle whose own part has no radius, the arc's part has one;
    // a circle's numbers the host does not take.
    {
        API_Element polilinie = Implicit(API_PolyLineID);
        Memo memo;
        // The points in the memo are good, but their count is written to the fill's polygon, so
        // the polyline's own part still counts none.
        memo.Contur(kPatrat, polilinie.hatch.poly, false);
        EXPECT_EQ(creeaza(polilinie, &memo), api::kPoligonGresit);
        API_Element fara_memo = Implicit(API_PolyLineID);
        EXPECT_EQ(creeaza(fara_memo, nullptr), api::kPoligonGresit);
    }
    // Each row starts from the tool's default circle and spoils one thing, so the refusal can be
    // put down to that. The first empties the circle's part and gives the arc's part a usable
    // centre and radius.
    const struct {
        const char* nume;
        std::function<void(API_Element&)> umple;
    } cercuri_gresite[] = {
        {"in partea arcului", [](API_Element& e) { e.circle = {}, e.arc.origC = {30, 5}, e.arc.r = 2.0; }},
        {"raza negativa", [](API_Element& e) { e.circle.r = -1.0; }},
        {"centru nefinit", [](API_Element& e) { e.circle.origC.x = std::numeric_limits<double>::infinity(); }},
        {"raport zero", [](API_Element& e) { e.circle.ratio = 0.0; }},
        {"unghi nefinit", [](API_Element& e) { e.circle.endAng = std::numeric_limits<double>::quiet_NaN(); }},
    };
    for (const auto& caz : cercuri_gresite) {
        SCOPED_TRACE(caz.nume);
        API_Element cerc = Implicit(API_CircleID);
        caz.umple(cerc);
        EXPECT_EQ(creeaza(cerc, nullptr), api::kParametriGresiti);
    }
    // Taken after the refusals, so the three elements expected below are the three made from here
    // on.
    const std::size_t inainte = gazda.Modelul().elemente.Numar();

    API_Element deschisa = Implicit(API_PolyLineID), inchisa = Implicit(API_PolyLineID);
    Memo memo_deschisa, memo_inchisa;
    // Three points, with the first not repeated: this is what leaves the polyline open. The next
    // one repeats its first point and is closed.
    memo_deschisa.Contur({kPatrat[0], kPatrat[1], kPatrat[2]}, deschisa.polyLine.poly, false);
    memo_inchisa.Contur(kPatrat, inchisa.polyLine.poly);
    API_Element cerc = Implicit(API_CircleID);
    cerc.circle.origC = {30, 5}, cerc.circle.r = 2.0, cerc.circle.ratio = 0.5;
    ASSERT_EQ(creeaza(deschisa, &memo_deschisa), NoError);
    ASSERT_EQ(creeaza(inchisa, &memo_inchisa), NoError);
    ASSERT_EQ(creeaza(cerc, nullptr), NoError);
    EXPECT_EQ(gazda.Modelul().elemente.Numar(), inainte + 3);
    const Element& facuta = InModel(gazda, deschisa.header.guid);
    EXPECT_EQ(facuta.contur.size(), 3u);
    EXPECT_FALSE(facuta.tipizate.Ale<simulata::CampuriPolilinie>().inchisa_citit());
    // Four and not five: the repeated point is kept as the closed mark and not as a point of the
    // contour.
    EXPECT_EQ(InModel(gazda, inchisa.header.guid).contur.size(), 4u);
    EXPECT_TRUE(InModel(gazda, inchisa.header.guid).tipizate.Ale<simulata::CampuriPolilinie>().inchisa_citit());
    EXPECT_EQ(InModel(gazda, cerc.header.guid).pozitie, (simulata::Punct{30, 5}));

    // A change by mask in the own part: the circle's radius; the open polyline's line, closed, through the memo.
    {
        API_Element e, masca;
        e.header.guid = cerc.header.guid;
        ASSERT_EQ(api::CitesteElementul(&e), NoError);
        // The radius alone is marked, so the centre and the ratio of 0.5 must still be there when
        // the circle is read back.
        e.circle.r = 2.5, api::MarcheazaInMasca(masca.circle.r);
        EXPECT_EQ(teste::PasAnulabil([&] { return api::SchimbaElementul(&e, &masca, nullptr, 0, true); }), NoError);
        API_Element p, masca_p;
        p.header.guid = deschisa.header.guid;
        ASSERT_EQ(api::CitesteElementul(&p), NoError);
        Memo memo;
        // The same square as the closed polyline's, so from here on both are expected to read back
        // alike.
        memo.Contur(kPatrat, p.polyLine.poly);
        EXPECT_EQ(teste::PasAnulabil([&] {
                      return api::SchimbaElementul(&p, &masca_p, &memo.memo, api::kMemoPoligon, true);
                  }),
                  NoError);
    }

    // What is read back, after the project is saved and opened: each in its own part, the neighbour's empty.
    const auto dosar = teste::DosarNou("polilinie-cerc");
    std::string eroare;
    ASSERT_TRUE(gazda.SalveazaProiectul(Lat(dosar / "noi.pln"), eroare)) << eroare;
    ASSERT_TRUE(gazda.DeschideProiectul(Lat(dosar / "noi.pln"), eroare)) << eroare;
    // Both now count five coordinates: the one that was open was closed by the change above, and
    // that has to survive saving and opening as well.
    for (const API_Guid& guid : {deschisa.header.guid, inchisa.header.guid}) {
        API_Element p;
        p.header.guid = guid;
        ASSERT_EQ(api::CitesteElementul(&p), NoError);
        EXPECT_EQ(p.polyLine.poly.nCoords, 5);
        EXPECT_EQ(p.polyLine.poly.nSubPolys, 1);
        EXPECT_EQ(p.hatch.poly.nCoords, 0);
        EXPECT_EQ(p.hatch.poly.nSubPolys, 0);
        Memo citit;
        ASSERT_EQ(api::CitesteMemo(&guid, &citit.memo, api::kMemoPoligon), NoError);
        // Index 4 is the square's fourth corner, (20, 3), counted from 1 after the blank slot.
        EXPECT_EQ(reinterpret_cast<const API_Coord*>(*citit.memo.coords)[4].y, 3.0);
    }
    API_Element c;
    c.header.guid = cerc.header.guid;
    ASSERT_EQ(api::CitesteElementul(&c), NoError);
    EXPECT_EQ(c.circle.origC.x, 30.0);
    EXPECT_EQ(c.circle.origC.y, 5.0);
    EXPECT_EQ(c.circle.r, 2.5);
    EXPECT_EQ(c.circle.ratio, 0.5);
    // No angles were set on this circle, so the default's full turn is what must come back.
    EXPECT_EQ(c.circle.endAng - c.circle.begAng, 2.0 * std::numbers::pi);
    // The values of a circle must not show up in the arc's part, or an add-on reading the wrong
    // part would seem to work.
    EXPECT_EQ(c.arc.r, 0.0);
    EXPECT_EQ(c.arc.origC.x, 0.0);
}

}  // namespace
