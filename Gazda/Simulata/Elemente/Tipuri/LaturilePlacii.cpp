// A slab's vertex IDs and edge records, kept only where they differ from the host's own.
#include "Simulata/Elemente/Tipuri/LaturilePlacii.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <unordered_set>

namespace simulata::tipuri {

namespace {

// The memo index of each vertex of the rings in their order: each ring's coordinates follow the one before's
// closing coordinate.
std::vector<std::size_t> IndiciiVarfurilor(const Element& placa) {
    // For an outline of four vertices and a hole of three this gives 1, 2, 3, 4, 6, 7, 8: index 5
    // is the outline's closing coordinate and 9 the hole's. Counting starts at 1 because entry 0
    // of the memo's lists belongs to no vertex.
    std::vector<std::size_t> indici;
    std::size_t urmatorul = 1;
    auto adauga = [&](const std::vector<Punct>& inel) {
        for (std::size_t k = 0; k < inel.size(); ++k) indici.push_back(urmatorul++);
        ++urmatorul;  // the closing coordinate
    };
    adauga(placa.contur);
    for (const auto& gol : placa.goluri) adauga(gol);
    return indici;
}

// The record an edge has when nothing of its own is kept. It serves both as the fallback in
// LaturilePlacii and as the measure by which AplicaLaturilePlacii drops records that say nothing
// new, so the two must go on using the same one.
LaturaPlaca LaturaUniforma(const Element& placa) {
    LaturaPlaca latura;
    latura.material_pune(placa.tipizate.Ale<CampuriPlaca>().material_lateral_citit());
    return latura;
}

std::vector<std::uint32_t> IduriInOrdine(std::size_t numar) {
    std::vector<std::uint32_t> iduri(numar);
    std::iota(iduri.begin(), iduri.end(), std::uint32_t{1});
    return iduri;
}

// A memo list as the host hands it out: entry 0 and each closing coordinate take the entry the comment of
// UmpleLaturilePlacii names.
template <typename T>
std::vector<T> InLista(const Element& placa, const std::vector<T>& pe_varfuri, T intrarea_zero) {
    // `pe_varfuri` must hold one entry per vertex, with no closing ones. For a single ring with
    // IDs 7, 3, 9, 4 and an entry zero of 9 the list is 9, 7, 3, 9, 4, 7.
    std::vector<T> lista{intrarea_zero};
    std::size_t urmatorul = 0;
    auto adauga = [&](const std::vector<Punct>& inel) {
        // Remembered before the loop moves on, since the ring's first entry is needed again to
        // close it.
        const std::size_t primul = urmatorul;
        for (std::size_t k = 0; k < inel.size(); ++k) lista.push_back(pe_varfuri[urmatorul++]);
        lista.push_back(pe_varfuri[primul]);
    };
    adauga(placa.contur);
    for (const auto& gol : placa.goluri) adauga(gol);
    return lista;
}

}  // namespace

std::vector<std::uint32_t> IdurileVarfurilor(const Element& placa) {
    const std::size_t numar = IndiciiVarfurilor(placa).size();
    const auto& pastrate = placa.tipizate.Ale<CampuriPlaca>().iduri_varfuri;
    // One ID below 1 discards the whole list, not just that entry: mixing kept and counted IDs
    // could repeat one, and a negative one would turn into a huge unsigned number.
    if (!pastrate || pastrate->size() != numar ||
        std::any_of(pastrate->begin(), pastrate->end(), [](int id) { return id < 1; }))
        return IduriInOrdine(numar);
    return std::vector<std::uint32_t>(pastrate->begin(), pastrate->end());
}

std::vector<LaturaPlaca> LaturilePlacii(const Element& placa) {
    const std::size_t numar = IndiciiVarfurilor(placa).size();
    const auto& pastrate = placa.tipizate.Ale<CampuriPlaca>().laturi;
    // Only the count is compared, so records survive a change of the rings that keeps the number
    // of vertices.
    if (pastrate && pastrate->size() == numar) return *pastrate;
    return std::vector<LaturaPlaca>(numar, LaturaUniforma(placa));
}

GSErrCode AplicaLaturilePlacii(const Aplicare& a, bool contur_luat, Element& placa) {
    CampuriPlaca& campuri = placa.tipizate.Ale<CampuriPlaca>();
    const std::vector<std::size_t> indici = IndiciiVarfurilor(placa);
    // With rings of four and three vertices the last index is 8, so there are 9 coordinates.
    const std::size_t coordonate = indici.empty() ? 0 : indici.back() + 1;  // the last ring's closing one
    const API_ElementMemo* memo = a.memo;

    // `contur_luat` implies a memo, which is why it is read here without the null test made
    // further down.
    if (contur_luat) {
        if (memo->vertexIDs == nullptr) {
            campuri.iduri_varfuri.reset();  // the host numbers the new rings itself
        } else {
            // The memo's outline checked the IDs against its coordinates (ConturDinMemo); each vertex has its own.
            const auto* din_memo = reinterpret_cast<const std::uint32_t*>(*memo->vertexIDs);
            std::vector<int> iduri;
            std::unordered_set<std::uint32_t> vazute;
            for (const std::size_t i : indici) {
                // The IDs are kept as signed ints, so the range is tested before the cast. The set
                // spans all the rings, so a hole may not reuse an ID of the outline either.
                if (din_memo[i] > static_cast<std::uint32_t>(std::numeric_limits<int>::max()) ||
                    !vazute.insert(din_memo[i]).second)
                    return api::kPoligonGresit;
                iduri.push_back(static_cast<int>(din_memo[i]));
            }
            // IDs that merely count 1, 2, 3 are not kept, as IdurileVarfurilor gives the same ones
            // back without them.
            const std::vector<std::uint32_t> in_ordine = IduriInOrdine(indici.size());
            if (std::equal(iduri.begin(), iduri.end(), in_ordine.begin(), in_ordine.end()))
                campuri.iduri_varfuri.reset();
            else
                campuri.iduri_varfuri = std::move(iduri);
        }
    }

    // A new slab takes the lists whenever the memo has them; an existing one only when the memo
    // mask names them as well.
    const bool cu_taieri = memo != nullptr && memo->edgeTrims != nullptr &&
                           (a.nou || (a.masca_memo & api::kMemoTaieriLaturi) != 0);
    const bool cu_materiale = memo != nullptr && memo->sideMaterials != nullptr &&
                              (a.nou || (a.masca_memo & api::kMemoMaterialeLaterale) != 0);
    if (!cu_taieri && !cu_materiale) {
        // With no list to take, kept records stay as long as their count still matches the rings.
        if (campuri.laturi && campuri.laturi->size() != indici.size()) campuri.laturi.reset();
        return NoError;
    }
    // One more than the coordinates because of entry 0: 9 coordinates need 10 entries. Both sizes
    // are tested before an entry of either list is read.
    if (cu_taieri && NumarInBloc<API_EdgeTrim>(a.blocuri, memo->edgeTrims) < coordonate + 1) return api::kPoligonGresit;
    if (cu_materiale && NumarInBloc<std::int32_t>(a.blocuri, memo->sideMaterials) < coordonate + 1)
        return api::kPoligonGresit;
    // Work starts from the present records, so a memo with only trims leaves the surfaces alone,
    // and the other way round. It is a copy: an entry refused halfway leaves the slab's edge
    // records as they were.
    std::vector<LaturaPlaca> laturi = LaturilePlacii(placa);
    for (std::size_t k = 0; k < indici.size(); ++k) {
        if (cu_taieri) {
            const API_EdgeTrim& taiere = reinterpret_cast<const API_EdgeTrim*>(*memo->edgeTrims)[indici[k]];
            if (taiere.sideType < 0 || taiere.sideType > 3 || !std::isfinite(taiere.sideAngle))
                return api::kParametriGresiti;
            laturi[k].taiere_pune(taiere.sideType);
            laturi[k].unghi_taiere_pune(taiere.sideAngle);
        }
        if (cu_materiale) {
            const std::int32_t material = reinterpret_cast<const std::int32_t*>(*memo->sideMaterials)[indici[k]];
            // Surface 0 is stored without being looked up among the project's materials.
            if (material != 0)
                if (const GSErrCode cod = AtributulExista(a.model, TipAtribut::Material, material)) return cod;
            laturi[k].material_pune(material);
        }
    }
    // Compared with the slab's side surface as it stands now, so that surface must be taken before
    // this call. Once the records are dropped, the edges follow whatever side surface the slab has
    // later.
    const LaturaPlaca uniforma = LaturaUniforma(placa);
    if (std::all_of(laturi.begin(), laturi.end(), [&](const LaturaPlaca& l) { return l == uniforma; }))
        campuri.laturi.reset();
    else
        campuri.laturi = std::move(laturi);
    return NoError;
}

void UmpleLaturilePlacii(const Element& placa, std::uint64_t masca, Blocuri& blocuri, API_ElementMemo& memo) {
    // Besides leaving the memo untouched for a slab without a real outline, this guarantees at
    // least three entries, which max_element and front() below rely on.
    if (placa.contur.size() < 3) return;
    if ((masca & api::kMemoPoligon) != 0) {
        const std::vector<std::uint32_t> iduri = IdurileVarfurilor(placa);
        memo.vertexIDs = BlocCu(blocuri, InLista(placa, iduri, *std::max_element(iduri.begin(), iduri.end())));
    }
    if ((masca & (api::kMemoTaieriLaturi | api::kMemoMaterialeLaterale)) == 0) return;
    const std::vector<LaturaPlaca> laturi = LaturilePlacii(placa);
    if ((masca & api::kMemoTaieriLaturi) != 0) {
        std::vector<API_EdgeTrim> taieri;
        for (const LaturaPlaca& l : laturi)
            taieri.push_back({static_cast<short>(l.taiere_citit()), l.unghi_taiere_citit()});
        memo.edgeTrims = BlocCu(blocuri, InLista(placa, taieri, taieri.front()));
    }
    if ((masca & api::kMemoMaterialeLaterale) != 0) {
        std::vector<std::int32_t> materiale;
        for (const LaturaPlaca& l : laturi) materiale.push_back(l.material_citit());
        memo.sideMaterials = BlocCu(blocuri, InLista(placa, materiale, materiale.front()));
    }
}

}  // namespace simulata::tipuri
