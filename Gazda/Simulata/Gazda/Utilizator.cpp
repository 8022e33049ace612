// The scripted user's menu picks and the project events the host sends.
#include "Simulata/Gazda/Gazda.hpp"

namespace simulata {

GSErrCode Gazda::AlegeDinMeniu(short resursa, short rand) {
    if (!VerificaFirul("AlegeDinMeniu")) return api::kFirGresit;
    const MeniuInregistrat* meniu = Meniul(resursa);
    if (meniu == nullptr || meniu->Randul(rand) == nullptr || meniu->tratare == nullptr) return api::kIdGresit;
    API_MenuParams parametri;
    parametri.menuItemRef = {resursa, rand};
    // The call goes through this local copy, so the menu record isn't read again while the handler
    // runs.
    APIMenuCommandProc* tratare = meniu->tratare;
    return apeluri_.Cheama([&] { return tratare(&parametri); });
}

void Gazda::TrimiteEvenimentul(API_NotifyEventID eveniment) {
    // An event needs both a handler and its own bit in the mask the add-on gave; otherwise nothing
    // is called. The handler's result is dropped.
    if (addon_.tratare_evenimente == nullptr || (addon_.masca_evenimente & eveniment) == 0) return;
    APIProjectEventHandlerProc* tratare = addon_.tratare_evenimente;
    apeluri_.Cheama([&] { return tratare(eveniment, 0); });
}

}  // namespace simulata
