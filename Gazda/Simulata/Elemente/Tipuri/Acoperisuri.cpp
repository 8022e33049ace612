// Roofs and shells: a body on an outline, of a structure. A single-plane roof rises at its pitch from its pivot
// line, a multi-plane roof from every edge of its pivot polygon (AcoperisInApe.hpp); an extruded shell sweeps its
// profile along a vector.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Simulata/Elemente/Tipuri/AcoperisInApe.hpp"
#include "Simulata/Elemente/Tipuri/Ajutoare.hpp"

namespace simulata {

namespace tipuri {
namespace {

// What roofs and shells share: the structure and the outline of their common record.
void UmpleBaza(const Element& element, API_Element& e) {
    // The type goes out through a plain enum cast, while the polygon holds counts only: the
    // coordinates themselves travel in the memo.
    e.shellBase.modelElemStructureType = StructuraGazdei(element.structura);
    e.shellBase.buildingMaterial = element.material, e.shellBase.composite = element.compozit;
    e.shellBase.poly = PoligonulElementului(element);
    e.shellBase.level = element.cota;
}

// The structure, the base's height and, unless the kind takes its outline from elsewhere, the memo's outline.
GSErrCode AplicaBaza(const Aplicare& a, bool cu_contur, bool cu_contur_obligatoriu, Element& tinta) {
    const API_ShellBaseType& s = a.e.shellBase;
    // The structure goes first, so a refused type leaves the level and the outline of tinta
    // untouched.
    if (const GSErrCode cod = a.IaStructura(s.modelElemStructureType, s.buildingMaterial, s.composite, tinta))
        return cod;
    if (a.marcat(s.level)) {
        if (!Finit({s.level})) return api::kParametriGresiti;
        tinta.cota = s.level;
    }
    // A multi-plane roof passes cu_contur as false, so its outline stays as it was until
    // AplicaPoligonulPivot reads it from the pivot part. The obligatory flag matters only for a
    // new element that comes without a memo outline.
    return cu_contur ? a.IaConturul(s.poly, cu_contur_obligatoriu, tinta) : NoError;
}

// A multi-plane roof's level, eaves and pivot polygon. This host keeps one level: the pitch of its planes.
GSErrCode AplicaInApe(const Aplicare& a, Element& tinta) {
    const API_RoofType& r = a.e.roof;
    const Marcate& marcat = a.marcat;
    CampuriAcoperis& campuri = tinta.tipizate.Ale<CampuriAcoperis>();
    // Either mark brings in the whole level, height and angle together, so both must hold good
    // values even when one alone is marked. The angle test is written as a negation so that a NaN,
    // which fails both comparisons, is refused as well.
    if (marcat(r.levelNum) || marcat(r.levelData)) {
        const API_RoofLevelData& nivel = r.levelData[0];
        if (r.levelNum != 1 || !Finit({nivel.levelHeight}) ||
            !(nivel.levelAngle > 0.0 && nivel.levelAngle < std::numbers::pi / 2.0))
            return api::kParametriGresiti;
        // The level's angle and the roof's slopeAngle share one field. Aplica has already stored
        // slopeAngle by now, so when both are marked the level's angle wins.
        tinta.panta = nivel.levelAngle;
        campuri.nivel_inaltime_pune(nivel.levelHeight);
    }
    if (marcat(r.overHangType)) {
        if (r.overHangType != API_OffsetOverhang && r.overHangType != API_OffsetPerEdge) return api::kParametriGresiti;
        campuri.mod_streasina_pune(r.overHangType);
    }
    // The uniform overhang is a length outwards from the edge: 0 is accepted, a negative or
    // non-finite one is refused.
    if (marcat(r.eavesOverHang)) {
        if (!Finit({r.eavesOverHang}) || r.eavesOverHang < 0.0) return api::kParametriGresiti;
        campuri.streasina_pune(r.eavesOverHang);
    }
    // This comes last because edges that arrive without records take the pitch and the uniform
    // overhang, and both must already hold their new values.
    return AplicaPoligonulPivot(a, tinta);
}

// The roof's hooks, all static and without state, which DescriptorDin turns into kTipAcoperis.
// Umple and UmpleMemo write the host's record and memo from the element, Aplica takes them back
// into it, and the others serve drawing, measuring and editing. Class 1 in CampuriAcoperis marks a
// multi-plane roof, and several hooks branch on it; a new class would have to be handled in each
// of them.
struct Acoperis : CuCampuri<CampuriAcoperis> {
    static constexpr FelContur kContur = FelContur::Inchis;

    static void Umple(const Element& element, const Umplere&, API_Element& e) {
        const CampuriAcoperis& c = element.tipizate.Ale<CampuriAcoperis>();
        UmpleBaza(element, e);
        e.roof.roofClass = static_cast<short>(c.clasa_citit());
        e.roof.slopeAngle = element.panta;
        e.roof.posSign = c.urca_stanga_citit();
        e.roof.sideMat = c.material_lateral_citit();
        // Anything but two points means the roof has no pivot line, and the record's pivotLine is
        // left as it came. Aplica stores an empty list for a line of no length, which ends up
        // here.
        if (const Puncte pivot = c.pivot_citit(); pivot.size() == 2)
            e.roof.pivotLine = {Coord(pivot[0]), Coord(pivot[1])};
        e.roof.levelNum = 1;
        // The same pitch is given as slopeAngle and as the level's angle, so a record read and
        // written back unchanged stays consistent whichever of the two is marked.
        e.roof.levelData[0] = {c.nivel_inaltime_citit(), element.panta};
        e.roof.overHangType = static_cast<short>(c.mod_streasina_citit());
        e.roof.eavesOverHang = c.streasina_citit();
        // For a multi-plane roof the outline is the pivot polygon, so its counts are copied from
        // the base. UmpleBaza must have filled shellBase.poly before this.
        if (c.clasa_citit() == 1) e.roof.pivotPolygon = e.shellBase.poly;
        e.roof.visibilityCont = {c.contur_toate_sus_citit(), static_cast<short>(c.contur_sus_citit())};
        e.roof.visibilityFill = {c.umplere_toate_sus_citit(), static_cast<short>(c.umplere_sus_citit())};
    }

    // Checks and stores field by field, so an error return can leave earlier fields already
    // changed in tinta. The base comes first, then the roof's own fields, and the multi-plane part
    // or the edge kinds at the end.
    static GSErrCode Aplica(const Aplicare& a, Element& tinta) {
        const API_RoofType& r = a.e.roof;
        const Marcate& marcat = a.marcat;
        // A multi-plane roof's outline is its pivot polygon, from the memo's pivot part.
        const bool in_ape =
            (marcat(r.roofClass) ? r.roofClass : tinta.tipizate.Ale<CampuriAcoperis>().clasa_citit()) == 1;
        // For a single-plane roof the outline is obligatory when the roof is new; for a
        // multi-plane one it is skipped here and read by AplicaInApe.
        if (const GSErrCode cod = AplicaBaza(a, !in_ape, true, tinta)) return cod;
        if (marcat(r.slopeAngle)) {
            // Both ends are excluded: a pitch of 0 does not rise, and at a right angle the cosine
            // that Cantitati divides by would vanish. NaN fails the comparisons and is refused
            // too.
            if (!(r.slopeAngle > 0.0 && r.slopeAngle < std::numbers::pi / 2.0)) return api::kParametriGresiti;
            tinta.panta = r.slopeAngle;
        }
        CampuriAcoperis& campuri = tinta.tipizate.Ale<CampuriAcoperis>();
        if (marcat(r.roofClass)) {
            // in_ape was worked out before this check, so a class of 2, say, passes as
            // single-plane through the base and is refused only here.
            if (r.roofClass != 0 && r.roofClass != 1) return api::kParametriGresiti;
            campuri.clasa_pune(r.roofClass);
        }
        if (marcat(r.pivotLine)) {
            const API_Sector& p = r.pivotLine;
            if (!Finit({p.c1.x, p.c1.y, p.c2.x, p.c2.y})) return api::kParametriGresiti;
            // A line of no length is no pivot line: the roof keeps none.
            const bool are = std::hypot(p.c2.x - p.c1.x, p.c2.y - p.c1.y) >= 1e-6;
            // Points (0, 0) and (0, 4) are kept as a line of length 4; two equal points clear the
            // pivot. An emptied pivot is stored, not refused, and Umple then writes no line.
            campuri.pivot_pune(are ? Puncte{PunctDin(p.c1), PunctDin(p.c2)} : Puncte{});
        }
        if (marcat(r.posSign)) campuri.urca_stanga_pune(r.posSign);
        // Shown at most on as many stories above as the project may have.
        for (const API_StoryVisibility* v : {&r.visibilityCont, &r.visibilityFill})
            if (marcat(*v) && (v->showRelAbove < 0 || v->showRelAbove > 999)) return api::kParametriGresiti;
        if (marcat(r.visibilityCont)) {
            campuri.contur_toate_sus_pune(r.visibilityCont.showOnAllAbove);
            campuri.contur_sus_pune(r.visibilityCont.showRelAbove);
        }
        if (marcat(r.visibilityFill)) {
            campuri.umplere_toate_sus_pune(r.visibilityFill.showOnAllAbove);
            campuri.umplere_sus_pune(r.visibilityFill.showRelAbove);
        }
        if (marcat(r.sideMat)) {
            // Index 0 is stored without a lookup; any other must name a material of the model.
            if (r.sideMat != 0)
                if (const GSErrCode cod = AtributulExista(a.model, TipAtribut::Material, r.sideMat)) return cod;
            campuri.material_lateral_pune(r.sideMat);
        }
        // The multi-plane branch ends here, after the class and slopeAngle are stored, because
        // AplicaInApe may replace the pitch. The count of edge kinds below concerns single-plane
        // roofs alone.
        if (in_ape) return AplicaInApe(a, tinta);
        // The edges' kinds: one entry per outline coordinate and one more.
        if (a.din_memo && a.memo->roofEdgeTypes != nullptr &&
            NumarInBloc<std::int32_t>(a.blocuri, a.memo->roofEdgeTypes) <
                static_cast<std::size_t>(std::max(a.e.shellBase.poly.nCoords, 0)) + 1)
            return api::kPoligonGresit;
        return NoError;
    }

    static void UmpleMemo(const Element& element, const Model&, std::uint64_t masca, Blocuri& blocuri,
                          API_ElementMemo& memo) {
        // The pivot part has its own mask bit and is written before the outline's test below, so
        // asking for the pivot polygon alone still fills it.
        if ((masca & api::kMemoPoligonPivot) != 0 && element.tipizate.Ale<CampuriAcoperis>().clasa_citit() == 1)
            UmplePoligonulPivot(element, blocuri, memo);
        // The edge kinds go along with the outline's coordinates, so memo.coords must have been
        // filled before this hook runs; without it no kinds are written.
        if ((masca & api::kMemoPoligon) == 0 || memo.coords == nullptr) return;
        const auto numar = static_cast<std::size_t>(PoligonulElementului(element).nCoords) + 1;
        // Entry 0 is unused, as in the coordinates, hence one more than nCoords: a rectangle has 4
        // corners and the closing point, so 6 entries. They are all 0, since Aplica checks the
        // number of kinds and stores none.
        memo.roofEdgeTypes = BlocCu(blocuri, std::vector<std::int32_t>(numar, 0));
    }

    static GSErrCode Verifica(const Model&, const Element&) { return NoError; }

    // In the plan: its outline dashed.
    static void DeseneazaInPlan(const DesenInPlan& desen, const Element& acoperis) {
        if (desen.strat == StratPlan::Acoperisuri)
            desen.pictor.Poligon(acoperis.contur, std::nullopt, desen.Culoarea({0.6, 0.3, 0.2}), true);
    }

    static void PuncteInPlan(const Element&, std::vector<Punct>&) {}

    // A multi-plane roof's top is where its planes rise highest above its pivot polygon.
    static void Cutie(const Model&, const Element& acoperis, double baza, std::vector<Punct>& puncte,
                      API_Box3D& cutie) {
        // The outline's points go into the box for either class; a multi-plane roof then replaces
        // the top. With the base at 2.8 and planes rising 3.0, zMax becomes 5.8.
        CapeteleInCutie(acoperis, puncte);
        if (acoperis.tipizate.Ale<CampuriAcoperis>().clasa_citit() == 1)
            cutie.zMax = baza + InaltimeaPlanurilor(acoperis);
    }

    // Its top and bottom slope: its plan's area over the cosine of its pitch (a tenth at least).
    static void Cantitati(const Masurare&, const Element& acoperis, const API_QuantitiesMask& masca,
                          API_ElementQuantity& q) {
        // At a pitch of 60 degrees the cosine is 0.5, so a plan of 50 counts as a surface of 100.
        // The floor of 0.1 takes over above about 84 degrees and keeps the ratio at 10 or less.
        CantitatilePlacii(acoperis, masca, q.roof, std::max(std::cos(acoperis.panta), 0.1));
    }

    // Its layers show its plan's area.
    static std::optional<VolumSiArie> Straturi(const Element& acoperis, const API_ElementQuantity& q) {
        // The volume is read from q, so the roof must have been measured before; the area is
        // computed afresh from the plan, without the pitch.
        return VolumSiArie{q.roof.volume, AriaNeta(acoperis)};
    }

    static constexpr bool kDesen = false;

    // Its pivot line goes with its outline.
    static void Editeaza(const Editare& editare, Element& acoperis) {
        // The pivot points go through the same edit as the outline; otherwise a moved or turned
        // roof would keep rising from its old line.
        EditeazaConturulSiBaza(editare, acoperis);
        EditeazaPuncte(editare, acoperis.tipizate.Ale<CampuriAcoperis>().pivot);
    }

    // In 3D: its outline, flat at its pivot line's level.
    static void DeseneazaIn3D(const DesenIn3D& desen, const Element& acoperis) {
        if (acoperis.contur.size() < 3) return;
        std::vector<std::array<double, 3>> colturi;
        // The height is the story's level plus the roof's own: 3.0 and 0.5 put the face at 3.5,
        // with the pitch playing no part.
        for (const Punct& p : acoperis.contur) colturi.push_back({p.x, p.y, desen.nivel + acoperis.cota});
        desen.pictor.Fata(colturi, desen.Culoarea({0.65, 0.3, 0.2}));
    }
};

// [x, y, z] as the host's point.
API_Coord3D Coord3D(const Punct3D& p) { return {p.x, p.y, p.z}; }

// The shell's hooks, laid out like the roof's. Beside the outline it keeps a profile in four lists
// that belong together: points with their closing points, contour ends, arcs and body flags.
// Aplica replaces the four at once and UmpleMemo writes them back; changing one alone would break
// the indexes in the others.
struct Invelitoare : CuCampuri<CampuriInvelitoare> {
    static constexpr FelContur kContur = FelContur::Inchis;

    static void Umple(const Element& element, const Umplere&, API_Element& e) {
        const CampuriInvelitoare& c = element.tipizate.Ale<CampuriInvelitoare>();
        UmpleBaza(element, e);
        e.shell.slantAngle = c.inclinare_citit();
        e.shell.profilePlaneTilt = c.inclinare_profil_citit();
        // A list that was never set counts as 0. The profile keeps its closing points and its ends
        // leave out entry 0, so the sizes are the host's counts as they stand.
        const auto numar = [](const auto& lista) { return static_cast<std::int32_t>(lista ? lista->size() : 0); };
        e.shell.shapePolygon = {numar(c.profil), numar(c.profil_capete), numar(c.profil_arce)};
        e.shell.begC = Coord3D(c.extrudare_inceput_citit());
        e.shell.extrusionVector = Coord3D(c.extrudare_vector_citit());
    }

    static GSErrCode Aplica(const Aplicare& a, Element& tinta) {
        // A shell's body comes from its shape, which the memo of this host does not carry.
        if (const GSErrCode cod = AplicaBaza(a, true, false, tinta)) return cod;
        const API_ShellType& s = a.e.shell;
        const Marcate& marcat = a.marcat;
        CampuriInvelitoare& campuri = tinta.tipizate.Ale<CampuriInvelitoare>();
        if (marcat(s.slantAngle)) {
            if (!Finit({s.slantAngle})) return api::kParametriGresiti;
            campuri.inclinare_pune(s.slantAngle);
        }
        if (marcat(s.profilePlaneTilt)) {
            if (!Finit({s.profilePlaneTilt})) return api::kParametriGresiti;
            campuri.inclinare_profil_pune(s.profilePlaneTilt);
        }
        if (marcat(s.begC)) {
            if (!Finit({s.begC.x, s.begC.y, s.begC.z})) return api::kParametriGresiti;
            campuri.extrudare_inceput_pune({s.begC.x, s.begC.y, s.begC.z});
        }
        if (marcat(s.extrusionVector)) {
            const API_Coord3D& v = s.extrusionVector;
            if (!Finit({v.x, v.y, v.z})) return api::kParametriGresiti;
            campuri.extrudare_vector_pune({v.x, v.y, v.z});
        }
        const API_ElementMemo* memo = a.memo;
        // With no profile in the memo the call succeeds and the stored profile stays as it was;
        // the fields above have already been applied.
        if (!a.din_memo || memo->shellShapeCoords == nullptr) return NoError;
        // The profile: its counts must fit the blocks, each contour closed, each arc on its points.
        const Blocuri& blocuri = a.blocuri;
        const API_Polygon& p = s.shapePolygon;
        // Coordinates and flags count from 1 and the ends carry a leading entry, so each of these
        // blocks needs one more than its count; arcs start at 0 and need none. A triangle has 4
        // coordinates with its closing point, so 5 coordinates, 2 ends and 5 flags. The blocks are
        // read below only once these sizes hold.
        if (p.nCoords < 4 || p.nSubPolys < 1 || p.nArcs < 0 ||
            NumarInBloc<API_Coord>(blocuri, memo->shellShapeCoords) < static_cast<std::size_t>(p.nCoords) + 1 ||
            NumarInBloc<std::int32_t>(blocuri, memo->shellShapePends) < static_cast<std::size_t>(p.nSubPolys) + 1 ||
            NumarInBloc<API_PolyArc>(blocuri, memo->shellShapeArcs) < static_cast<std::size_t>(p.nArcs) ||
            NumarInBloc<char>(blocuri, memo->shellShapeBodyFlags) < static_cast<std::size_t>(p.nCoords) + 1)
            return api::kPoligonGresit;
        const auto* coords = reinterpret_cast<const API_Coord*>(*memo->shellShapeCoords);
        const auto* capete = reinterpret_cast<const std::int32_t*>(*memo->shellShapePends);
        const auto* corp = reinterpret_cast<const char*>(*memo->shellShapeBodyFlags);
        // The last contour must end on the last coordinate, or points would be left over that
        // belong to no contour.
        if (capete[p.nSubPolys] != p.nCoords) return api::kPoligonGresit;
        for (std::int32_t k = 1; k <= p.nSubPolys; ++k) {
            const std::int32_t inceput = capete[k - 1] + 1, sfarsit = capete[k];
            // Ends 0, 5, 9 make contours of coordinates 1 to 5 and 6 to 9. The difference of 3
            // stands for three corners and the closing point, so 6 to 9 just passes.
            if (sfarsit - inceput < 3 || sfarsit > p.nCoords) return api::kPoligonGresit;
            if (std::abs(coords[inceput].x - coords[sfarsit].x) > 1e-9 ||
                std::abs(coords[inceput].y - coords[sfarsit].y) > 1e-9)
                return api::kPoligonGresit;
        }
        Puncte puncte;
        Intregi fanioane, lista_capete;
        std::vector<ArcProfil> arce;
        for (std::int32_t i = 1; i <= p.nCoords; ++i) {
            // A NaN slips through the closing test above, where its comparison is false, so
            // finiteness has to be tested on each point here.
            if (!Finit({coords[i].x, coords[i].y})) return api::kPoligonGresit;
            puncte.push_back(PunctDin(coords[i]));
            fanioane.push_back(corp[i] != 0 ? 1 : 0);
        }
        // Entry 0 is left out of the stored ends; UmpleMemo puts it back.
        for (std::int32_t k = 1; k <= p.nSubPolys; ++k) lista_capete.push_back(capete[k]);
        // The arc block is dereferenced only when there are arcs, since without any it may be
        // absent.
        const auto* arc = p.nArcs > 0 ? reinterpret_cast<const API_PolyArc*>(*memo->shellShapeArcs) : nullptr;
        for (std::int32_t k = 0; k < p.nArcs; ++k) {
            // An arc joins two points by their 1-based index, the first before the second.
            if (arc[k].begIndex < 1 || arc[k].endIndex > p.nCoords || arc[k].begIndex >= arc[k].endIndex ||
                !Finit({arc[k].arcAngle}))
                return api::kPoligonGresit;
            arce.push_back({arc[k].begIndex, arc[k].endIndex, arc[k].arcAngle});
        }
        // The lists are stored only after the whole profile has passed, so a refused one leaves
        // the old profile intact.
        campuri.profil = std::move(puncte);
        campuri.profil_capete = std::move(lista_capete);
        campuri.profil_arce = std::move(arce);
        campuri.profil_corp = std::move(fanioane);
        return NoError;
    }

    static void UmpleMemo(const Element& element, const Model&, std::uint64_t masca, Blocuri& blocuri,
                          API_ElementMemo& memo) {
        if ((masca & api::kMemoPoligon) == 0) return;
        const CampuriInvelitoare& c = element.tipizate.Ale<CampuriInvelitoare>();
        if (c.profil_citit().empty()) return;
        // The blocks count from 1, so the coordinates, the ends and the flags each begin with a
        // filler entry; the arcs do not. This undoes what Aplica strips.
        std::vector<API_Coord> coords{API_Coord{}};
        for (const Punct& p : *c.profil) coords.push_back(Coord(p));
        std::vector<std::int32_t> capete{0};
        for (const int x : c.profil_capete_citit()) capete.push_back(x);
        std::vector<API_PolyArc> arce;
        for (const ArcProfil& a : c.profil_arce_citit()) arce.push_back({a.de, a.pana, a.unghi});
        std::vector<char> corp{0};
        for (const int x : c.profil_corp_citit()) corp.push_back(x != 0 ? 1 : 0);
        memo.shellShapeCoords = BlocCu(blocuri, coords);
        memo.shellShapePends = BlocCu(blocuri, capete);
        memo.shellShapeArcs = BlocCu(blocuri, arce);
        memo.shellShapeBodyFlags = BlocCu(blocuri, corp);
    }

    static GSErrCode Verifica(const Model&, const Element&) { return NoError; }

    // The plan does not show shells.
    static void DeseneazaInPlan(const DesenInPlan&, const Element&) {}

    static void PuncteInPlan(const Element&, std::vector<Punct>&) {}

    static void Cutie(const Model&, const Element& invelitoare, double, std::vector<Punct>& puncte, API_Box3D&) {
        CapeteleInCutie(invelitoare, puncte);
    }

    static void Cantitati(const Masurare&, const Element& invelitoare, const API_QuantitiesMask& masca,
                          API_ElementQuantity& q) {
        // The factor 1.0 means no slope correction, unlike the roof's.
        CantitatilePlacii(invelitoare, masca, q.shell, 1.0);
    }

    static std::optional<VolumSiArie> Straturi(const Element&, const API_ElementQuantity& q) {
        return VolumSiArie{q.shell.volume, q.shell.topSurface};
    }

    static constexpr bool kDesen = false;

    // Its extrusion's start moves and rises with it; its vector turns with it.
    static void Editeaza(const Editare& editare, Element& invelitoare) {
        EditeazaConturulSiBaza(editare, invelitoare);
        CampuriInvelitoare& campuri = invelitoare.tipizate.Ale<CampuriInvelitoare>();
        if (auto& inceput = campuri.extrudare_inceput) {
            // The edit turns and shifts the start in plan, and its height follows dz: a start at
            // 2.0 raised by 0.5 goes to 2.5.
            const Punct p = editare.Aplica({inceput->x, inceput->y});
            *inceput = {p.x, p.y, inceput->z + editare.dz};
        }
        if (auto& vector = campuri.extrudare_vector; vector && editare.unghi != 0.0) {
            // A vector is a direction, so it goes through an edit made of the angle alone, about
            // the origin: shifting the shell by (5, 0) must leave (1, 0, 3) as it is. Its z does
            // not change.
            const Punct p = Editare{{0.0, 0.0}, editare.unghi, 0.0, 0.0, 0.0}.Aplica({vector->x, vector->y});
            vector->x = p.x, vector->y = p.y;
        }
    }

    static void DeseneazaIn3D(const DesenIn3D&, const Element&) {}
};

}  // namespace
}  // namespace tipuri

// constinit has the descriptors built at compile time, so they can be used even while other
// globals are still being initialized.
constinit const DescriptorTip kTipAcoperis = DescriptorDin<tipuri::Acoperis>();
constinit const DescriptorTip kTipInvelitoare = DescriptorDin<tipuri::Invelitoare>();

}  // namespace simulata
