// A multi-plane roof's pivot polygon and edges, and the height its planes reach.
#include "Simulata/Elemente/Tipuri/AcoperisInApe.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "Simulata/Elemente/GeometrieElement.hpp"

namespace simulata::tipuri {

namespace {

// A ring of n points has n edges, the last one running back to the first point; an outline of 4
// and a courtyard of 4 give 8. The edge records are kept in this count and in the order of
// `Inelele`.
std::size_t NumarulMuchiilor(const Element& acoperis) {
    std::size_t numar = acoperis.contur.size();
    for (const auto& gol : acoperis.goluri) numar += gol.size();
    return numar;
}

// The gable flag is not set here, so it stays at the record's default.
MuchieAcoperis MuchiaUniforma(const Element& acoperis) {
    const CampuriAcoperis& c = acoperis.tipizate.Ale<CampuriAcoperis>();
    MuchieAcoperis muchie;
    muchie.panta_pune(acoperis.panta);
    muchie.streasina_pune(c.streasina_citit());
    return muchie;
}

// The records kept: none when every edge is as the roof's pitch and overhang make it, as the host keeps no more
// than it needs.
void PuneMuchiile(Element& acoperis, std::vector<MuchieAcoperis> muchii) {
    // Compares with the pitch and overhang the roof has now, so both must be set before this runs.
    // Once the records are dropped, a later change of either one changes every edge.
    const MuchieAcoperis uniforma = MuchiaUniforma(acoperis);
    auto& campuri = acoperis.tipizate.Ale<CampuriAcoperis>().muchii;
    if (std::all_of(muchii.begin(), muchii.end(), [&](const MuchieAcoperis& m) { return m == uniforma; }))
        campuri.reset();
    else
        campuri = std::move(muchii);
}

// Both ends are excluded: a plane at 0 would never rise and one at a right angle has no finite
// slope. NaN fails the comparisons and is refused too.
bool PantaBuna(double unghi) { return unghi > 0.0 && unghi < std::numbers::pi / 2.0; }

// The rings in memo order: the outline, then the courtyards.
std::vector<const std::vector<Punct>*> Inelele(const Element& acoperis) {
    // The pointers lead into the roof's own rings, so they hold only until its outline or
    // courtyards are replaced.
    std::vector<const std::vector<Punct>*> inele{&acoperis.contur};
    for (const auto& gol : acoperis.goluri) inele.push_back(&gol);
    return inele;
}

}  // namespace

std::vector<MuchieAcoperis> MuchiileAcoperisului(const Element& acoperis) {
    const auto& muchii = acoperis.tipizate.Ale<CampuriAcoperis>().muchii;
    // Records that no longer match the number of edges, say 4 for an outline of 5, are passed over
    // for uniform ones. Callers can therefore index the result by edge without checking its size.
    if (muchii && muchii->size() == NumarulMuchiilor(acoperis)) return *muchii;
    return std::vector<MuchieAcoperis>(NumarulMuchiilor(acoperis), MuchiaUniforma(acoperis));
}

GSErrCode AplicaPoligonulPivot(const Aplicare& a, Element& acoperis) {
    const API_ElementMemo* memo = a.memo;
    const bool din_pivot = memo != nullptr && (a.nou || (a.masca_memo & api::kMemoPoligonPivot) != 0) &&
                           memo->pivotPolyCoords != nullptr;
    // A new roof cannot do without its pivot polygon; an edit that does not name it in the mask,
    // or brings no coordinates, leaves the roof as it is.
    if (!din_pivot) return a.nou ? api::kPoligonGresit : NoError;
    const API_Polygon& p = a.e.roof.pivotPolygon;
    if (p.nArcs != 0) return api::kPoligonGresit;  // this host keeps straight edges only
    // Lends the pivot handles to the ordinary polygon fields so that `ConturDinMemo` can read
    // them; only the handles are copied, not the blocks.
    API_ElementMemo inele;
    inele.coords = memo->pivotPolyCoords;
    inele.pends = memo->pivotPolyPends;
    std::vector<Punct> contur;
    std::vector<std::vector<Punct>> goluri;
    if (const GSErrCode cod = ConturDinMemo(a.blocuri, &inele, p, contur, goluri)) return cod;
    // The rings are stored before the edges are read because `Inelele` below walks the roof
    // itself; a refusal further down leaves the new rings in place.
    acoperis.contur = std::move(contur);
    acoperis.goluri = std::move(goluri);
    acoperis.tipizate.Comune().arce_pune(0);
    if (memo->pivotPolyEdges == nullptr) {
        // A roof without edge records: each edge rises at the pitch, its eave the uniform overhang.
        if (!a.nou) return api::kPoligonGresit;
        acoperis.tipizate.Ale<CampuriAcoperis>().muchii.reset();
        return NoError;
    }
    // One record per coordinate, closing ones included, plus entry 0. An outline of 4 and a
    // courtyard of 4 have 10 coordinates, hence 11 entries, of which 1 to 4 and 6 to 9 are read.
    if (NumarInBloc<API_PivotPolyEdge>(a.blocuri, memo->pivotPolyEdges) < static_cast<std::size_t>(p.nCoords) + 1)
        return api::kPoligonGresit;
    const auto* date = reinterpret_cast<const API_PivotPolyEdge*>(*memo->pivotPolyEdges);
    std::vector<MuchieAcoperis> muchii;
    std::int32_t index = 1;
    for (const std::vector<Punct>* inel : Inelele(acoperis)) {
        for (std::size_t k = 0; k < inel->size(); ++k, ++index) {
            const API_PivotPolyEdge& muchie = date[index];
            if (muchie.nLevelEdgeData < 1 || muchie.nLevelEdgeData > API_MaxRoofLevels) return api::kPoligonGresit;
            // Only the first level is kept, however many the edge brings.
            const API_RoofSegmentData& nivel = muchie.levelEdgeData[0];
            if (nivel.lineType != APIEdgeLine_Plane && nivel.lineType != APIEdgeLine_Gable)
                return api::kParametriGresiti;
            // Writing the test as a negated `>=` also refuses NaN; the finite check is there for
            // infinity.
            if (!PantaBuna(nivel.angle) || !(nivel.eavesOverhang >= 0.0) || !std::isfinite(nivel.eavesOverhang))
                return api::kParametriGresiti;
            MuchieAcoperis citita;
            citita.panta_pune(nivel.angle);
            citita.streasina_pune(nivel.eavesOverhang);
            citita.fronton_pune(nivel.lineType == APIEdgeLine_Gable);
            muchii.push_back(citita);
        }
        ++index;  // the ring's closing coordinate starts no edge
    }
    PuneMuchiile(acoperis, std::move(muchii));
    return NoError;
}

// Writes the layout `AplicaPoligonulPivot` reads. A roof with fewer than 3 outline points leaves
// the memo untouched, which also ensures there is a first edge to copy below.
void UmplePoligonulPivot(const Element& acoperis, Blocuri& blocuri, API_ElementMemo& memo) {
    if (acoperis.contur.size() < 3) return;
    Contur contur;
    for (const std::vector<Punct>* inel : Inelele(acoperis)) contur.Adauga(*inel, true);
    const std::vector<MuchieAcoperis> muchii = MuchiileAcoperisului(acoperis);
    const auto inregistrarea = [](const MuchieAcoperis& m) {
        API_PivotPolyEdge e;
        e.nLevelEdgeData = 1;
        e.levelEdgeData[0] = {m.panta_citit(), m.streasina_citit(),
                              m.fronton_citit() ? APIEdgeLine_Gable : APIEdgeLine_Plane};
        return e;
    };
    // Entry 0 and each closing coordinate repeat the record of the ring's first edge.
    std::vector<API_PivotPolyEdge> date{inregistrarea(muchii.front())};
    // Runs on across the rings, as the records do: edges 0 to 3 and a courtyard's 4 to 7 give the
    // entries 0, 0 1 2 3, 0, 4 5 6 7, 4.
    std::size_t urmatoarea = 0;
    for (const std::vector<Punct>* inel : Inelele(acoperis)) {
        const std::size_t prima = urmatoarea;
        for (std::size_t k = 0; k < inel->size(); ++k) date.push_back(inregistrarea(muchii[urmatoarea++]));
        date.push_back(inregistrarea(muchii[prima]));
    }
    memo.pivotPolyCoords = BlocCu(blocuri, contur.coords);
    memo.pivotPolyPends = BlocCu(blocuri, contur.capete);
    memo.pivotPolyParcs = blocuri.Aloca(0);  // no arcs, but a block all the same
    memo.pivotPolyEdges = BlocCu(blocuri, date);
}

// Takes the roof's height at a point as the lowest of the planes rising from its edges, and
// returns the greatest such height over a grid of points. A peak between grid points is thus
// slightly underestimated.
double InaltimeaPlanurilor(const Element& acoperis) {
    if (acoperis.contur.size() < 3) return 0.0;
    struct Plan {
        Punct a;
        double ux, uy, tangenta;
    };
    std::vector<Plan> planuri;
    const std::vector<MuchieAcoperis> muchii = MuchiileAcoperisului(acoperis);
    std::size_t index = 0;
    for (const std::vector<Punct>* inel : Inelele(acoperis)) {
        for (std::size_t k = 0; k < inel->size(); ++k, ++index) {
            const Punct& a = (*inel)[k];
            const Punct& b = (*inel)[(k + 1) % inel->size()];
            const double l = std::hypot(b.x - a.x, b.y - a.y);
            // A gable edge raises no plane, and an edge of almost no length has no direction to
            // divide out. The index still advances, keeping records and edges in step.
            if (muchii[index].fronton_citit() || l < 1e-9) continue;
            planuri.push_back({a, (b.x - a.x) / l, (b.y - a.y) / l, std::tan(muchii[index].panta_citit())});
        }
    }
    // With gables alone, no plane would lower the starting maximum below.
    if (planuri.empty()) return 0.0;
    double x0 = std::numeric_limits<double>::max(), y0 = x0;
    double x1 = std::numeric_limits<double>::lowest(), y1 = x1;
    for (const Punct& p : acoperis.contur) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    // 200 steps make 201 points each way, both ends included; over a width of 10 m they lie 5 cm
    // apart.
    constexpr int kPasi = 200;
    double cea_mai_mare = 0.0;
    for (int i = 0; i <= kPasi; ++i) {
        for (int j = 0; j <= kPasi; ++j) {
            const Punct p{x0 + (x1 - x0) * i / kPasi, y0 + (y1 - y0) * j / kPasi};
            if (!InContur(p, acoperis.contur)) continue;
            if (std::any_of(acoperis.goluri.begin(), acoperis.goluri.end(),
                            [&](const auto& gol) { return InContur(p, gol); }))
                continue;
            double inaltime = std::numeric_limits<double>::max();
            for (const Plan& plan : planuri) {
                // The cross product with the edge's unit direction is the distance to its whole
                // line, not just to the segment; the absolute value makes the ring's winding
                // irrelevant.
                const double distanta = std::abs((p.x - plan.a.x) * plan.uy - (p.y - plan.a.y) * plan.ux);
                // On a 10 by 10 m square at 45 degrees, the centre lies 5 m from each edge, so
                // every plane gives 5 m there, the greatest height found.
                inaltime = std::min(inaltime, distanta * plan.tangenta);
            }
            cea_mai_mare = std::max(cea_mai_mare, inaltime);
        }
    }
    return cea_mai_mare;
}

}  // namespace simulata::tipuri
