/*
 * Collects the elements an operation works on from the current selection and from a list of GUID
 * texts. Reading the request asks the host for no element; the result is then passed either to the
 * look-up that yields element headers or to the one that yields bare GUIDs. Both take the
 * selection first and the listed entries after it, and both hold back a refusal met while reading
 * until the entries before it have been handled.
 */
#include "model/CitesteListaElemente.hpp"

#include "Api/ApelElemente.hpp"
#include "Api/ApelMemorie.hpp"
#include "Api/ApelSelectie.hpp"
#include "json/CitireOperatie.hpp"

namespace modelare {

namespace {

std::string PreaMulte(std::size_t maxim) { return "cel mult " + std::to_string(maxim) + " de elemente o dată"; }

// Each selected element's GUID, in the selection's order, when the operation asks for the selection.
template <typename F>
void PentruFiecareSelectat(const ElementeNumite& numite, F&& f) {
    if (!numite.selectia) return;
    API_SelectionInfo info;
    const GSErrCode cod = api::CitesteSelectia(&info, false, true);
    const api::ManerGazda neigs(info.neigs);  // released on every path, a refusal that left a block included
    if (cod != NoError || neigs.Get() == nullptr) return;
    const auto* lista = reinterpret_cast<const API_Neig*>(*neigs.Get());
    // The count is limited to the records the block can hold, so the loop stays inside it.
    const std::size_t numar = api::NumarCitibil(info.sel_nElem, neigs.Get(), sizeof(API_Neig));
    for (std::size_t i = 0; i < numar; ++i) f(lista[i].guid);
}

}  // namespace

bool AdaugaElementulDupaGuid(const API_Guid& guid, std::unordered_set<std::string>& vazute,
                             std::vector<API_Elem_Head>& elemente) {
    // The GUID is recorded before the host is asked, so a repeated one costs no second call and
    // adds no second header.
    if (!vazute.insert(guid.InText()).second) return true;
    API_Elem_Head antet;
    antet.guid = guid;
    if (api::AntetElement(&antet) != NoError) return false;
    elemente.push_back(antet);
    return true;
}

ElementeNumite CitesteElementeleNumite(const rapidjson::Value& obiect, std::size_t maxim, std::size_t maxim_intrari) {
    ElementeNumite numite;
    numite.maxim = maxim;
    comenzi::CitireOperatie citire(obiect);
    numite.selectia = citire.EsteAdevarat("selectia");
    const std::string prea_multe = PreaMulte(maxim);
    // Two limits apply: the list's raw length against `maxim_intrari` here, the distinct elements
    // against `maxim` later. With the defaults, 600 entries naming 480 elements pass, while 1001
    // entries are refused at once with the text that names 500.
    citire.Lista("guiduri", {.maxim = maxim_intrari, .prea_multe = prea_multe},
                 [&](comenzi::CitireOperatie& intrare) -> std::string {
                     GuidNumit numit;
                     if (!intrare.Text(numit.text, "`guiduri` sunt texte").Refuz().empty()) return "";
                     numit.guid.DinText(numit.text);
                     // Only an entry read as text gets here; the refusal of any other stays with
                     // the reader and is picked up by citire.Refuz() below.
                     numite.guiduri.push_back(std::move(numit));
                     return "";
                 });
    numite.refuz = citire.Refuz();
    return numite;
}

std::string GasesteElementele(const ElementeNumite& numite, std::vector<API_Elem_Head>& elemente) {
    std::unordered_set<std::string> vazute;
    // The result is ignored on purpose: a selected element the host does not give is passed over,
    // while a listed one ends the look-up with a refusal.
    PentruFiecareSelectat(numite, [&](const API_Guid& guid) { AdaugaElementulDupaGuid(guid, vazute, elemente); });
    for (const GuidNumit& numit : numite.guiduri)
        if (!AdaugaElementulDupaGuid(numit.guid, vazute, elemente))
            return "elementul " + numit.text + " nu există în model";
    if (!numite.refuz.empty()) return numite.refuz;
    if (elemente.empty())
        return "dai `guiduri` (din kervo_archicad_elemente / schimbari) sau `selectia`: true, cu ceva selectat";
    // Counted last, once duplicates are gone; on this refusal `elemente` still holds what was
    // added.
    if (elemente.size() > numite.maxim) return PreaMulte(numite.maxim);
    return {};
}

std::string GuiduriNumite(const ElementeNumite& numite, std::vector<API_Guid>& guiduri) {
    // The set covers the selection alone, so an element both selected and listed appears twice and
    // counts twice towards `maxim`.
    std::unordered_set<API_Guid, GS::GuidHash> selectate;
    PentruFiecareSelectat(numite, [&](const API_Guid& guid) {
        if (selectate.insert(guid).second) guiduri.push_back(guid);
    });
    for (const GuidNumit& numit : numite.guiduri) guiduri.push_back(numit.guid);
    if (!numite.refuz.empty()) return numite.refuz;
    if (guiduri.size() > numite.maxim) return PreaMulte(numite.maxim);
    return {};
}

}  // namespace modelare
