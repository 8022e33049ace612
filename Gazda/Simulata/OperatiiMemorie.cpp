// Host memory blocks.
#include "Simulata/Gazda.hpp"
#include "Simulata/Implementari.hpp"

namespace simulata {

GSErrCode Implementari::AlocaManer(Gazda& gazda, API_Token, std::size_t marime, GSHandle* maner) {
    if (maner == nullptr) return api::kParametriGresiti;
    *maner = gazda.blocuri_.Aloca(marime);
    return NoError;
}

GSErrCode Implementari::ElibereazaManer(Gazda& gazda, API_Token, GSHandle maner) {
    // A handle the host did not give, or gave and took back already, is refused rather than freed.
    return gazda.blocuri_.Elibereaza(maner) ? NoError : api::kIdGresit;
}

}  // namespace simulata
