// The section "renovare": the project's renovation filters and the active one, another filter made active, and
// the renovation status of a list of elements set inside the change's undo step.
#include <string>
#include <unordered_set>
#include <vector>

#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelModificari.hpp"
#include "Api/ApelMemorie.hpp"
#include "Api/ApelNavigator.hpp"
#include "Api/ApelSelectie.hpp"
#include "json/MembriJson.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/FiltreleDeRenovare.hpp"
#include "setari/SectiuneSetari.hpp"
#include "setari/SetarileVederii.hpp"

namespace setari {

namespace {

// Lists the project's renovation filters, activates one of them, or sets a renovation status on
// many elements. The proposal checks the request and describes it; the apply resolves the filter
// name or the element list again, so it works on the project and selection as they are then. A
// status change goes element by element, and one refusal does not stop the others: the result is
// an error only if no element changed, and otherwise a notice gives the counts.
constexpr std::size_t kElementeRenovateMaxime = 2000;

// Pairs the word a request uses with the number written into the element's `renovationStatus`.
struct StatutRenovare {
    std::string_view text;
    short numar;
};
constexpr StatutRenovare kStatuturi[] = {{"existent", 1}, {"nou", 2}, {"demolat", 3}};

// Returns a pointer into the constant table, valid for the whole run, or null when `statut` is
// missing or is not exactly one of the three words.
const StatutRenovare* StatutulCerut(const rapidjson::Value& op) {
    const std::string cerut = comenzi::IaText(op, "statut");
    for (const StatutRenovare& statut : kStatuturi)
        if (statut.text == cerut) return &statut;
    return nullptr;
}

std::string FiltreleEnumerate() {
    std::string text;
    for (const std::string& nume : ListeazaFiltreleDeRenovare()) text += (text.empty() ? "" : ", ") + nume;
    return text;
}

// The elements a status request names: the selection's, each once, then every text of `guiduri` as the host
// parses it, taken as it is.
std::vector<API_Guid> CitesteElementeleDeRenovat(const rapidjson::Value& op) {
    std::vector<API_Guid> elemente;
    bool selectia = false;
    if (comenzi::IaBool(op, "selectia", selectia) && selectia) {
        API_SelectionInfo info;
        const GSErrCode cod = api::CitesteSelectia(&info, false, true);
        api::ManerGazda neigs(info.neigs);
        // After a failed read the count is 0, so the loop below never touches the handle.
        const std::size_t numar = cod == NoError ? api::NumarCitibil(info.sel_nElem, neigs.Get(), sizeof(API_Neig)) : 0;
        std::unordered_set<API_Guid, GS::GuidHash> luate;
        for (std::size_t i = 0; i < numar; ++i) {
            const API_Guid& guid = reinterpret_cast<const API_Neig*>(*neigs.Get())[i].guid;
            // `insert` reports true only the first time a GUID is seen, which drops repeats while
            // keeping the selection's order.
            if (luate.insert(guid).second) elemente.push_back(guid);
        }
    }
    // The object test has to come first, because RapidJSON's member lookup requires an object.
    if (op.IsObject() && op.HasMember("guiduri") && op["guiduri"].IsArray()) {
        for (const rapidjson::Value& v : op["guiduri"].GetArray()) {
            // Entries that are not text are skipped without a refusal, so the count in the
            // description can be lower than the length of `guiduri`.
            if (!v.IsString()) continue;
            API_Guid guid;
            guid.DinText({v.GetString(), v.GetStringLength()});
            elemente.push_back(guid);
        }
    }
    return elemente;
}

}  // namespace

void CitesteRenovare(comenzi::Raspuns& obiect) {
    API_Guid activ;
    const bool are_activ = api::FiltrulDeRenovareActiv(&activ) == NoError;
    // An empty text stands for an active filter that could not be read; the list of filters is
    // still given.
    obiect.Text("filtrul_activ", are_activ ? NumeleFiltruluiDeRenovare(activ) : "");
    obiect.Texte("filtre", ListeazaFiltreleDeRenovare());
}

std::string PropuneRenovare(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    if (schimbare.actiune == "activeaza_filtrul") {
        const std::string filtru = comenzi::IaText(op, "filtru");
        API_Guid guid;
        // A name that is not found is answered with the filters that exist, so the next request
        // can pick one of them.
        if (!GasesteFiltrulDeRenovare(filtru, guid))
            return "nu există filtrul de renovare " + CiteazaText(filtru) + "; merg: " + FiltreleEnumerate();
        schimbare.descriere = "Filtrul de renovare activ → " + CiteazaText(filtru);
        return "";
    }
    if (schimbare.actiune == "statut") {
        const StatutRenovare* statut = StatutulCerut(op);
        if (statut == nullptr) return "`statut` e existent, nou sau demolat";
        const std::vector<API_Guid> elemente = CitesteElementeleDeRenovat(op);
        if (elemente.empty()) return "dai `guiduri` sau `selectia`: true (și omul are ceva selectat)";
        // The limit applies to the selection and `guiduri` together, and a longer list is refused
        // whole rather than cut: 2000 elements pass, 2001 do not.
        if (elemente.size() > kElementeRenovateMaxime) return "cel mult 2000 de elemente o dată";
        schimbare.descriere = "Statutul de renovare → " + std::string(statut->text) + " pe " +
                              std::to_string(elemente.size()) + " elemente";
        return "";
    }
    return "la renovare, `actiune` e activeaza_filtrul sau statut";
}

std::string AplicaRenovare(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    if (schimbare.actiune == "activeaza_filtrul") {
        API_Guid guid;
        // The filter is looked up again by name, since it may have been deleted or renamed after
        // the proposal.
        if (!GasesteFiltrulDeRenovare(comenzi::IaText(op, "filtru"), guid)) return "filtrul nu mai există";
        if (const GSErrCode cod = api::ActiveazaFiltrulDeRenovare(&guid); cod != NoError)
            return "Archicad a refuzat (cod " + std::to_string(cod) + ")";
        return "";
    }
    // Any action other than activating a filter is handled as a status change here; the proposal
    // is what turns away unknown actions.
    const StatutRenovare* statut = StatutulCerut(op);
    if (statut == nullptr) return "`statut` e existent, nou sau demolat";
    const std::vector<API_Guid> elemente = CitesteElementeleDeRenovat(op);
    std::size_t schimbate = 0;
    GSErrCode ultimul_cod = NoError;
    for (const API_Guid& guid : elemente) {
        API_Element element;
        // Only the GUID is set before the read, which uses it to find the element and fill in the
        // rest.
        element.header.guid = guid;
        GSErrCode cod = api::CitesteElementul(&element);
        if (cod == NoError) {
            element.headExtra.renovationStatus = statut->numar;
            API_Element masca;
            // The mask marks the renovation status alone, so the other values read into `element`
            // are not written back.
            api::MarcheazaInMasca(masca.headExtra.renovationStatus);
            cod = api::SchimbaElementul(&element, &masca, nullptr, 0, true);
        }
        // `cod` comes from the read if that failed and from the change otherwise, so both kinds of
        // failure count as unchanged.
        if (cod == NoError) {
            ++schimbate;
        } else {
            ultimul_cod = cod;
        }
    }
    // An empty list also ends here, for instance when the selection was cleared after the
    // proposal.
    if (schimbate == 0) return "niciun element nu s-a schimbat (cod " + std::to_string(ultimul_cod) + ")";
    // With 18 of 20 elements changed the call succeeds and the notice says so. It carries only the
    // last failure's code, though the two may have failed for different reasons.
    if (schimbate < elemente.size())
        schimbare.atentie = std::to_string(schimbate) + " din " + std::to_string(elemente.size()) +
                            " elemente schimbate (celelalte: cod " + std::to_string(ultimul_cod) + ")";
    return "";
}

}  // namespace setari
