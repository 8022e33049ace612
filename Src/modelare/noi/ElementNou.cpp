/*
 * Makes new elements by loading the tool's default, overwriting the geometry and the sizes given,
 * and asking the host to create the result. Most types share one path that branches only where the
 * fields are filled in; the vault has its own, since its whole shape is built in the memo. Either
 * way the new GUID goes into the operation on success, and a refusal by the host's create call is
 * reported and its code returned. The memo stays in a MemoPropriu throughout, so the error returns
 * do no cleanup of their own.
 */
#include "modelare/noi/ElementNou.hpp"

#include <cstring>
#include <numbers>
#include <string>

#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelMemorie.hpp"
#include "model/BlocuriGazdei.hpp"
#include "Api/ApelModificari.hpp"
#include "jurnal/Rapoarte.hpp"
#include "modelare/ajutoare/contururi/CalculeazaAriaCuSemn.hpp"
#include "modelare/ajutoare/texte/ExplicaCodulDeEroare.hpp"
#include "modelare/ajutoare/contururi/PoligonulGazdei.hpp"
#include "modelare/ajutoare/texte/TexteOperatiei.hpp"
#include "modelare/noi/ParametriiPiesei.hpp"

namespace modelare {

namespace {

// Only the library parameters of the tool's memo stay: the outline is the operation's.
void PastreazaDoarParametrii(API_ElementMemo& memo) {
    // The handle leaves the memo before the release, which would otherwise free it, and returns
    // once the memo is cleared.
    const GSHandle parametri = memo.params;
    memo.params = nullptr;
    api::ElibereazaMemo(&memo);
    memo = API_ElementMemo{};
    memo.params = parametri;
}

// The roof's outline is `puncte`, and its first edge becomes the pivot line, so at least two
// points are required. `rotire` holds the slope in degrees here: 30 becomes about 0.524 radians.
GSErrCode UmpleAcoperisul(API_Element& e, API_ElementMemo& memo, const Operatie& o) {
    e.roof.roofClass = 0;
    e.shellBase.poly = API_Polygon{};
    if (const GSErrCode cod = ConstruiestePoligonulGazdei(o.puncte, e.shellBase.poly, memo, e.roof.sideMat))
        return cod;
    ElibereazaBlocul(memo.roofEdgeTypes);
    // Sized from nCoords, which the outline call has just set, so this can't move above it. The
    // extra entry is there because the host's polygon arrays count from 1.
    memo.roofEdgeTypes = AlocaBlocul<std::int32_t>(static_cast<std::size_t>(e.shellBase.poly.nCoords) + 1);
    if (memo.roofEdgeTypes == nullptr) return api::kFaraMemorie;
    e.roof.slopeAngle = o.rotire * std::numbers::pi / 180.0;
    e.roof.pivotLine = {o.puncte[0], o.puncte[1]};
    e.roof.posSign = CalculeazaAriaCuSemn(o.puncte) > 0.0;  // counter-clockwise corners rise to the left
    return NoError;
}

// The stair follows one straight baseline from (x1, y1) to (x2, y2); without a positive `latime`
// the tool's flight width stays.
GSErrCode UmpleScara(API_Element& e, API_ElementMemo& memo, const Operatie& o) {
    e.stair.baseLinePosition = 2;  // the baseline runs on the middle of the flight
    if (o.latime > 0.0) e.stair.flightWidth = o.latime;
    ElibereazaBlocul(memo.stairBaseLineCoords);
    // The tool's arcs refer to the points of its old baseline, so they go together with those and
    // none are put back.
    ElibereazaBlocul(memo.stairBaseLineArcs);
    memo.stairBaseLine = {2, 0, 0};
    // Three slots for two points: index 0 is not used, and the points sit at 1 and 2.
    memo.stairBaseLineCoords = AlocaBlocul<API_Coord>(3);
    if (memo.stairBaseLineCoords == nullptr) return api::kFaraMemorie;
    auto* puncte = reinterpret_cast<API_Coord*>(*memo.stairBaseLineCoords);
    puncte[1] = {o.x1, o.y1};
    puncte[2] = {o.x2, o.y2};
    return NoError;
}

// A door or a window: the named part with its parameters and sizes, the wall, the place along it, and the
// sizes and parapet given; the rest stays the tool's.
GSErrCode UmpleGolul(API_Element& e, API_ElementMemo& memo, const Operatie& o) {
    // Without a part index the tool's own door or window stays. A part's sizes are set first so
    // that the operation's can replace them below: a part 0.9 wide with `latime` 1.0 gives an
    // opening of 1.0.
    if (o.index_piesa > 0) {
        double a = 0.0, b = 0.0;
        if (const GSErrCode cod = PuneParametriiPiesei(o.index_piesa, memo, a, b)) return cod;
        e.opening.libInd = o.index_piesa;
        if (a > 0.0) e.opening.width = a;
        if (b > 0.0) e.opening.height = b;
    }
    e.opening.owner = o.perete_gazda;
    e.opening.objLoc = o.pozitie;
    if (o.latime > 0.0) e.opening.width = o.latime;
    if (o.inaltime > 0.0) e.opening.height = o.inaltime;
    // A flag decides rather than a positive value, so a parapet of 0 can be asked for.
    if (o.are_parapet) e.opening.lower = o.parapet;
    return NoError;
}

// The fields of the record and memo the operation sets; everything else stays the tool's.
GSErrCode Umple(std::int32_t tip, API_Element& e, API_ElementMemo& memo, const Operatie& o, bool& comutat) {
    switch (tip) {
        case API_ColumnID:
            e.column.origoPos = {o.x1, o.y1};
            if (o.inaltime > 0.0) {
                e.column.height = o.inaltime;
                e.column.relativeTopStory = 0;  // no link to a story above, so that the height holds
            }
            return NoError;
        case API_BeamID:
            e.beam.begC = {o.x1, o.y1};
            e.beam.endC = {o.x2, o.y2};
            if (o.are_nivel) e.beam.level = o.nivel;
            return NoError;
        case API_SlabID:
            if (o.grosime > 0.0) {
                e.slab.thickness = o.grosime;
                // A given thickness needs a basic structure: a composite decides its own thickness.
                comutat = e.slab.modelElemStructureType == API_CompositeStructure;
                // `comutat` lets the caller put the composite back if the host refuses this
                // structure.
                if (comutat) e.slab.modelElemStructureType = API_BasicStructure;
            }
            if (o.are_nivel) e.slab.level = o.nivel;
            return ConstruiestePoligonulGazdei(o.puncte, e.slab.poly, memo, e.slab.sideMat);
        case API_RoofID: return UmpleAcoperisul(e, memo, o);
        case API_StairID: return UmpleScara(e, memo, o);
        case API_DoorID:
        case API_WindowID: return UmpleGolul(e, memo, o);
        default: return NoError;
    }
}

void RaporteazaRefuzul(const std::string& loc, GSErrCode cod, const std::string& mesaj) {
    legatura::RaporteazaEroare(loc, "GSErrCode " + std::to_string(static_cast<std::int32_t>(cod)), mesaj, "");
}

}  // namespace

GSErrCode CreeazaElementNou(std::int32_t tip, Operatie& o) {
    API_Element e;
    e.header.typeID = static_cast<API_ElemTypeID>(tip);
    MemoPropriu memo;
    if (const GSErrCode cod = api::ElementImplicit(&e, &memo.memo); cod != NoError) return cod;
    e.header.floorInd = o.etaj;
    // Has to run before Umple, which builds the new outline in this same memo; run later, it would
    // free that outline.
    if (tip == API_SlabID || tip == API_RoofID) PastreazaDoarParametrii(memo.memo);
    bool comutat = false;
    GSErrCode cod = Umple(tip, e, memo.memo, o, comutat);
    if (cod == NoError) {
        cod = api::CreeazaElementul(&e, &memo.memo);
        // When the basic structure is refused, the slab is tried once more as the composite it
        // was. The thickness may then differ from the one asked for, and this path leaves no
        // warning of its own.
        if (cod != NoError && comutat) {
            e.slab.modelElemStructureType = API_CompositeStructure;
            cod = api::CreeazaElementul(&e, &memo.memo);
        } else if (cod == NoError && comutat) {
            o.atentie = "placa are structură simplă (materialul " +
                        NumesteAtributul(API_BuildingMaterialID, e.slab.buildingMaterial) +
                        "), nu compozitul uneltei, ca să aibă grosimea cerută; compozitul îl pui cu operația "
                        "`compozit`";
        }
    }
    // `cod` is that of the last attempt, so a slab saved by the second try isn't reported.
    if (cod != NoError) {
        RaporteazaRefuzul("modifica.element_nou", cod,
                          "element nou (tip " + std::to_string(tip) + "), etaj " + std::to_string(o.etaj) +
                              ", colturi " + std::to_string(o.puncte.size()));
        return cod;
    }
    o.guid = e.header.guid;
    return NoError;
}

// Extrudes an arched profile along the axis from (x1, y1) to (x2, y2). The default is read without
// a memo because every block of the shape is made here.
GSErrCode CreeazaInvelitoarea(Operatie& o) {
    API_Element e;
    e.header.typeID = API_ShellID;
    if (const GSErrCode cod = api::ElementImplicit(&e, nullptr); cod != NoError) return cod;
    e.header.floorInd = o.etaj;
    // The vault's profile, a = W / 5: up from the springing at -2a, over an arc of -200 degrees to 2a, and back
    // along the base, the one edge that does not bound the body.
    const double a = o.latime / 5.0;
    // Index 0 is a filler. With `latime` 5, a is 1: the arc joins (-2.5, 2) to (2.5, 2) with a
    // radius of 2.5 / sin 100° ≈ 2.54, so the vault comes out about 5.08 m wide and 4.98 m high.
    const API_Coord profil[6] = {{}, {-2.0 * a, 0.0}, {-2.5 * a, 2.0 * a}, {2.5 * a, 2.0 * a}, {2.0 * a, 0.0},
                                 {-2.0 * a, 0.0}};
    // One flag per point, for the edge that starts there: the 0 at index 4 leaves out the base,
    // from point 4 back to point 5.
    const char corp[6] = {0, 1, 1, 1, 0, 1};
    MemoPropriu memo;
    API_ElementMemo& m = memo.memo;
    // Points, contour ends and flags count from 1 and so need a spare first slot; arcs count from
    // 0, so one arc takes one slot.
    m.shellShapeCoords = AlocaBlocul<API_Coord>(6);
    m.shellShapePends = AlocaBlocul<std::int32_t>(2);
    m.shellShapeArcs = AlocaBlocul<API_PolyArc>(1);
    m.shellShapeBodyFlags = AlocaBlocul<char>(6);
    if (m.shellShapeCoords == nullptr || m.shellShapePends == nullptr || m.shellShapeArcs == nullptr ||
        m.shellShapeBodyFlags == nullptr)
        return api::kFaraMemorie;
    std::memcpy(*m.shellShapeCoords, profil, sizeof profil);
    // The only contour ends at point 5, which repeats point 1 to close the outline.
    reinterpret_cast<std::int32_t*>(*m.shellShapePends)[1] = 5;
    *reinterpret_cast<API_PolyArc*>(*m.shellShapeArcs) = {2, 3, -200.0 * std::numbers::pi / 180.0};
    std::memcpy(*m.shellShapeBodyFlags, corp, sizeof corp);
    e.shell.slantAngle = e.shell.profilePlaneTilt = std::numbers::pi / 2.0;
    // Five points, one contour and one arc. These counts must match the blocks above and leave out
    // the unused first slots.
    e.shell.shapePolygon = {5, 1, 1};
    e.shell.begC = {o.x1, o.y1, 0.0};
    e.shell.extrusionVector = {o.x2 - o.x1, o.y2 - o.y1, 0.0};
    const GSErrCode cod = api::CreeazaElementul(&e, &m);
    if (cod != NoError) {
        RaporteazaRefuzul("modifica.invelitoare", cod, "ACAPI_Element_Create a refuzat invelitoarea");
        return cod;
    }
    o.guid = e.header.guid;
    return NoError;
}

// These give each type the signature its declaration in the list of types requires, and turn the
// host's code into the text the engine expects.
std::string ExecutaStalp(Operatie& operatie) { return EroareaCodului(CreeazaElementNou(API_ColumnID, operatie)); }
std::string ExecutaGrinda(Operatie& operatie) { return EroareaCodului(CreeazaElementNou(API_BeamID, operatie)); }
std::string ExecutaPlaca(Operatie& operatie) { return EroareaCodului(CreeazaElementNou(API_SlabID, operatie)); }
std::string ExecutaAcoperis(Operatie& operatie) { return EroareaCodului(CreeazaElementNou(API_RoofID, operatie)); }
std::string ExecutaScara(Operatie& operatie) { return EroareaCodului(CreeazaElementNou(API_StairID, operatie)); }
std::string ExecutaUsa(Operatie& operatie) { return EroareaCodului(CreeazaElementNou(API_DoorID, operatie)); }
std::string ExecutaFereastra(Operatie& operatie) { return EroareaCodului(CreeazaElementNou(API_WindowID, operatie)); }
std::string ExecutaInvelitoare(Operatie& operatie) { return EroareaCodului(CreeazaInvelitoarea(operatie)); }

}  // namespace modelare
