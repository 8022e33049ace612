// The add-on's menus: registered while it registers its interface, and nowhere else; handled from Initialize on.
#include "Simulata/Ferestre/OperatiiMeniuri.hpp"

namespace simulata {

GSErrCode OperatiiMeniuri::InregistreazaMeniul(API_Token, short resursa, short resursa_indemn, int pozitie,
                                               int fanioane) {
    if (addon.etapa != StareaAddOnului::Etapa::InregistreazaInterfata) return api::kRefuzat;
    // The add-on's resources are dereferenced here, so they must be set before the stage reaches
    // InregistreazaInterfata.
    return meniuri.Inregistreaza(*addon.resurse, resursa, resursa_indemn, pozitie, fanioane);
}

GSErrCode OperatiiMeniuri::InstaleazaTratareaMeniului(API_Token, short resursa, APIMenuCommandProc* tratare) {
    // The comparison relies on the order of the stages in Etapa: those declared before
    // Initializeaza are refused, that one and the later ones pass.
    if (addon.etapa < StareaAddOnului::Etapa::Initializeaza) return api::kRefuzat;
    if (tratare == nullptr) return api::kParametriGresiti;
    return meniuri.InstaleazaTratarea(resursa, tratare);
}

// Has no check of the stage; whether the row exists is left to meniuri, whose answer is returned
// as it is.
GSErrCode OperatiiMeniuri::SchimbaTextulRandului(API_Token, const API_MenuItemRef* rand, const GS::UniString* text) {
    if (rand == nullptr || text == nullptr) return api::kParametriGresiti;
    return meniuri.SchimbaRandul(rand->menuResID, rand->itemIndex, *text);
}

}  // namespace simulata
