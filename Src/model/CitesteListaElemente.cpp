#include "model/CitesteListaElemente.hpp"

#include "Api/ApelElemente.hpp"
#include "Api/ApelMemorie.hpp"
#include "Api/ApelSelectie.hpp"
#include "json/CitireOperatie.hpp"

namespace modelare {

namespace {

void AdaugaSelectia(std::unordered_set<std::string>& vazute, std::vector<API_Elem_Head>& elemente) {
    API_SelectionInfo info;
    const GSErrCode cod = api::CitesteSelectia(&info, false, true);
    const api::ManerGazda neigs(info.neigs);  // released on every path, a refusal that left a block included
    if (cod != NoError || neigs.Get() == nullptr) return;
    const auto* lista = reinterpret_cast<const API_Neig*>(*neigs.Get());
    const std::size_t numar = api::NumarCitibil(info.sel_nElem, neigs.Get(), sizeof(API_Neig));
    for (std::size_t i = 0; i < numar; ++i) AdaugaElementulDupaGuid(lista[i].guid, vazute, elemente);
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
    const std::string prea_multe = "cel mult " + std::to_string(kCelMultElemente) + " de elemente o dată";
    std::unordered_set<std::string> vazute;
    bool selectia = false;
    if (comenzi::IaBool(obiect, "selectia", selectia) && selectia) AdaugaSelectia(vazute, elemente);
    comenzi::CitireOperatie citire(obiect);
    citire.Lista("guiduri", {.maxim = kCelMultIntrariElemente, .prea_multe = prea_multe},
                 [&](comenzi::CitireOperatie& intrare) {
                     std::string text;
                     if (!intrare.Text(text, "`guiduri` sunt texte").Refuz().empty()) return;
                     API_Guid guid;
                     guid.DinText(text);  // an unreadable text stays the null GUID, which no element has
                     if (!AdaugaElementulDupaGuid(guid, vazute, elemente))
                         intrare.Refuza("elementul " + text + " nu există în model");
                 });
    if (!citire.Refuz().empty()) return citire.Refuz();
    if (elemente.empty())
        return "dai `guiduri` (din kervo_archicad_elemente / schimbari) sau `selectia`: true, cu ceva selectat";
    if (elemente.size() > kCelMultElemente) return prea_multe;
    return {};
}

}  // namespace modelare
