/*
 * Fills the host's story command record from plain arguments and sends it, handing back the host's
 * code unchanged.
 */
#include "model/ComandaEtajului.hpp"

#include <algorithm>

#include "Api/ApelEtaje.hpp"
#include "text/Text.hpp"

namespace modelare {

GSErrCode ComandaEtajului(API_StoryCmdID actiune, short etaj, double inaltime, double cota, const GS::UniString& nume,
                          bool linia_in_sectiuni) {
    API_StoryCmdType comanda;
    comanda.action = actiune;
    comanda.index = etaj;
    comanda.dispOnSections = linia_in_sectiuni;
    comanda.height = inaltime;
    comanda.elevation = cota;
    // The limit is one below API_UniLongNameLen, which leaves a unit of the name field free for
    // the terminating zero.
    const auto taiat = platforma::TaieUtf16(nume.Unitati(), API_UniLongNameLen - 1);
    std::copy(taiat.begin(), taiat.end(), comanda.uName);
    return api::ComandaEtajului(&comanda);
}

}  // namespace modelare
