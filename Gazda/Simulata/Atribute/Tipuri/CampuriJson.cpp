/*
 * Moves an attribute's fields between JSON and the model, with the type's descriptor deciding
 * which members are typed fields. Reading offers each member to the descriptor and leaves the rest
 * in the bag, `atribut.campuri`, as JSON text; writing parses that bag again and merges it with
 * the typed fields.
 */
#include "Simulata/Atribute/Tipuri/CampuriJson.hpp"

#include <string_view>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "Simulata/Atribute/Tipuri/DescriptorAtribut.hpp"

namespace simulata::atribute {

void CampuriDinJson(const rapidjson::Value& campuri, Atribut& atribut) {
    // The descriptor is used without a check, so the attribute's type must be set, and have one,
    // before the call.
    const DescriptorAtribut& tip = *DescriptorulAtributului(atribut.tip);
    tipuri::CitesteSacul(campuri, atribut.campuri, [&](std::string_view cheie, const rapidjson::Value& valoare) {
        tipuri::Gresit gresit;
        // Any answer other than Luat leaves the member to the bag.
        return tip.citeste_camp(cheie, valoare, atribut, gresit) == tipuri::Citit::Luat;
    });
}

std::string TextulCampurilor(const Atribut& atribut) {
    const DescriptorAtribut& tip = *DescriptorulAtributului(atribut.tip);
    rapidjson::Document sac;
    // An empty bag is not parsed; the document then stays null, not an object, and only typed
    // fields are written.
    if (!atribut.campuri.empty()) sac.Parse(atribut.campuri.c_str(), atribut.campuri.size());
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> scriitor(text);
    ScriitorJson campuri(scriitor);
    tipuri::ScrieObiectul(
        scriitor, campuri, sac.IsObject() ? &sac : nullptr,
        [&](ScriitorCampuri& s) { tip.scrie_campuri(atribut, s); },
        [&](std::string_view cheie) { return tip.are_campul(atribut, cheie); });
    return std::string(text.GetString(), text.GetSize());
}

}  // namespace simulata::atribute
