#include "ApelElemente.hpp"
#include "citire/AduInVedere.hpp"
#include "citire/ComenziMarcaje.hpp"
#include "citire/Marcaje.hpp"
#include "comenzi/Eroare.hpp"
#include "comenzi/ParseazaJson.hpp"
#include "comenzi/ScrieCheie.hpp"
#include "legatura/Jurnal.hpp"

std::string ComandaArata(const std::string& parametri) {
    rapidjson::Document document;
    if (!comenzi::ParseazaJson(parametri, document) || !document.IsObject() || !document.HasMember("elemente") ||
        !document["elemente"].IsArray()) {
        throw comenzi::Eroare("parametri invalizi: lipseste lista `elemente` (guid-uri)");
    }
    const auto culoare = document.FindMember("culoare");
    const auto motiv = document.FindMember("motiv");
    const std::string cheie_culoare = culoare != document.MemberEnd() && culoare->value.IsString()
                                          ? std::string(culoare->value.GetString(), culoare->value.GetStringLength())
                                          : std::string("verde_fosforescent");
    const std::string text_motiv = motiv != document.MemberEnd() && motiv->value.IsString()
                                       ? std::string(motiv->value.GetString(), motiv->value.GetStringLength())
                                       : std::string();

    std::vector<API_Guid> gasite;
    std::vector<std::string> chei;
    std::int32_t negasite = 0;
    short etaj = 0;
    for (const auto& intrare : document["elemente"].GetArray()) {
        if (!intrare.IsString() || gasite.size() >= kMaximMarcaje) continue;
        std::string cheie = CheieMarcaj(std::string(intrare.GetString(), intrare.GetStringLength()));
        API_Elem_Head antet;
        antet.guid = GuidDinText(cheie);
        if (api::AntetElement(&antet) != NoError) {
            ++negasite;
            continue;
        }
        if (gasite.empty()) etaj = antet.floorInd;
        gasite.push_back(antet.guid);
        chei.push_back(std::move(cheie));
    }
    if (gasite.empty()) throw comenzi::Eroare("niciunul dintre elemente nu mai e in model");

    AdaugaMarcaje(chei, cheie_culoare, text_motiv);
    const RezultatVedere vedere = AduInVedere(etaj, gasite);
    ScrieInJurnal("arata: " + std::to_string(gasite.size()) + " elemente, etajul " + std::to_string(etaj) + ", etaj " +
                  std::to_string(vedere.etaj) + ", zoom " + std::to_string(vedere.zoom));

    rapidjson::StringBuffer tampon;
    comenzi::ScriitorRaspuns scriitor(tampon);
    scriitor.StartObject();
    ScrieCheieIntreg(scriitor, "aratate", static_cast<std::int32_t>(gasite.size()));
    ScrieCheieIntreg(scriitor, "negasite", negasite);
    ScrieCheieIntreg(scriitor, "etaj", etaj);
    scriitor.Key("zoom");
    scriitor.Bool(vedere.zoom == NoError);
    scriitor.EndObject();
    return tampon.GetString();
}
