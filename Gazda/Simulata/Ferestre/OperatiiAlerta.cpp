// The dialog library's alert, answered by the scripted user.
#include "Simulata/Ferestre/OperatiiDialoguri.hpp"

namespace simulata {

GSErrCode OperatiiDialoguri::DGAlerta(API_Token, short tip, const GS::UniString* titlu, const GS::UniString* mare,
                                      const GS::UniString* mic, const GS::UniString* buton1,
                                      const GS::UniString* buton2, const GS::UniString* buton3, short* apasat) {
    if (apasat == nullptr || buton1 == nullptr || buton1->IsEmpty()) return api::kParametriGresiti;
    AlertaInregistrata alerta;
    alerta.tip = tip;
    if (titlu != nullptr) alerta.titlu = *titlu;
    if (mare != nullptr) alerta.mare = *mare;
    if (mic != nullptr) alerta.mic = *mic;
    // Buttons keep their numbers: an empty second button with a third one leaves a gap.
    for (const GS::UniString* buton : {buton1, buton2, buton3}) {
        alerta.butoane.push_back(buton != nullptr ? *buton : GS::UniString());
    }
    while (alerta.butoane.back().IsEmpty()) alerta.butoane.pop_back();
    // The alert is modal: the main thread stays in it while the scripted user takes their time.
    alerte.AsteaptaRaspunsul();
    *apasat = alerte.Raspunde(std::move(alerta)).raspuns;
    return NoError;
}

}  // namespace simulata
