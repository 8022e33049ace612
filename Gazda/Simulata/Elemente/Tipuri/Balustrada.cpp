// Railings: an open line of points at a base height above their story, each point with its own height above
// that base, measured along their line. The host holds a railing's nodes and segments to its line when its tool
// is strict: a node per point and a segment per side, in the memo's lists.
#include "Simulata/Elemente/Tipuri/Ajutoare.hpp"

namespace simulata {

namespace tipuri {
namespace {

struct Balustrada : Nemapat, CuCampuri<CampuriBalustrada> {
    using CuCampuri<CampuriBalustrada>::CitesteCamp;
    using CuCampuri<CampuriBalustrada>::AreCampuri;
    using CuCampuri<CampuriBalustrada>::ScrieCampuri;

    static constexpr FelContur kContur = FelContur::Deschis;

    static void Umple(const Element& balustrada, const Umplere&, API_Element& e) {
        const CampuriBalustrada& c = balustrada.tipizate.Ale<CampuriBalustrada>();
        e.railing.bottomOffset = balustrada.cota;
        e.railing.nVertices = static_cast<std::int32_t>(balustrada.contur.size());
        e.railing.nodeNumber = c.noduri_citit();
        e.railing.segmentNumber = c.segmente_citit();
        e.railing.defNode.height = balustrada.inaltime;
    }

    static GSErrCode Aplica(const Aplicare& a, Element& tinta) {
        const API_RailingType& r = a.e.railing;
        if (a.marcat(r.bottomOffset)) {
            if (!Finit({r.bottomOffset})) return api::kParametriGresiti;
            tinta.cota = r.bottomOffset;
        }
        CampuriBalustrada& c = tinta.tipizate.Ale<CampuriBalustrada>();
        if (a.marcat(r.nodeNumber)) c.noduri_pune(r.nodeNumber);
        if (a.marcat(r.segmentNumber)) c.segmente_pune(r.segmentNumber);
        if (!a.din_memo_poligon) return a.nou ? api::kPoligonGresit : NoError;
        // The line: as many points as the record says, from entry 1 of the memo's coordinates.
        const std::int32_t n = r.nVertices;
        if (n < 2 || NumarInBloc<API_Coord>(a.blocuri, a.memo->coords) < static_cast<std::size_t>(n) + 1)
            return api::kPoligonGresit;
        const auto* coords = reinterpret_cast<const API_Coord*>(*a.memo->coords);
        Puncte linie;
        for (std::int32_t i = 1; i <= n; ++i) {
            if (!Finit({coords[i].x, coords[i].y})) return api::kPoligonGresit;
            linie.push_back(PunctDin(coords[i]));
        }
        Numere inaltimi;
        if (a.memo->railingPointHeights != nullptr) {
            if (NumarInBloc<double>(a.blocuri, a.memo->railingPointHeights) < static_cast<std::size_t>(n) + 1)
                return api::kPoligonGresit;
            const auto* h = reinterpret_cast<const double*>(*a.memo->railingPointHeights);
            for (std::int32_t i = 1; i <= n; ++i) {
                if (!Finit({h[i]})) return api::kPoligonGresit;
                inaltimi.push_back(h[i]);
            }
        }
        if (c.strict_citit()) {
            const std::int32_t noduri = c.noduri_citit(), segmente = c.segmente_citit();
            if (noduri != n || segmente != n - 1 ||
                NumarInBloc<API_RailingNodeType>(a.blocuri, a.memo->railingNodes) < static_cast<std::size_t>(noduri) ||
                NumarInBloc<API_RailingSegmentType>(a.blocuri, a.memo->railingSegments) < static_cast<std::size_t>(segmente))
                return api::kBalustradaNepotrivita;
        }
        tinta.contur = linie;
        tinta.goluri.clear();
        c.inaltimi_pune(inaltimi == Numere(inaltimi.size(), 0.0) ? Numere{} : inaltimi);
        return NoError;
    }

    static void UmpleMemo(const Element& balustrada, const Model&, std::uint64_t masca, Blocuri& blocuri,
                          API_ElementMemo& memo) {
        if ((masca & api::kMemoPoligon) == 0) return;
        const Numere inaltimi = balustrada.tipizate.Ale<CampuriBalustrada>().inaltimi_citit();
        if (inaltimi.empty()) return;
        std::vector<double> bloc{0.0};
        bloc.insert(bloc.end(), inaltimi.begin(), inaltimi.end());
        memo.railingPointHeights = BlocCu(blocuri, bloc);
    }

    // Its length along its path (between its ends when it has none).
    static void Cantitati(const Masurare&, const Element& balustrada, const API_QuantitiesMask& masca,
                          API_ElementQuantity& q) {
        const double l = balustrada.contur.empty() ? Distanta(balustrada.inceput, balustrada.capat)
                                                   : LungimeaLiniei(balustrada.contur);
        PuneCantitatile(balustrada, masca, {{APIQ_RailingLength, "lungime_m", l, &q.railing.length}});
    }
};

}  // namespace
}  // namespace tipuri

constinit const DescriptorTip kTipBalustrada = DescriptorDin<tipuri::Balustrada>();

}  // namespace simulata
