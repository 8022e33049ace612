/*
 * Replaces the outline in an element's memo with one closed contour and, when a side surface is
 * given, the per-edge data too. The polygon's counts and the memo's blocks are set together
 * because they describe the same points.
 */
#include "modelare/ajutoare/contururi/PoligonulGazdei.hpp"

#include "model/BlocuriGazdei.hpp"

namespace modelare {

GSErrCode ConstruiestePoligonulGazdei(const std::vector<API_Coord>& puncte, API_Polygon& poligon,
                                      API_ElementMemo& memo, std::optional<std::int32_t> material_lateral) {
    // Released before the pointers are overwritten, or the old blocks would be lost.
    ElibereazaBlocul(memo.coords);
    ElibereazaBlocul(memo.pends);
    ElibereazaBlocul(memo.parcs);
    const std::size_t n = puncte.size();
    poligon.nCoords = static_cast<std::int32_t>(n + 1);
    poligon.nSubPolys = 1;
    poligon.nArcs = 0;
    // One more entry than nCoords, since entry 0 is unused: 4 points give nCoords 5, a block of 6
    // and a contour end of 5.
    memo.coords = AlocaBlocul<API_Coord>(n + 2);
    memo.pends = AlocaBlocul<std::int32_t>(2);
    memo.parcs = AlocaBlocul<API_PolyArc>(0);
    if (memo.coords == nullptr || memo.pends == nullptr) return api::kFaraMemorie;
    auto* coordonate = reinterpret_cast<API_Coord*>(*memo.coords);
    for (std::size_t k = 0; k < n; ++k) coordonate[k + 1] = puncte[k];
    if (n > 0) coordonate[n + 1] = coordonate[1];
    reinterpret_cast<std::int32_t*>(*memo.pends)[1] = static_cast<std::int32_t>(n + 1);
    // Without a side surface, the memo's existing edge cuts and side surfaces stay as they were.
    if (!material_lateral) return NoError;
    ElibereazaBlocul(memo.edgeTrims);
    ElibereazaBlocul(memo.sideMaterials);
    memo.edgeTrims = AlocaBlocul<API_EdgeTrim>(n + 2);
    memo.sideMaterials = AlocaBlocul<std::int32_t>(n + 2);
    if (memo.edgeTrims == nullptr || memo.sideMaterials == nullptr) return api::kFaraMemorie;
    auto* laterale = reinterpret_cast<std::int32_t*>(*memo.sideMaterials);
    // Fills entry 0 and the closing entry as well, so the surfaces line up with the coordinates.
    for (std::size_t k = 0; k < n + 2; ++k) laterale[k] = *material_lateral;
    return NoError;
}

}  // namespace modelare
