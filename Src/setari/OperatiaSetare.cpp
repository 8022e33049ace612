#include "setari/OperatiaSetare.hpp"

#include "Api/ApelEtaje.hpp"
#include "Api/ApelMemorie.hpp"
#include "json/MembriJson.hpp"
#include "setari/NumeleVazute.hpp"
#include "setari/SectiuneSetari.hpp"

namespace setari {

std::string PropuneOperatiaSetare(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    schimbare.sectiune = comenzi::IaText(op, "sectiune");
    schimbare.actiune = comenzi::IaText(op, "actiune");
    const SectiuneSetari* sectiune = GasesteSectiunea(schimbare.sectiune);
    if (sectiune == nullptr) return "la setare, `sectiune` e una din: " + EnumeraSectiunile();
    API_StoryInfo etaje;
    const GSErrCode cod = api::CitesteSetarileEtajelor(&etaje);
    const api::ManerGazda lista(etaje.data);  // the story list is not needed: given back on every path
    if (cod == NoError) schimbare.etaj = etaje.actStory;
    // An operation the section takes is refused still when a name it would quote in the consent dialog, or make
    // in the project or on disk, is not shown as it is. After the section's checks, so that each section keeps
    // its own refusals first (those that write a file check their file's name themselves).
    if (std::string eroare = sectiune->propune(op, schimbare); !eroare.empty()) return eroare;
    std::string refuz = VerificaNumeleVazute(op);
    if (!refuz.empty()) schimbare.descriere.clear();  // a refused operation describes nothing
    return refuz;
}

std::string AplicaOperatiaSetare(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    const SectiuneSetari* sectiune = GasesteSectiunea(comenzi::IaText(op, "sectiune"));
    if (sectiune == nullptr) return "secțiune necunoscută";
    return sectiune->aplica(op, schimbare);
}

}  // namespace setari
