#include "citire/ComandaInfo.hpp"

#include <cstdio>

#include "ApelProiect.hpp"
#include "citire/Proiect.hpp"
#include "comenzi/ScrieCheie.hpp"
#include "comenzi/ScriitorJson.hpp"

std::string ComandaInfo() {
    // What the host does not fill stays 0, 0 and "": the reply is made whatever it answers.
    API_ServerApplicationInfo aplicatie;
    api::InformatiiAplicatie(&aplicatie);
    char versiune[64];
    std::snprintf(versiune, sizeof versiune, "%d (build %d)", aplicatie.mainVersion, aplicatie.buildNum);

    rapidjson::StringBuffer tampon;
    comenzi::ScriitorRaspuns scriitor(tampon);
    scriitor.StartObject();
    ScrieCheieText(scriitor, "proiect", CitesteNumeleProiectului());
    ScrieCheieText(scriitor, "versiune_archicad", versiune);
    ScrieCheieUniString(scriitor, "limba", aplicatie.language);
    scriitor.EndObject();
    return tampon.GetString();
}
