// The open project's description, the application's, and where the host's special folders are.
#include "Simulata/Aplicatia.hpp"
#include "Simulata/Proiect/DosareleUtilizatorului.hpp"
#include "Simulata/Proiect/OperatiiProiect.hpp"

namespace simulata {

GSErrCode OperatiiProiect::InformatiiProiect(API_Token, API_ProjectInfo* info) {
    if (info == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const Proiect& deschis = proiect.Modelul().proiect;
    // A project counts as untitled exactly while it has no file path, so `untitled` is true
    // together with an empty `location`.
    info->untitled = deschis.cale.empty();
    info->teamwork = deschis.teamwork;
    info->location = GS::UniString(deschis.cale);
    info->projectName = deschis.nume;
    return NoError;
}

// Answers without looking at the project, so it also works when none is open.
GSErrCode OperatiiProiect::InformatiiAplicatie(API_Token, API_ServerApplicationInfo* info) {
    if (info == nullptr) return api::kParametriGresiti;
    info->mainVersion = kVersiunePrincipala;
    info->buildNum = kBuild;
    info->language = u"ROM";
    return NoError;
}

// An unknown folder kind is a parameter error; a known one gives kRefuzat when the project is set
// to refuse it or its path comes back empty. In both cases `dosar` keeps its old value, because it
// is written only after the last check. No open project is needed.
GSErrCode OperatiiProiect::DosarSpecial(API_Token, API_SpecFolderID fel, IO::Location* dosar) {
    if (dosar == nullptr) return api::kParametriGresiti;
    platforma::TextLat cale;
    switch (fel) {
        case API_UserDocumentsFolderID: cale = DosarulDocumentelor(); break;
        case API_TemplatesFolderID: cale = DosarulSabloanelorGazdei(); break;
        default: return api::kParametriGresiti;
    }
    if (proiect.DosarulSpecialERefuzat(fel) || cale.empty()) return api::kRefuzat;
    dosar->cale = GS::UniString(cale);
    return NoError;
}

}  // namespace simulata
