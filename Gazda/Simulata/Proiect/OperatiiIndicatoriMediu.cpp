// The environment flag for automatic zones: the host's own state, so no project and no undo step is needed.
#include "Simulata/Proiect/OperatiiIndicatoriMediu.hpp"

namespace simulata {

GSErrCode OperatiiIndicatoriMediu::CitesteIndicatorulZonelor(API_Token, bool* pornit) {
    if (pornit == nullptr) return api::kParametriGresiti;
    *pornit = proiect.IndicatorulZonelor();
    return NoError;
}

GSErrCode OperatiiIndicatoriMediu::SchimbaIndicatorulZonelor(API_Token, bool pornit) {
    proiect.PuneIndicatorulZonelor(pornit);
    return NoError;
}

}  // namespace simulata
