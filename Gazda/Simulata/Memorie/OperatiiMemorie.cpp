// Host memory blocks.
#include "Simulata/Memorie/OperatiiMemorie.hpp"

#include <new>

namespace simulata {

GSErrCode OperatiiMemorie::AlocaManer(API_Token, std::size_t marime, GSHandle* maner) {
    if (maner == nullptr) return api::kParametriGresiti;
    *maner = nullptr;
    try {
        *maner = blocuri.Aloca(marime);
    } catch (const std::bad_alloc&) {
        return api::kFaraMemorie;  // as the host's allocator answers a null handle
    }
    return NoError;
}

GSErrCode OperatiiMemorie::ElibereazaManer(API_Token, GSHandle maner) {
    // A handle the host did not give, or gave and took back already, is refused rather than freed.
    return blocuri.Elibereaza(maner) ? NoError : api::kIdGresit;
}

}  // namespace simulata
