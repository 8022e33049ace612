/*
 * Turns a list of corner points into the host's polygon: the counts go into `poligon`, the arrays
 * into handles held by `memo`. Earlier handles are released before new ones replace them. The
 * arrays are used from index 1, with record 0 left zeroed.
 */
#include "modelare/PoligonulGazdei.hpp"

#include <cstring>

#include "ApelMemorie.hpp"

namespace modelare {

namespace {

// Resetting the caller's handle to null keeps a second call from releasing the same block again.
void Elibereaza(GSHandle& maner) {
    if (maner != nullptr) api::ElibereazaManer(maner);
    maner = nullptr;
}

// A zeroed block of `numar` records of T, null when memory is short.
template <typename T>
GSHandle Aloca(std::size_t numar) {
    GSHandle maner = nullptr;
    if (api::AlocaManer(numar * sizeof(T), &maner) != NoError) return nullptr;
    if (maner != nullptr && numar > 0) std::memset(*maner, 0, numar * sizeof(T));
    return maner;
}

}  // namespace

// `puncte` must not repeat its first point at the end, because the contour is closed here. Four
// corners give `nCoords` 5, six coordinate records and an end index of 5. On `kFaraMemorie` the
// blocks already allocated stay in `memo`.
GSErrCode ConstruiestePoligonulGazdei(const std::vector<API_Coord>& puncte, API_Polygon& poligon,
                                      API_ElementMemo& memo, std::optional<std::int32_t> material_lateral) {
    Elibereaza(memo.coords);
    Elibereaza(memo.pends);
    Elibereaza(memo.parcs);
    const std::size_t n = puncte.size();
    poligon.nCoords = static_cast<std::int32_t>(n + 1);
    poligon.nSubPolys = 1;
    poligon.nArcs = 0;
    memo.coords = Aloca<API_Coord>(n + 2);
    memo.pends = Aloca<std::int32_t>(2);
    memo.parcs = Aloca<API_PolyArc>(0);
    if (memo.coords == nullptr || memo.pends == nullptr) return api::kFaraMemorie;
    auto* coordonate = reinterpret_cast<API_Coord*>(*memo.coords);
    for (std::size_t k = 0; k < n; ++k) coordonate[k + 1] = puncte[k];
    if (n > 0) coordonate[n + 1] = coordonate[1];
    reinterpret_cast<std::int32_t*>(*memo.pends)[1] = static_cast<std::int32_t>(n + 1);
    if (!material_lateral) return NoError;
    // Without a side material the function has already returned, and the memo's trims and side
    // materials stay as they were.
    Elibereaza(memo.edgeTrims);
    Elibereaza(memo.sideMaterials);
    memo.edgeTrims = Aloca<API_EdgeTrim>(n + 2);
    memo.sideMaterials = Aloca<std::int32_t>(n + 2);
    if (memo.edgeTrims == nullptr || memo.sideMaterials == nullptr) return api::kFaraMemorie;
    auto* laterale = reinterpret_cast<std::int32_t*>(*memo.sideMaterials);
    for (std::size_t k = 0; k < n + 2; ++k) laterale[k] = *material_lateral;
    return NoError;
}

}  // namespace modelare
