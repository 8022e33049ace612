// The add-on's services, project events, the keep-in-memory request and calls from the host's loop.
#include "Simulata/AddOn/OperatiiServicii.hpp"

namespace simulata {

GSErrCode OperatiiServicii::InregistreazaServiciul(API_Token, GSType cod, int versiune) {
    // Accepted in this one stage only, neither earlier nor later.
    if (addon.etapa != StareaAddOnului::Etapa::InregistreazaInterfata) return api::kRefuzat;
    return servicii.Inregistreaza(cod, versiune);
}

GSErrCode OperatiiServicii::InstaleazaTratareaServiciului(API_Token, GSType cod, int versiune,
                                                          APIModulCommandProc* tratare) {
    // Relies on the order of the Etapa values: Initializeaza and Lucreaza pass, the three before
    // them are refused. Reordering the enum would change this.
    if (addon.etapa < StareaAddOnului::Etapa::Initializeaza) return api::kRefuzat;
    if (tratare == nullptr) return api::kParametriGresiti;
    return servicii.Instaleaza(cod, versiune, tratare);
}

GSErrCode OperatiiServicii::PrindeEvenimenteleProiectului(API_Token, int masca, APIProjectEventHandlerProc* tratare) {
    // A null handler or an empty mask ends the notifications.
    addon.tratare_evenimente = masca == 0 ? nullptr : tratare;
    // Both lines test the arguments, not the fields, so handler and mask are set or cleared
    // together: mask 5 with a null handler stores null and 0. A new call replaces the previous
    // request.
    addon.masca_evenimente = tratare == nullptr ? 0 : masca;
    return NoError;
}

GSErrCode OperatiiServicii::PastreazaInMemorie(API_Token, bool) {
    // The flag's value is ignored; each call counts, whichever way it asks.
    ++addon.cereri_de_pastrare;
    return NoError;
}

GSErrCode OperatiiServicii::CheamaServiciulDinBucla(API_Token, const API_ModulID* modul, GSType cod, int versiune,
                                                    GSHandle parametri, bool tacut) {
    if (modul == nullptr) return api::kParametriGresiti;
    // Checked when the call is queued. NoError below therefore means only that it was queued, not
    // that the handler has run.
    if (const GSErrCode refuz = servicii.PoateFiChemat(*modul, cod, versiune); refuz != NoError) return refuz;
    coada.Pune({cod, versiune, parametri, tacut});
    return NoError;
}

}  // namespace simulata
