#include "citire/Selecteaza.hpp"

#include <cstdio>

#include "ApelElemente.hpp"
#include "ApelSelectie.hpp"
#include "citire/AduInVedere.hpp"
#include "citire/Marcaje.hpp"
#include "comenzi/Eroare.hpp"
#include "comenzi/ParseazaJson.hpp"
#include "legatura/Jurnal.hpp"

std::string ComandaSelecteaza(const std::string& parametri) {
    rapidjson::Document document;
    if (!comenzi::ParseazaJson(parametri, document) || !document.IsObject() || !document.HasMember("elemente") ||
        !document["elemente"].IsArray()) {
        throw comenzi::Eroare("parametri invalizi: lipseste lista `elemente` (guid-uri)");
    }
    const bool adauga = document.HasMember("adauga") && document["adauga"].IsTrue();
    const bool zoom = !(document.HasMember("zoom") && document["zoom"].IsFalse());

    std::vector<API_Neig> de_selectat;
    std::vector<API_Guid> gasite;
    std::int32_t negasite = 0;
    short etaj = 0;
    for (const auto& intrare : document["elemente"].GetArray()) {
        if (!intrare.IsString() || gasite.size() >= kMaximMarcaje) continue;
        API_Elem_Head antet;
        antet.guid = GuidDinText(intrare.GetString());
        API_Neig neig;
        if (api::AntetElement(&antet) != NoError || api::NeigDinAntet(&neig, &antet) != NoError) {
            ++negasite;
            continue;
        }
        if (gasite.empty()) etaj = antet.floorInd;
        de_selectat.push_back(neig);
        gasite.push_back(antet.guid);
    }
    if (gasite.empty()) throw comenzi::Eroare("niciunul dintre elemente nu mai e in model");

    if (!adauga) api::DeselecteazaTot();
    const GSErrCode s = api::Selecteaza(de_selectat.data(), static_cast<std::int32_t>(de_selectat.size()), true);
    std::string rand = "selecteaza: " + std::to_string(gasite.size()) + " elemente, selectie " + std::to_string(s);
    GSErrCode z = NoError;
    if (zoom) {
        z = AduInVedere(etaj, gasite).zoom;
        rand += ", zoom " + std::to_string(z);
    }
    ScrieInJurnal(rand);
    if (s != NoError) throw comenzi::Eroare("Archicad n-a putut selecta elementele (cod " + std::to_string(s) + ")");

    char raspuns[128];
    std::snprintf(raspuns, sizeof raspuns, "{\"selectate\":%d,\"negasite\":%d,\"etaj\":%d,\"zoom\":%s}",
                  static_cast<int>(gasite.size()), static_cast<int>(negasite), static_cast<int>(etaj),
                  zoom && z == NoError ? "true" : "false");
    return raspuns;
}
