#include <array>

#include "ApelElemente.hpp"
#include "citire/AduInVedere.hpp"
#include "citire/ComenziMarcaje.hpp"
#include "citire/Marcaje.hpp"
#include "comenzi/Eroare.hpp"
#include "comenzi/ParseazaJson.hpp"
#include "comenzi/ScrieCheie.hpp"
#include "legatura/Jurnal.hpp"

namespace {

std::string_view Text(const rapidjson::Value& valoare) { return {valoare.GetString(), valoare.GetStringLength()}; }

}  // namespace

std::string ComandaMarcheaza(const std::string& parametri) {
    rapidjson::Document document;
    if (!comenzi::ParseazaJson(parametri, document) || !document.IsObject() || !document.HasMember("elemente") ||
        !document["elemente"].IsArray()) {
        throw comenzi::Eroare("parametri invalizi: lipseste lista `elemente`");
    }
    const bool adauga = document.HasMember("adauga") && document["adauga"].IsTrue();
    HartaMarcaje noua = adauga ? DepozitMarcaje() : HartaMarcaje();
    std::int32_t negasite = 0;
    for (const auto& intrare : document["elemente"].GetArray()) {
        if (!intrare.IsObject() || !intrare.HasMember("guid") || !intrare["guid"].IsString()) continue;
        if (noua.size() >= kMaximMarcaje) break;
        std::string cheie = CheieMarcaj(std::string(Text(intrare["guid"])));
        API_Elem_Head antet;
        antet.guid = GuidDinText(cheie);
        if (api::AntetElement(&antet) != NoError) {
            ++negasite;
            continue;
        }
        const auto nivel = intrare.FindMember("nivel");
        const auto motiv = intrare.FindMember("motiv");
        Marcaj marcaj;
        marcaj.culoare = nivel != intrare.MemberEnd() && nivel->value.IsString() ? IndiceCuloare(Text(nivel->value)) : 1;
        if (motiv != intrare.MemberEnd() && motiv->value.IsString()) marcaj.motiv = MotivMarcaj(Text(motiv->value));
        noua.insert_or_assign(std::move(cheie), std::move(marcaj));
    }
    DepozitMarcaje() = std::move(noua);
    ReafiseazaMarcajele();

    std::array<std::int32_t, CuloriMarcaje.size()> pe_culori{};
    for (const auto& [cheie, marcaj] : DepozitMarcaje()) ++pe_culori[static_cast<std::size_t>(marcaj.culoare)];
    rapidjson::StringBuffer tampon;
    comenzi::ScriitorRaspuns scriitor(tampon);
    scriitor.StartObject();
    ScrieCheieIntreg(scriitor, "marcate", static_cast<std::int32_t>(DepozitMarcaje().size()));
    ScrieCheieIntreg(scriitor, "rosii", pe_culori[0]);
    ScrieCheieIntreg(scriitor, "galbene", pe_culori[1]);
    ScrieCheieIntreg(scriitor, "verzi", pe_culori[2]);
    ScrieCheieIntreg(scriitor, "fosforescente", pe_culori[3] + pe_culori[4]);
    ScrieCheieIntreg(scriitor, "negasite", negasite);
    scriitor.EndObject();
    const std::string raspuns = tampon.GetString();
    ScrieInJurnal("marcaje: " + raspuns);
    return raspuns;
}
