/*
 * Reads the host's selection as a list of distinct elements and sums it up as text by kind. The
 * summary builds on the list, so an element picked by several parts counts once there too.
 */
#include "citire/Selectia.hpp"

#include <map>
#include <unordered_set>

#include "Api/ApelElemente.hpp"
#include "Api/ApelMemorie.hpp"
#include "Api/ApelSelectie.hpp"
#include "citire/Vocabular.hpp"

namespace citire {

std::vector<API_Guid> CitesteSelectia() {
    API_SelectionInfo info;
    const GSErrCode cod = api::CitesteSelectia(&info, false, true);
    // Wrapped before the code is checked, so the early return passes through the wrapper as well.
    api::ManerGazda neigs(info.neigs);
    std::vector<API_Guid> selectate;
    if (cod != NoError) return selectate;
    const std::size_t numar = api::NumarCitibil(info.sel_nElem, neigs.Get(), sizeof(API_Neig));
    if (numar == 0) return selectate;
    // One item per selected part: a wall picked by both ends is listed twice by the host.
    const auto* lista = reinterpret_cast<const API_Neig*>(*neigs.Get());
    std::unordered_set<API_Guid, GS::GuidHash> vazute;
    for (std::size_t i = 0; i < numar; ++i) {
        // The insert succeeds only for a GUID not seen before, which drops repeats and keeps the
        // order.
        if (vazute.insert(lista[i].guid).second) selectate.push_back(lista[i].guid);
    }
    return selectate;
}

std::string RezumaSelectia() {
    std::map<std::string_view, std::int64_t> pe_tipuri;
    for (const API_Guid& guid : CitesteSelectia()) {
        API_Elem_Head antet;
        antet.guid = guid;
        // An element whose header cannot be read is left out of the summary.
        if (api::AntetElement(&antet) == NoError) ++pe_tipuri[CheiaTipului(antet.typeID)];
    }
    std::string rezumat;
    for (const auto& [cheie, numar] : pe_tipuri) {
        if (!rezumat.empty()) rezumat += ", ";
        rezumat += TextNumarElemente(cheie, numar);
    }
    return rezumat;
}

}  // namespace citire
