/*
 * Swaps a library part's parameter list into an element memo, fetching it into a local handle
 * first and touching the memo only once the host has answered without error.
 */
#include "modelare/noi/ParametriiPiesei.hpp"

#include "Api/ApelBiblioteca.hpp"
#include "Api/ApelElementeDetalii.hpp"
#include "model/BlocuriGazdei.hpp"

namespace modelare {

GSErrCode PuneParametriiPiesei(std::int32_t index, API_ElementMemo& memo, double& a, double& b) {
    std::int32_t numar = 0;
    GSHandle parametri = nullptr;
    if (const GSErrCode cod = api::ParametriiObiectului(index, &a, &b, &numar, &parametri)) {
        ElibereazaBlocul(parametri);
        return cod;
    }
    // Freed before its handle is overwritten; afterwards the memo owns the new list.
    api::ElibereazaParametrii(memo.params);
    memo.params = parametri;
    return NoError;
}

}  // namespace modelare
