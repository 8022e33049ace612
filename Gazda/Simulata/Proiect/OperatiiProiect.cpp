// The open project's description and the application's.
#include "Simulata/Aplicatia.hpp"
#include "Simulata/Proiect/OperatiiProiect.hpp"

namespace simulata {

GSErrCode OperatiiProiect::InformatiiProiect(API_Token, API_ProjectInfo* info) {
    if (info == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const Proiect& deschis = proiect.Modelul().proiect;
    info->untitled = deschis.cale.empty();
    info->teamwork = false;
    info->location = GS::UniString(deschis.cale);
    info->projectName = deschis.nume;
    return NoError;
}

GSErrCode OperatiiProiect::InformatiiAplicatie(API_Token, API_ServerApplicationInfo* info) {
    if (info == nullptr) return api::kParametriGresiti;
    info->mainVersion = kVersiunePrincipala;
    info->buildNum = kBuild;
    info->language = u"ROM";
    return NoError;
}

}  // namespace simulata
