/*
 * Copies a stair memo's baseline into the point, arc and turn lists the engine works on, moving
 * each from numbering from 1 to numbering from 0. The lists are filled while the checks run, so
 * after an error `cerere` may hold only part of a baseline.
 */
#include "Simulata/Elemente/Scari/CerereaDinMemo.hpp"

#include <cmath>
#include <cstddef>

namespace simulata {

namespace {

// A null handle counts as 0 entries, so one size check also catches an absent block.
template <typename T>
std::size_t InBloc(const Blocuri& blocuri, GSHandle bloc) {
    return bloc == nullptr ? 0 : blocuri.Marimea(bloc) / sizeof(T);
}

}  // namespace

GSErrCode CerereaDinMemo(const Blocuri& blocuri, const API_ElementMemo& memo, CerereScara& cerere) {
    const std::int32_t numar = memo.stairBaseLine.nCoords;
    // Entry 0 is skipped, so 3 points need 4 entries.
    if (numar < 2 || InBloc<API_Coord>(blocuri, memo.stairBaseLineCoords) < static_cast<std::size_t>(numar) + 1)
        return api::kPoligonGresit;
    const auto* coords = reinterpret_cast<const API_Coord*>(*memo.stairBaseLineCoords);
    cerere.baza.clear();
    for (std::int32_t i = 1; i <= numar; ++i) {
        if (!std::isfinite(coords[i].x) || !std::isfinite(coords[i].y)) return api::kPoligonGresit;
        cerere.baza.push_back({coords[i].x, coords[i].y});
    }
    cerere.arce.assign(static_cast<std::size_t>(numar - 1), 0.0);
    const std::int32_t arce = memo.stairBaseLine.nArcs;
    // No arcs and no block pass together: 0 entries are enough for a count of 0.
    if (arce < 0 || InBloc<API_PolyArc>(blocuri, memo.stairBaseLineArcs) < static_cast<std::size_t>(arce))
        return api::kPoligonGresit;
    for (std::int32_t k = 0; k < arce; ++k) {
        const API_PolyArc& arc = reinterpret_cast<const API_PolyArc*>(*memo.stairBaseLineArcs)[k];
        // A segment needs a following point: with 4 points, arcs start at 1 to 3 and land in
        // entries 0 to 2.
        if (arc.begIndex < 1 || arc.begIndex >= numar || !std::isfinite(arc.arcAngle)) return api::kPoligonGresit;
        cerere.arce[static_cast<std::size_t>(arc.begIndex - 1)] = arc.arcAngle;
    }
    cerere.cotituri.assign(static_cast<std::size_t>(numar), 0);
    // A missing or short block is no error; the turns stay 0, which the engine takes as its
    // default.
    if (InBloc<API_StairVertexData>(blocuri, memo.stairBaseLineVertexData) >= static_cast<std::size_t>(numar) + 1) {
        const auto* varfuri = reinterpret_cast<const API_StairVertexData*>(*memo.stairBaseLineVertexData);
        for (std::int32_t i = 1; i <= numar; ++i) cerere.cotituri[static_cast<std::size_t>(i - 1)] = varfuri[i].turnType;
    }
    return NoError;
}

}  // namespace simulata
