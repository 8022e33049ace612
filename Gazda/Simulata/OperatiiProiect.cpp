// The open project's description and the application's.
#include "Simulata/Gazda.hpp"
#include "Simulata/Implementari.hpp"

namespace simulata {

// A project counts as untitled exactly when its path is empty, so location is then empty too.
// Teamwork is reported as false for every project.
GSErrCode Implementari::InformatiiProiect(Gazda& gazda, API_Token, API_ProjectInfo* info) {
    if (info == nullptr) return api::kParametriGresiti;
    if (!gazda.proiect_deschis_) return api::kRefuzat;
    const Proiect& proiect = gazda.model_.proiect;
    info->untitled = proiect.cale.empty();
    info->teamwork = false;
    info->location = GS::UniString(proiect.cale);
    info->projectName = proiect.nume;
    return NoError;
}

// Needs no open project: the version, build and language are fixed values, the same on every call.
GSErrCode Implementari::InformatiiAplicatie(Gazda&, API_Token, API_ServerApplicationInfo* info) {
    if (info == nullptr) return api::kParametriGresiti;
    info->mainVersion = Gazda::kVersiunePrincipala;
    info->buildNum = Gazda::kBuild;
    info->language = u"ROM";
    return NoError;
}

}  // namespace simulata
