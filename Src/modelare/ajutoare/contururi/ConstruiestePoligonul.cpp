/*
 * Packs an outline and its curved edges into the host's blocks, which count points from 1. The
 * curved edges are counted first, because the arc block must be sized before it is filled.
 */
#include "modelare/ajutoare/contururi/ConstruiestePoligonul.hpp"

#include <cstring>

#include "Api/ApelMemorie.hpp"
#include "model/BlocuriGazdei.hpp"
#include "Api/ElementMemo.hpp"

namespace modelare {

GSErrCode ConstruiestePoligonul(const std::vector<API_Coord>& puncte, const std::vector<double>& arce,
                                GSHandle& coordonate, GSHandle& capete, GSHandle& arce_gazda,
                                std::int32_t& numar_arce) {
    numar_arce = 0;
    for (const double unghi : arce)
        if (!(unghi == 0.0)) ++numar_arce;  // a NaN angle counts as curved
    const std::size_t n = puncte.size();
    coordonate = AlocaBlocul<API_Coord>(n + 1);
    capete = AlocaBlocul<std::int32_t>(2);
    arce_gazda = AlocaBlocul<API_PolyArc>(static_cast<std::size_t>(numar_arce));
    if (coordonate == nullptr || capete == nullptr || arce_gazda == nullptr) return api::kFaraMemorie;

    auto* c = reinterpret_cast<API_Coord*>(*coordonate);
    for (std::size_t i = 0; i < n; ++i) c[i + 1] = puncte[i];
    // Entry 0 keeps the zero it was allocated with, so the single contour runs from 1 to n.
    reinterpret_cast<std::int32_t*>(*capete)[1] = static_cast<std::int32_t>(n);
    auto* a = reinterpret_cast<API_PolyArc*>(*arce_gazda);
    std::int32_t k = 0;
    for (std::size_t j = 0; j < arce.size(); ++j) {
        // Must skip the same edges the count above skipped, or the records would not fit the
        // block. Angles {0, 0.5, 0} give one record, from point 2 to point 3.
        if (arce[j] == 0.0) continue;
        a[k++] = API_PolyArc{static_cast<std::int32_t>(j + 1), static_cast<std::int32_t>(j + 2), arce[j]};
    }
    return NoError;
}

}  // namespace modelare
