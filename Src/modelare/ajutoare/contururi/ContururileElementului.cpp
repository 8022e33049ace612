/*
 * Reads an element's polygon from the host and splits its single coordinate list into contours by
 * the stored end indices. The holder of the memo releases it when the function returns, so the
 * points are copied out first.
 */
#include "modelare/ajutoare/contururi/ContururileElementului.hpp"

#include "Api/ApelMemorie.hpp"
#include "model/BlocuriGazdei.hpp"

namespace modelare {

std::vector<std::vector<API_Coord>> CitesteContururileElementului(const API_Guid& guid) {
    std::vector<std::vector<API_Coord>> contururi;
    MemoPropriu memo;
    if (api::CitesteMemo(&guid, &memo.memo, api::kMemoPoligon) != NoError || memo.memo.coords == nullptr ||
        memo.memo.pends == nullptr)
        return contururi;
    const std::size_t capete = api::NumarInBloc(memo.memo.pends, sizeof(std::int32_t));
    const std::size_t coordonate = api::NumarInBloc(memo.memo.coords, sizeof(API_Coord));
    const auto* sfarsituri = reinterpret_cast<const std::int32_t*>(*memo.memo.pends);
    const auto* puncte = reinterpret_cast<const API_Coord*>(*memo.memo.coords);
    for (std::size_t k = 1; k < capete; ++k) {
        // Each contour starts just after the previous one's end. Ends of 0, 5 and 10 give points 1
        // to 4 and 6 to 9.
        const std::int32_t inceput = sfarsituri[k - 1] + 1, sfarsit = sfarsituri[k];
        // Checked before any point is read: an end out of order or beyond the block stops the
        // loop, keeping the contours already read.
        if (inceput < 1 || sfarsit < inceput || static_cast<std::size_t>(sfarsit) >= coordonate) break;
        // The range leaves out the point at sfarsit, which is the closing repeat of the first.
        contururi.emplace_back(puncte + inceput, puncte + sfarsit);
    }
    return contururi;
}

std::vector<API_Coord> CitesteConturulExterior(const API_Guid& guid) {
    std::vector<std::vector<API_Coord>> contururi = CitesteContururileElementului(guid);
    return contururi.empty() ? std::vector<API_Coord>{} : std::move(contururi.front());
}

}  // namespace modelare
