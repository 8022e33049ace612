// Texts, labels and fills the host makes from a record and its memo: the words in UTF-16 with a line count that
// must agree with them, a label on an element of its own story, a fill's outline with its vertex IDs checked, and
// the style runs of a text given back through their own routine; lines by their tool with a line type, and the
// plan's scale.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Comun/Gazda/MemoDeTest.hpp"
#include "Api/ApelDocumentatie.hpp"
#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelMemorie.hpp"
#include "Api/ApelModificari.hpp"
#include "CasaProbei.hpp"
#include "Comun/Gazda/PasAnulabil.hpp"
#include "Proba.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"

namespace {

using teste::DeschideCasa;
using teste::InModel;
using teste::casa_gazda::kPeretePV;

// A memo the test owns, given back on the way out.
struct MemoTest : teste::MemoDeTest {
    // The words in place of the tool's.
    void Cuvinte(const std::u16string& text) {
        // The default call has already put the tool's own words in this memo, and the assignment
        // below would overwrite the one pointer to them. They are given back first, or their block
        // would be lost.
        if (memo.textContent != nullptr) {
            EXPECT_EQ(api::ElibereazaManer(memo.textContent), NoError);
        }
        // The vector takes just the string's UTF-16 units, with no terminating zero added: "A\nB"
        // goes in as three units.
        memo.textContent = Bloc(std::vector<char16_t>(text.begin(), text.end()));
    }
};

// The type goes into the record before the call, since it is what tells the host which tool's
// defaults to fill in. Blocks the host puts into the memo belong to the caller, so callers pass
// the memo of a MemoTest that outlives the returned record. The check is EXPECT because ASSERT
// needs a function that returns void.
API_Element ImplicitCuMemo(API_ElemTypeID tip, API_ElementMemo& memo) {
    API_Element element;
    element.header.typeID = tip;
    EXPECT_EQ(api::ElementImplicit(&element, &memo), NoError);
    return element;
}

// Runs the creation as one undoable step and hands back the host's code. The element is taken by
// reference because the host writes the new GUID into its header, and the tests look the element
// up by it afterwards.
GSErrCode Creeaza(API_Element& element, const API_ElementMemo* memo) {
    return teste::PasAnulabil([&] { return api::CreeazaElementul(&element, memo); });
}

// The cases share one project, so accepted texts pile up in it. That is why each case counts the
// elements just before its own creation instead of comparing with a fixed number.
TEST(TexteSiHasuri, TextulCuRandurileLui) {
    teste::Proba proba;
    DeschideCasa(proba.gazda);
    struct Caz {
        const char* nume;
        std::u16string text;
        std::function<void(API_Element&, MemoTest&)> schimba;
        GSErrCode asteptat;
    };
    // The line count is the number of breaks plus one: "A\n\n" has two breaks and needs 3, while
    // "A\nB" with 1 is refused. The cases about style, size and anchor use the single line "A",
    // which agrees with the tool's default count of 1, so only the setting they spoil can cause
    // the refusal.
    const Caz cazuri[] = {
        {"doua randuri", u"Plan parter\nscara 1:100", [](API_Element& e, MemoTest&) { e.text.nLine = 2; }, NoError},
        {"linia goala de la capat numara", u"A\n\n", [](API_Element& e, MemoTest&) { e.text.nLine = 3; }, NoError},
        {"randuri numarate gresit", u"A\nB", [](API_Element& e, MemoTest&) { e.text.nLine = 1; }, api::kParametriGresiti},
        {"fara cuvinte", u"",
         [](API_Element&, MemoTest& m) {
             EXPECT_EQ(api::ElibereazaManer(m.memo.textContent), NoError);
             // The pointer is cleared after the block is given back, or the memo would release the
             // same block again on its way out.
             m.memo.textContent = nullptr;
         },
         api::kParametriGresiti},
        {"multistil fara paragrafe", u"A", [](API_Element& e, MemoTest&) { e.text.multiStyle = true; },
         api::kParametriGresiti},
        {"inaltime zero", u"A", [](API_Element& e, MemoTest&) { e.text.size = 0.0; }, api::kParametriGresiti},
        {"ancora 10", u"A", [](API_Element& e, MemoTest&) { e.text.anchor = 10; }, api::kParametriGresiti},
    };
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        MemoTest memo;
        API_Element text = ImplicitCuMemo(API_TextID, memo.memo);
        ASSERT_NE(memo.memo.textContent, nullptr) << "the tool's words, none";
        // The cases that leave nLine alone rely on this default of 1.
        EXPECT_EQ(text.text.nLine, 1);
        EXPECT_GT(text.text.size, 0.0);
        text.text.loc = {2.0, -1.0};
        memo.Cuvinte(caz.text);
        // The case's change comes after the words are set, because it may undo them: "fara
        // cuvinte" frees the very block that Cuvinte has just placed.
        caz.schimba(text, memo);
        const std::size_t inainte = proba.gazda.Modelul().elemente.Numar();
        EXPECT_EQ(Creeaza(text, &memo.memo), caz.asteptat);
        if (caz.asteptat != NoError) {
            EXPECT_EQ(proba.gazda.Modelul().elemente.Numar(), inainte);
            // A refused text has no element in the model, so the checks below, which look it up by
            // GUID, are for accepted cases only.
            continue;
        }
        const simulata::Element& facut = InModel(proba.gazda, text.header.guid);
        EXPECT_EQ(facut.nume.Unitati(), caz.text);
        EXPECT_EQ(facut.pozitie, (simulata::Punct{2.0, -1.0}));
        // Read back: the record's line count and the memo's words.
        API_Element citit;
        citit.header.guid = text.header.guid;
        ASSERT_EQ(api::CitesteElementul(&citit), NoError);
        EXPECT_EQ(citit.text.nLine, text.text.nLine);
        // A second, empty memo receives the words, so the comparison is with what the host hands
        // out and not with the block the test passed in.
        MemoTest cuvinte;
        ASSERT_EQ(api::CitesteMemo(&text.header.guid, &cuvinte.memo, api::kMemoText), NoError);
        ASSERT_NE(cuvinte.memo.textContent, nullptr);
        EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(*cuvinte.memo.textContent), caz.text.size()),
                  caz.text);
    }
}

// The release routine takes the handle's address so that it can null it. Calling it again on the
// nulled handle must therefore succeed and do nothing.
TEST(TexteSiHasuri, ParagrafeleSeDauInapoiPrinRutinaLor) {
    teste::Proba proba;
    DeschideCasa(proba.gazda);
    GSHandle paragrafe = nullptr;
    ASSERT_EQ(api::AlocaManer(64, &paragrafe), NoError);
    EXPECT_EQ(api::ElibereazaParagrafele(&paragrafe), NoError);
    EXPECT_EQ(paragrafe, nullptr);
    EXPECT_EQ(api::ElibereazaParagrafele(&paragrafe), NoError) << "none is nothing to give back";
    // A multi-style text that brings its runs is made; the memo gives them back with the rest.
    MemoTest memo;
    API_Element text = ImplicitCuMemo(API_TextID, memo.memo);
    memo.Cuvinte(u"A");
    // Sixteen zero bytes are enough here: what counts is that the block is present. The same flag
    // without a block is the refused case "multistil fara paragrafe" in the test above.
    memo.memo.paragraphs = MemoTest::Bloc(std::vector<char>(16));
    text.text.multiStyle = true;
    EXPECT_EQ(Creeaza(text, &memo.memo), NoError);
}

TEST(TexteSiHasuri, EtichetaPeUnElementAlEtajuluiEi) {
    teste::Proba proba;
    DeschideCasa(proba.gazda);
    struct Caz {
        const char* nume;
        std::function<void(API_Element&)> schimba;
        GSErrCode asteptat;
    };
    // Each case starts from a good label on the wall and changes one field. The last one clears
    // the parent but leaves the wall as parent type, so the two fields contradict each other. An
    // unknown parent gives kIdGresit, while the mismatches give kParametriGresiti.
    const Caz cazuri[] = {
        {"tipul altui element", [](API_Element& e) { e.label.parentType = API_SlabID; }, api::kParametriGresiti},
        {"element necunoscut", [](API_Element& e) { e.label.parent = teste::G("00000000-0000-0000-0000-0000000000AB"); },
         api::kIdGresit},
        {"alt etaj", [](API_Element& e) { e.header.floorInd = 1; }, api::kParametriGresiti},
        {"clasa necunoscuta", [](API_Element& e) { e.label.labelClass = 7; }, api::kParametriGresiti},
        {"text fara cuvinte", [](API_Element& e) { e.label.labelClass = APILblClass_Text; }, api::kParametriGresiti},
        {"libera cu tipul unui element", [](API_Element& e) { e.label.parent = API_Guid{}; }, api::kParametriGresiti},
    };
    // Builds a label the host accepts: the parent's type matches the wall, and the story is 0,
    // where the wall stands. The pointer starts at (0, 4), which the position check further down
    // counts from. The memo comes from the caller so that its blocks are still there when the
    // label is created.
    const auto pe_perete = [](API_ElementMemo& memo) {
        API_Element eticheta = ImplicitCuMemo(API_LabelID, memo);
        eticheta.header.floorInd = 0;
        eticheta.label.parentType = API_WallID;
        eticheta.label.parent = kPeretePV;
        eticheta.label.begC = {0.0, 4.0};
        return eticheta;
    };
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        MemoTest memo;
        API_Element eticheta = pe_perete(memo.memo);
        caz.schimba(eticheta);
        EXPECT_EQ(Creeaza(eticheta, &memo.memo), caz.asteptat);
    }

    // The tool's own symbol label, placed by the host a metre up and right of the pointer's start.
    MemoTest memo_simbol;
    API_Element simbol = pe_perete(memo_simbol.memo);
    EXPECT_EQ(simbol.label.labelClass, APILblClass_Symbol);
    // The host works out the end point from begC and ignores the need for one in the record: (0,
    // 4) plus a metre each way gives the (1, 5) checked below.
    simbol.label.createAtDefaultPosition = true;
    ASSERT_EQ(Creeaza(simbol, &memo_simbol.memo), NoError);
    const simulata::Element& pusa = InModel(proba.gazda, simbol.header.guid);
    EXPECT_EQ(pusa.proprietar, kPeretePV);
    EXPECT_EQ(pusa.capat, (simulata::Punct{1.0, 5.0}));

    // A text label where it is told, its words and settings read back.
    MemoTest memo_text;
    API_Element text = pe_perete(memo_text.memo);
    text.label.labelClass = APILblClass_Text;
    text.label.midC = text.label.endC = {3.0, 6.0};
    // The count of 2 has to match the single break in the words set on the next line, as it does
    // for a plain text.
    text.label.u.size = 3.5, text.label.u.nLine = 2, text.label.u.nonBreaking = true;
    memo_text.Cuvinte(u"Perete\nexterior");
    ASSERT_EQ(Creeaza(text, &memo_text.memo), NoError);
    API_Element citit;
    citit.header.guid = text.header.guid;
    ASSERT_EQ(api::CitesteElementul(&citit), NoError);
    EXPECT_EQ(citit.label.parent, kPeretePV);
    EXPECT_EQ(citit.label.parentType, API_WallID);
    EXPECT_EQ(citit.label.endC.x, 3.0);
    EXPECT_EQ(citit.label.u.size, 3.5);
    EXPECT_TRUE(citit.label.u.nonBreaking);
    EXPECT_EQ(InModel(proba.gazda, text.header.guid).nume.Unitati(), u"Perete\nexterior");
}

TEST(TexteSiHasuri, HasuraCuConturulSiIdurileLui) {
    teste::Proba proba;
    DeschideCasa(proba.gazda);
    // Entry 0 is a filler, since the host counts points from 1. The four corners sit at 1 to 4,
    // and entry 5 repeats the first to close the outline.
    const std::vector<API_Coord> patrat{{}, {10.3, 0}, {13.3, 0}, {13.3, 3}, {10.3, 3}, {10.3, 0}};
    // This runs parallel to the coordinates, but entry 0 carries the highest ID in use, here 4.
    // Entries 1 to 4 are the corners' IDs, and the closing entry repeats the first corner's 1.
    const std::vector<std::uint32_t> iduri_bune{4, 1, 2, 3, 4, 1};
    struct Caz {
        const char* nume;
        std::vector<API_Coord> coords;
        std::vector<std::uint32_t> iduri;  // none: no block
        GSErrCode asteptat;
    };
    // The ID cases each break one rule: the closing ID differs from the first, entry 0 says 5 when
    // the highest is 4, an ID is zero, or there are four entries for six coordinates. In "se taie
    // singur" the edges (10,0)-(13,3) and (13,0)-(10,3) cross at (11.5, 1.5). In "neinchis" the
    // last point is (10.3, 1) instead of (10.3, 0).
    const Caz cazuri[] = {
        {"patrat fara iduri", patrat, {}, NoError},
        {"patrat cu iduri", patrat, iduri_bune, NoError},
        {"inchiderea cu alt id", patrat, {4, 1, 2, 3, 4, 2}, api::kPoligonGresit},
        {"cel mai mare id gresit", patrat, {5, 1, 2, 3, 4, 1}, api::kPoligonGresit},
        {"id zero", patrat, {4, 0, 2, 3, 4, 0}, api::kPoligonGresit},
        {"prea putine iduri", patrat, {4, 1, 2, 3}, api::kPoligonGresit},
        {"se taie singur", {{}, {10, 0}, {13, 3}, {13, 0}, {10, 3}, {10, 0}}, {}, api::kPoligonGresit},
        {"neinchis", {{}, {10.3, 0}, {13.3, 0}, {13.3, 3}, {10.3, 3}, {10.3, 1}}, {}, api::kPoligonGresit},
    };
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        API_Element hasura;
        hasura.header.typeID = API_HatchID;
        ASSERT_EQ(api::ElementImplicit(&hasura, nullptr), NoError);
        EXPECT_FALSE(hasura.hatch.showArea) << "the tool writes no area";
        // Turned on against the tool's default, so that the check on the made fill can tell the
        // record's value from the default.
        hasura.hatch.showArea = true;
        MemoTest memo;
        // The filler at entry 0 is not counted: six entries give n = 5, closing point included.
        // The same number must stand in the record's polygon and as the last entry of the ends
        // block, {0, 5}.
        const auto n = static_cast<std::int32_t>(caz.coords.size() - 1);
        memo.memo.coords = MemoTest::Bloc(caz.coords);
        memo.memo.pends = MemoTest::Bloc(std::vector<std::int32_t>{0, n});
        if (!caz.iduri.empty()) memo.memo.vertexIDs = MemoTest::Bloc(caz.iduri);
        hasura.hatch.poly = {n, 1, 0};
        // The whole model is copied, not just a count, so a refusal that left any change behind
        // would show in the comparison.
        const simulata::Model inainte = proba.gazda.Modelul();
        EXPECT_EQ(Creeaza(hasura, &memo.memo), caz.asteptat);
        if (caz.asteptat != NoError) {
            EXPECT_EQ(proba.gazda.Modelul(), inainte);
            continue;
        }
        const simulata::Element& facuta = InModel(proba.gazda, hasura.header.guid);
        // The model keeps the corners without the closing repeat, so five points in the memo
        // become four here.
        EXPECT_EQ(facuta.contur.size(), 4u);
        EXPECT_TRUE(facuta.tipizate.Ale<simulata::CampuriHasura>().arie_afisata_citit());
    }
    // Without its outline a new fill is refused.
    API_Element fara;
    fara.header.typeID = API_HatchID;
    ASSERT_EQ(api::ElementImplicit(&fara, nullptr), NoError);
    EXPECT_EQ(Creeaza(fara, nullptr), api::kPoligonGresit);
}

TEST(TexteSiHasuri, LiniiCuTipulLorSiScaraPlanului) {
    teste::Proba proba;
    DeschideCasa(proba.gazda);
    constexpr std::int32_t kLinieAx = 3;  // the house's „Linie ax”
    API_Element linie;
    linie.header.typeID = API_LineID;
    ASSERT_EQ(api::ElementImplicit(&linie, nullptr), NoError);
    linie.line.begC = {0, 0}, linie.line.endC = {5, 0};
    // The refused attempt leaves the record usable: only the line type is changed before the
    // second try with the same record.
    linie.line.ltypeInd = 99;
    EXPECT_EQ(Creeaza(linie, nullptr), api::kIdGresit) << "no such line type";
    linie.line.ltypeInd = kLinieAx;
    ASSERT_EQ(Creeaza(linie, nullptr), NoError);
    EXPECT_EQ(InModel(proba.gazda, linie.header.guid).capat, (simulata::Punct{5, 0}));
    EXPECT_EQ(InModel(proba.gazda, linie.header.guid).tipizate.Ale<simulata::CampuriLinie>().tip_linie_citit(), kLinieAx);

    // A closed polyline of three points with its vertex IDs, the last the first's.
    const std::vector<API_Coord> triunghi{{}, {0, 0}, {4, 0}, {4, 3}, {0, 0}};
    // The last point repeats the first, so its ID must be 1 again. The second list gives it 4,
    // which also exceeds the highest ID of 3 stated in entry 0.
    for (const auto& [iduri, asteptat] : {std::pair{std::vector<std::uint32_t>{3, 1, 2, 3, 1}, NoError},
                                          std::pair{std::vector<std::uint32_t>{3, 1, 2, 3, 4}, api::kPoligonGresit}}) {
        API_Element polilinie;
        polilinie.header.typeID = API_PolyLineID;
        ASSERT_EQ(api::ElementImplicit(&polilinie, nullptr), NoError);
        MemoTest memo;
        memo.memo.coords = MemoTest::Bloc(triunghi);
        memo.memo.pends = MemoTest::Bloc(std::vector<std::int32_t>{0, 4});
        memo.memo.vertexIDs = MemoTest::Bloc(iduri);
        polilinie.polyLine.poly = {4, 1, 0};
        polilinie.polyLine.ltypeInd = kLinieAx;
        EXPECT_EQ(Creeaza(polilinie, &memo.memo), asteptat);
    }

    // An open polyline: its two ends are two points, each with its own ID.
    const std::vector<API_Coord> franta{{}, {0, 0}, {4, 0}, {4, 3}};
    // The last point (4, 3) is not the first, so the polyline is open and no ID may repeat. {2, 1,
    // 2, 1} would be right for a closing point, but here it gives two different points the same
    // ID.
    for (const auto& [iduri, asteptat] : {std::pair{std::vector<std::uint32_t>{3, 1, 2, 3}, NoError},
                                          std::pair{std::vector<std::uint32_t>{2, 1, 2, 1}, api::kPoligonGresit}}) {
        API_Element polilinie;
        polilinie.header.typeID = API_PolyLineID;
        ASSERT_EQ(api::ElementImplicit(&polilinie, nullptr), NoError);
        MemoTest memo;
        memo.memo.coords = MemoTest::Bloc(franta);
        memo.memo.pends = MemoTest::Bloc(std::vector<std::int32_t>{0, 3});
        memo.memo.vertexIDs = MemoTest::Bloc(iduri);
        polilinie.polyLine.poly = {3, 1, 0};
        EXPECT_EQ(Creeaza(polilinie, &memo.memo), asteptat);
    }

    // The plan's scale: 1:100, or what the project says, or none.
    double scara = 0.0;
    ASSERT_EQ(api::ScaraBazei(&scara), NoError);
    EXPECT_EQ(scara, 100.0);
    // Sets the scale in the model as an undoable step. An empty value removes the scale
    // altogether, after which the host refuses the question instead of falling back to 100.
    const auto scara_planului = [&](std::optional<double> noua) {
        return teste::PasAnulabil(
            [&] { return proba.gazda.SchimbaModelul([&](simulata::Model& m) { m.documentatie.scara_plan = noua; }); });
    };
    ASSERT_EQ(scara_planului(0.5), NoError);
    ASSERT_EQ(api::ScaraBazei(&scara), NoError);
    EXPECT_EQ(scara, 0.5);
    ASSERT_EQ(scara_planului(std::nullopt), NoError);
    EXPECT_EQ(api::ScaraBazei(&scara), api::kRefuzat);
}

// What the project reader would refuse is refused at creation: a line, a polyline, a fill, a circle, an arc or a
// text reaching past 1,000,000 m from the origin; at the edge itself each is made.
TEST(TexteSiHasuri, NimicDincoloDeMargineaPlanului) {
    teste::Proba proba;
    DeschideCasa(proba.gazda);
    constexpr double kMargine = 1e6, kDincolo = 1.5e6;
    // The refused distance runs first and the limit itself second, in the same project. The limit
    // is inclusive: 1,000,000 is accepted.
    for (const double d : {kDincolo, kMargine}) {
        SCOPED_TRACE(d);
        // The same excess is reported in two ways: kParametriGresiti where the coordinate or
        // radius is in the record, kPoligonGresit where it is in an outline's memo.
        const GSErrCode asteptat = d > kMargine ? api::kParametriGresiti : NoError;
        const GSErrCode poligon = d > kMargine ? api::kPoligonGresit : NoError;
        API_Element linie;
        linie.header.typeID = API_LineID;
        ASSERT_EQ(api::ElementImplicit(&linie, nullptr), NoError);
        linie.line.begC = {0, 0}, linie.line.endC = {d, 0};
        EXPECT_EQ(Creeaza(linie, nullptr), asteptat) << "line";
        // The member pointer lets circle and arc share one body, though their records are
        // different types. Centre and radius are tried apart. With the centre at (0, -1,000,000)
        // and radius 1 the curve itself reaches a metre further and is still made, so the limit
        // applies to each value, not to their sum.
        const auto cerc = [&](API_ElemTypeID tip, auto API_Element::*parte) {
            API_Element e;
            e.header.typeID = tip;
            ASSERT_EQ(api::ElementImplicit(&e, nullptr), NoError);
            (e.*parte).origC = {0, -d}, (e.*parte).r = 1;
            EXPECT_EQ(Creeaza(e, nullptr), asteptat) << "centre " << tip;
            (e.*parte).origC = {0, 0}, (e.*parte).r = d;
            EXPECT_EQ(Creeaza(e, nullptr), asteptat) << "radius " << tip;
        };
        cerc(API_CircleID, &API_Element::circle);
        cerc(API_ArcID, &API_Element::arc);
        MemoTest memo_text;
        API_Element text = ImplicitCuMemo(API_TextID, memo_text.memo);
        memo_text.Cuvinte(u"Releveu");
        // Both coordinates are at the distance under test, so at the limit the text stands in the
        // corner of the allowed plan.
        text.text.loc = {d, d};
        EXPECT_EQ(Creeaza(text, &memo_text.memo), asteptat) << "text";
        const std::vector<API_Coord> patrat{{}, {0, 0}, {d, 0}, {d, 3}, {0, 3}, {0, 0}};
        for (const API_ElemTypeID tip : {API_HatchID, API_PolyLineID}) {
            API_Element element;
            element.header.typeID = tip;
            ASSERT_EQ(api::ElementImplicit(&element, nullptr), NoError);
            MemoTest memo;
            memo.memo.coords = MemoTest::Bloc(patrat);
            memo.memo.pends = MemoTest::Bloc(std::vector<std::int32_t>{0, 5});
            (tip == API_HatchID ? element.hatch.poly : element.polyLine.poly) = {5, 1, 0};
            EXPECT_EQ(Creeaza(element, &memo.memo), poligon) << "outline " << tip;
        }
    }
}

// Every setting of a fill, a text and an arc the record carries comes back as given, through the project file too;
// what the host refuses of them leaves the model as it was.
TEST(TexteSiHasuri, InregistrarileIntregiSeIntorcCumAuFostDate) {
    teste::Proba proba;
    DeschideCasa(proba.gazda);
    // Builds a 3 by 3 m fill and lets the caller change its settings last, over the tool's
    // defaults. The blocks go into the caller's memo because they must live until the creation,
    // which happens after this returns.
    const auto hasura_noua = [](const std::function<void(API_HatchType&)>& schimba, MemoTest& memo) {
        API_Element hasura;
        hasura.header.typeID = API_HatchID;
        EXPECT_EQ(api::ElementImplicit(&hasura, nullptr), NoError);
        const std::vector<API_Coord> patrat{{}, {20, 0}, {23, 0}, {23, 3}, {20, 3}, {20, 0}};
        memo.memo.coords = MemoTest::Bloc(patrat);
        memo.memo.pends = MemoTest::Bloc(std::vector<std::int32_t>{0, 5});
        hasura.hatch.poly = {5, 1, 0};
        hasura.header.drawIndex = -7;
        schimba(hasura.hatch);
        return hasura;
    };
    // The values are chosen to differ from one another where they could be swapped, such as pens 4
    // and 5. Background pen 0 is accepted, unlike fill pen 0 in the refusals below. The
    // orientation's last four numbers, 0, 1, -1, 0, make a quarter turn.
    const auto toate = [](API_HatchType& h) {
        h.buildingMaterialFill = true, h.buildMatInd = 2;
        h.fillPen = 4, h.contPen = 5, h.bkgPen = 0, h.contLtypeInd = 3;
        h.useFillRGB = true, h.fillRGB = {0.2, 0.4, 0.6};
        h.useBkgRGB = true, h.bkgRGB = {1, 1, 0};
        h.orientation = {2, {1.5, -2}, 0, 1, -1, 0};
    };
    struct Refuz {
        const char* nume;
        std::function<void(API_HatchType&)> schimba;
        GSErrCode asteptat;
    };
    // A value outside its range gives kParametriGresiti, while an index that names nothing in the
    // project, such as 99, gives kIdGresit. In "materialul 0" only the flag is turned on, with no
    // material chosen to go with it.
    const Refuz refuzuri[] = {
        {"creionul 0", [](API_HatchType& h) { h.fillPen = 0; }, api::kParametriGresiti},
        {"creionul 256", [](API_HatchType& h) { h.contPen = 256; }, api::kParametriGresiti},
        {"materialul 0", [](API_HatchType& h) { h.buildingMaterialFill = true; }, api::kParametriGresiti},
        {"materialul care lipseste", [](API_HatchType& h) { h.buildMatInd = 99; }, api::kIdGresit},
        {"linia conturului care lipseste", [](API_HatchType& h) { h.contLtypeInd = 99; }, api::kIdGresit},
        {"canalul peste 1", [](API_HatchType& h) { h.useFillRGB = true, h.fillRGB.f_green = 1.5; },
         api::kParametriGresiti},
        {"orientarea de fel 3", [](API_HatchType& h) { h.orientation.type = 3; }, api::kParametriGresiti},
    };
    for (const Refuz& refuz : refuzuri) {
        SCOPED_TRACE(refuz.nume);
        MemoTest memo;
        API_Element hasura = hasura_noua(refuz.schimba, memo);
        // Copied after the record is built and just before the creation, so the comparison covers
        // the refused call alone.
        const simulata::Model inainte = proba.gazda.Modelul();
        EXPECT_EQ(Creeaza(hasura, &memo.memo), refuz.asteptat);
        EXPECT_EQ(proba.gazda.Modelul(), inainte);
    }

    MemoTest memo_hasura;
    API_Element hasura = hasura_noua(toate, memo_hasura);
    ASSERT_EQ(Creeaza(hasura, &memo_hasura.memo), NoError);

    API_Element text;
    text.header.typeID = API_TextID;
    MemoTest memo_text;
    ASSERT_EQ(api::ElementImplicit(&text, &memo_text.memo), NoError);
    memo_text.Cuvinte(u"Nr. cad. 1");
    text.text.loc = {2, 3}, text.text.nLine = 1;
    text.text.just = 3, text.text.faceBits = 5, text.text.widthFactor = 0.8, text.text.spacing = 1.5;
    text.text.fixedSize = true, text.text.pen = 12;
    ASSERT_EQ(Creeaza(text, &memo_text.memo), NoError);

    API_Element arc;
    arc.header.typeID = API_ArcID;
    ASSERT_EQ(api::ElementImplicit(&arc, nullptr), NoError);
    arc.arc.origC = {1, 1}, arc.arc.r = 2, arc.arc.ratio = 0.5, arc.arc.angle = 0.3, arc.arc.reflected = true;
    // Line type 3 is one the house has, the same index as kLinieAx in the lines test; a missing
    // one would be refused.
    arc.arc.linePen = 7, arc.arc.ltypeInd = 3;
    ASSERT_EQ(Creeaza(arc, nullptr), NoError);

    // Read back, then saved, opened again and read back once more: the same records.
    const auto citeste = [](const API_Guid& guid) {
        API_Element e;
        e.header.guid = guid;
        EXPECT_EQ(api::CitesteElementul(&e), NoError);
        return e;
    };
    // Runs once on the live model and once on the reopened one, with the same GUIDs both times, so
    // it also shows that GUIDs survive the project file.
    const auto verifica = [&] {
        const API_Element h = citeste(hasura.header.guid);
        EXPECT_EQ(h.header.drawIndex, -7);
        EXPECT_TRUE(h.hatch.buildingMaterialFill);
        EXPECT_EQ(h.hatch.buildMatInd, 2);
        EXPECT_EQ(std::tuple(h.hatch.fillPen, h.hatch.contPen, h.hatch.bkgPen, h.hatch.contLtypeInd),
                  std::tuple(short{4}, short{5}, short{0}, 3));
        EXPECT_TRUE(h.hatch.useFillRGB && h.hatch.useBkgRGB);
        EXPECT_EQ(h.hatch.fillRGB, (API_RGBColor{0.2, 0.4, 0.6}));
        EXPECT_EQ(h.hatch.orientation, (API_HatchOrientation{2, {1.5, -2}, 0, 1, -1, 0}));
        const API_Element t = citeste(text.header.guid);
        EXPECT_EQ(std::tuple(t.text.just, t.text.faceBits, t.text.widthFactor, t.text.spacing, t.text.fixedSize,
                             t.text.pen),
                  std::tuple(short{3}, static_cast<unsigned short>(5), 0.8, 1.5, true, short{12}));
        EXPECT_TRUE(t.header.owner.IsNull());
        const API_Element a = citeste(arc.header.guid);
        EXPECT_EQ(std::tuple(a.arc.angle, a.arc.reflected, a.arc.linePen, a.arc.ltypeInd, a.arc.ratio),
                  std::tuple(0.3, true, short{7}, 3, 0.5));
    };
    verifica();
    std::string scris, eroare;
    // The project is written to a string and read into a separate, empty model, which then
    // replaces the host's. The second check can therefore pass only on what the project format
    // carries, not on anything left in memory.
    ASSERT_TRUE(simulata::ScrieProiectul(proba.gazda.Modelul(), scris, eroare)) << eroare;
    simulata::Model citit;
    ASSERT_TRUE(simulata::CitesteProiectul(scris, citit, eroare)) << eroare;
    proba.gazda.DeschideModelul(citit);
    verifica();
}

}  // namespace
