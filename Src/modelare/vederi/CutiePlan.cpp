/*
 * Folds the bounds of one element type into the caller's box without resetting it, so successive
 * calls for several types add up.
 */
#include "modelare/vederi/CutiePlan.hpp"

#include <algorithm>
#include <vector>

#include "Api/ApelElemente.hpp"
#include "Api/ApelExport.hpp"
#include "model/ListeazaElementele.hpp"

namespace modelare {

std::int32_t CuprindeTipul(API_ElemTypeID tip, CutiePlan& cutie) {
    std::vector<API_Guid> guiduri;
    if (!citire::ListeazaElementeleDeTip(tip, false, {}, guiduri)) return -1;
    std::int32_t numar = 0;
    for (const API_Guid& guid : guiduri) {
        API_Elem_Head antet;
        antet.guid = guid;
        API_Box3D c;
        // An element failing either query is skipped whole; a result of 0 therefore means the box
        // is as it came.
        if (api::AntetElement(&antet) != NoError || api::CutiaElementului(tip, &guid, &c) != NoError) continue;
        cutie.x1 = std::min(cutie.x1, c.xMin), cutie.y1 = std::min(cutie.y1, c.yMin);
        cutie.x2 = std::max(cutie.x2, c.xMax), cutie.y2 = std::max(cutie.y2, c.yMax);
        ++numar;
    }
    return numar;
}

}  // namespace modelare
