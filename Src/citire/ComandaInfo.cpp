#include "citire/ComandaInfo.hpp"

#include <cstdio>

#include "Api/ApelProiect.hpp"
#include "json/Raspuns.hpp"
#include "fisiere/ProiectulDeschis.hpp"

namespace citire {

std::string ComandaInfo(const std::string&) {
    // What the host does not fill stays 0, 0 and "": the reply is made whatever it answers.
    API_ServerApplicationInfo aplicatie;
    api::InformatiiAplicatie(&aplicatie);
    char versiune[64];
    std::snprintf(versiune, sizeof versiune, "%d (build %d)", aplicatie.mainVersion, aplicatie.buildNum);

    return comenzi::Raspuns()
        .Text("proiect", fisiere::CitesteNumeleProiectului())
        .Text("versiune_archicad", versiune)
        .Text("limba", aplicatie.language)
        .Gata();
}

}  // namespace citire
