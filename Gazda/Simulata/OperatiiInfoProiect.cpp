// Project Info rows: listed at any time, created and changed only inside an undo step.
#include <algorithm>

#include "Simulata/Gazda.hpp"
#include "Simulata/Implementari.hpp"

namespace simulata {

// Replaces the list's contents with the rows of the kind asked for, in the project's order.
// API_RanduriInfoToate matches neither filter below, so it lets through both the host's rows and
// the add-on's own.
GSErrCode Implementari::CitesteRandurileInfo(Gazda& gazda, API_Token, API_FelRanduriInfo fel,
                                             API_RanduriInfo* randuri) {
    if (randuri == nullptr || fel < API_RanduriInfoToate || fel > API_RanduriInfoProprii)
        return api::kParametriGresiti;
    if (!gazda.proiect_deschis_) return api::kRefuzat;
    randuri->clear();
    for (const CampInfoProiect& camp : gazda.model_.proiect.info) {
        if (fel == API_RanduriInfoGazdei && camp.propriu) continue;
        if (fel == API_RanduriInfoProprii && !camp.propriu) continue;
        randuri->push_back({camp.eticheta, camp.cheie, camp.valoare});
    }
    return NoError;
}

// Adds a row with an empty value, marked as `propriu`; SchimbaRindInfo can fill it later by its
// key. Since the key comes from the GUID alone, a second call with the same GUID gives
// kDejaInregistrat even under another label.
GSErrCode Implementari::CreeazaRindInfo(Gazda& gazda, API_Token, const API_Guid* guid, const GS::UniString* eticheta) {
    if (guid == nullptr || guid->IsNull() || eticheta == nullptr || eticheta->IsEmpty()) return api::kParametriGresiti;
    // Without an undo step the call ends here with the code CerePas gave, before the rows are
    // looked at.
    if (const GSErrCode cod = gazda.CerePas(); cod != NoError) return cod;
    // The host keys a row made by an add-on with the GUID it was made from.
    const GS::UniString cheie = GS::UniString::DinUtf8("autotext-{" + guid->InText() + "}");
    auto& info = gazda.model_.proiect.info;
    if (std::any_of(info.begin(), info.end(), [&](const CampInfoProiect& camp) { return camp.cheie == cheie; }))
        return api::kDejaInregistrat;
    return gazda.SchimbaModelul([&](Model& model) { model.proiect.info.push_back({*eticheta, cheie, {}, true}); });
}

GSErrCode Implementari::SchimbaRindInfo(Gazda& gazda, API_Token, const GS::UniString* cheie,
                                        const GS::UniString* valoare) {
    if (cheie == nullptr || valoare == nullptr) return api::kParametriGresiti;
    if (const GSErrCode cod = gazda.CerePas(); cod != NoError) return cod;
    auto& info = gazda.model_.proiect.info;
    const auto rand =
        std::find_if(info.begin(), info.end(), [&](const CampInfoProiect& camp) { return camp.cheie == *cheie; });
    if (rand == info.end()) return api::kIdGresit;
    // The row is carried into the change as a position, not as an iterator, because the lambda
    // works on the Model it is handed and finds the row there again.
    const auto pozitie = rand - info.begin();
    return gazda.SchimbaModelul([&](Model& model) { model.proiect.info[static_cast<std::size_t>(pozitie)].valoare = *valoare; });
}

}  // namespace simulata
