/*
 * Routes a settings operation to the section its `sectiune` names, first through that section's
 * propose function and later through its apply function. Each step looks the section up again from
 * the operation itself. The two steps must share one record: the propose step fills in `actiune`
 * there, and the apply step passes it on without reading it again, so a section that branches on
 * it depends on the earlier call.
 */
#include "setari/OperatiaSetare.hpp"

#include "Api/ApelEtaje.hpp"
#include "Api/ApelMemorie.hpp"
#include "json/CitireOperatie.hpp"
#include "setari/SectiuneSetari.hpp"

namespace setari {

std::string PropuneOperatiaSetare(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    const comenzi::CitireOperatie citire(op);
    schimbare.sectiune = citire.TextSauGol("sectiune");
    schimbare.actiune = citire.TextSauGol("actiune");
    const SectiuneSetari* sectiune = GasesteSectiunea(schimbare.sectiune);
    if (sectiune == nullptr) return "la setare, `sectiune` e una din: " + EnumeraSectiunile();
    API_StoryInfo etaje;
    const GSErrCode cod = api::CitesteSetarileEtajelor(&etaje);
    const api::ManerGazda lista(etaje.data);  // the story list is not needed: given back on every path
    if (cod == NoError) schimbare.etaj = etaje.actStory;
    return sectiune->propune(op, schimbare);
}

std::string AplicaOperatiaSetare(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    const SectiuneSetari* sectiune = GasesteSectiunea(comenzi::CitireOperatie(op).TextSauGol("sectiune"));
    if (sectiune == nullptr) return "secțiune necunoscută";
    return sectiune->aplica(op, schimbare);
}

}  // namespace setari
