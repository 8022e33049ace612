#include "model/CitesteListaElemente.hpp"

#include "Api/ApelElemente.hpp"
#include "Api/ApelMemorie.hpp"
#include "Api/ApelSelectie.hpp"
#include "json/CitireOperatie.hpp"

namespace modelare {

namespace {

std::string PreaMulte(std::size_t maxim) { return "cel mult " + std::to_string(maxim) + " de elemente o dată"; }

// Each selected element's GUID, in the selection's order, when `selectia` is true.
template <typename F>
void PentruFiecareSelectat(const rapidjson::Value& obiect, F&& f) {
    if (!comenzi::CitireOperatie(obiect).EsteAdevarat("selectia")) return;
    API_SelectionInfo info;
    const GSErrCode cod = api::CitesteSelectia(&info, false, true);
    const api::ManerGazda neigs(info.neigs);  // released on every path, a refusal that left a block included
    if (cod != NoError || neigs.Get() == nullptr) return;
    const auto* lista = reinterpret_cast<const API_Neig*>(*neigs.Get());
    const std::size_t numar = api::NumarCitibil(info.sel_nElem, neigs.Get(), sizeof(API_Neig));
    for (std::size_t i = 0; i < numar; ++i) f(lista[i].guid);
}

// Each entry of `guiduri`, counted against `maxim_intrari` before any is read, handed to `f` as the GUID the
// host parses from it and its text; `f` answers "" or the entry's refusal.
template <typename F>
std::string CitesteIntrarileGuiduri(const rapidjson::Value& obiect, std::size_t maxim_intrari,
                                    const std::string& prea_multe, F&& f) {
    comenzi::CitireOperatie citire(obiect);
    citire.Lista("guiduri", {.maxim = maxim_intrari, .prea_multe = prea_multe},
                 [&](comenzi::CitireOperatie& intrare) -> std::string {
                     std::string text;
                     if (!intrare.Text(text, "`guiduri` sunt texte").Refuz().empty()) return "";
                     API_Guid guid;
                     guid.DinText(text);  // an unreadable text stays the null GUID, which no element has
                     return f(guid, text);
                 });
    return citire.Refuz();
}

}  // namespace

bool AdaugaElementulDupaGuid(const API_Guid& guid, std::unordered_set<std::string>& vazute,
                             std::vector<API_Elem_Head>& elemente) {
    if (!vazute.insert(guid.InText()).second) return true;
    API_Elem_Head antet;
    antet.guid = guid;
    if (api::AntetElement(&antet) != NoError) return false;
    elemente.push_back(antet);
    return true;
}

std::string CitesteListaElemente(const rapidjson::Value& obiect, std::vector<API_Elem_Head>& elemente) {
    const std::string prea_multe = PreaMulte(kCelMultElemente);
    std::unordered_set<std::string> vazute;
    PentruFiecareSelectat(obiect, [&](const API_Guid& guid) { AdaugaElementulDupaGuid(guid, vazute, elemente); });
    const std::string refuz = CitesteIntrarileGuiduri(
        obiect, kCelMultIntrariElemente, prea_multe, [&](const API_Guid& guid, const std::string& text) {
            return AdaugaElementulDupaGuid(guid, vazute, elemente) ? std::string()
                                                                  : "elementul " + text + " nu există în model";
        });
    if (!refuz.empty()) return refuz;
    if (elemente.empty())
        return "dai `guiduri` (din kervo_archicad_elemente / schimbari) sau `selectia`: true, cu ceva selectat";
    if (elemente.size() > kCelMultElemente) return prea_multe;
    return {};
}

std::string CitesteGuidurile(const rapidjson::Value& obiect, std::size_t maxim, std::vector<API_Guid>& guiduri) {
    const std::string prea_multe = PreaMulte(maxim);
    std::unordered_set<API_Guid, GS::GuidHash> selectate;
    PentruFiecareSelectat(obiect, [&](const API_Guid& guid) {
        if (selectate.insert(guid).second) guiduri.push_back(guid);
    });
    const std::string refuz = CitesteIntrarileGuiduri(obiect, maxim, prea_multe, [&](const API_Guid& guid, const std::string&) {
        guiduri.push_back(guid);
        return std::string();
    });
    if (!refuz.empty()) return refuz;
    if (guiduri.size() > maxim) return prea_multe;
    return {};
}

}  // namespace modelare
