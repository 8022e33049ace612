// Project Info rows: listed at any time, created and changed only inside an undo step.
#include <algorithm>

#include "Simulata/Proiect/OperatiiProiect.hpp"

namespace simulata {

GSErrCode OperatiiProiect::CitesteRandurileInfo(API_Token, API_FelRanduriInfo fel, API_RanduriInfo* randuri) {
    if (randuri == nullptr || fel < API_RanduriInfoGazdei || fel > API_RanduriInfoToate)
        return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    randuri->clear();
    for (const CampInfoProiect& camp : proiect.Modelul().proiect.info) {
        if (fel == API_RanduriInfoGazdei && camp.propriu) continue;
        if (fel == API_RanduriInfoProprii && !camp.propriu) continue;
        randuri->push_back({camp.eticheta, camp.cheie, camp.valoare});
    }
    return NoError;
}

GSErrCode OperatiiProiect::CreeazaRindInfo(API_Token, const API_Guid* guid, const GS::UniString* eticheta) {
    if (guid == nullptr || guid->IsNull() || eticheta == nullptr || eticheta->IsEmpty()) return api::kParametriGresiti;
    if (const GSErrCode cod = proiect.CerePas(); cod != NoError) return cod;
    // The host keys a row made by an add-on with the GUID it was made from.
    const GS::UniString cheie = GS::UniString::DinUtf8("autotext-{" + guid->InText() + "}");
    const auto& info = proiect.Modelul().proiect.info;
    if (std::any_of(info.begin(), info.end(), [&](const CampInfoProiect& camp) { return camp.cheie == cheie; }))
        return api::kDejaInregistrat;
    return proiect.Schimba([&](Model& model) { model.proiect.info.push_back({*eticheta, cheie, {}, true}); });
}

GSErrCode OperatiiProiect::SchimbaRindInfo(API_Token, const GS::UniString* cheie, const GS::UniString* valoare) {
    if (cheie == nullptr || valoare == nullptr) return api::kParametriGresiti;
    if (const GSErrCode cod = proiect.CerePas(); cod != NoError) return cod;
    const auto& info = proiect.Modelul().proiect.info;
    const auto rand =
        std::find_if(info.begin(), info.end(), [&](const CampInfoProiect& camp) { return camp.cheie == *cheie; });
    if (rand == info.end()) return api::kIdGresit;
    const auto pozitie = static_cast<std::size_t>(rand - info.begin());
    return proiect.Schimba([&](Model& model) { model.proiect.info[pozitie].valoare = *valoare; });
}

}  // namespace simulata
