// Host memory blocks.
#include "Simulata/OperatiiMemorie.hpp"

namespace simulata {

GSErrCode OperatiiMemorie::AlocaManer(API_Token, std::size_t marime, GSHandle* maner) {
    if (maner == nullptr) return api::kParametriGresiti;
    *maner = blocuri.Aloca(marime);
    return NoError;
}

GSErrCode OperatiiMemorie::ElibereazaManer(API_Token, GSHandle maner) {
    // A handle the host did not give, or gave and took back already, is refused rather than freed.
    return blocuri.Elibereaza(maner) ? NoError : api::kIdGresit;
}

}  // namespace simulata
