/*
 * Asks the host for the project's information anew at each call and returns the name or the path
 * as UTF-8.
 */
#include "citire/Proiect.hpp"

#include "ApelProiect.hpp"

std::string CitesteNumeleProiectului() {
    API_ProjectInfo info;
    if (api::InformatiiProiect(&info) != NoError) return {};
    if (info.untitled) return "(proiect nesalvat)";
    return info.projectName.InUtf8();
}

std::string CitesteCaleaProiectului() {
    API_ProjectInfo info;
    if (api::InformatiiProiect(&info) != NoError || info.untitled) return {};
    return info.location.InUtf8();
}
