/*
 * Reads the project's graphic override rules, combinations and rule groups, and turns the rule
 * names of a request into GUIDs. GuiduriDeSuprascrieri runs whichever listing call it is given;
 * the listers and finders then ask for each record by its GUID and pass over those the host
 * refuses. For a request, CitesteNumeleRegulilor reads the names and RezolvaRegulileCombinatiei
 * matches them afterwards.
 */
#include "setari/vederi/Suprascrierile.hpp"

#include <optional>
#include <unordered_map>

#include "Api/ApelMemorie.hpp"
#include "Api/ApelSuprascrieri.hpp"
#include "json/CitireOperatie.hpp"
#include "json/Utf8DinUniString.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/atribute/NumeCreate.hpp"
#include "text/Text.hpp"

namespace setari {

namespace {

// This and LitereMiciDinCamp must lowercase in the same way, since names are matched by comparing
// the result of one with that of the other.
platforma::TextLat LitereMiciDinUtf8(std::string_view nume) {
    return platforma::TransformaInLitereMici(comenzi::UniStringDinUtf8(nume).Unitati());
}

platforma::TextLat LitereMiciDinCamp(const char16_t* camp) {
    return platforma::TransformaInLitereMici(GS::UniString(camp).Unitati());
}

}  // namespace

std::vector<API_Guid> GuiduriDeSuprascrieri(GSErrCode (*listeaza)(GSHandle*, std::int32_t*)) {
    api::ManerGazda bloc;
    std::int32_t numar = 0;
    if (listeaza(bloc.Adresa(), &numar) != NoError) return {};
    const std::size_t citibile = api::NumarCitibil(numar, bloc.Get(), sizeof(API_Guid));
    // The handle is dereferenced only when at least one whole GUID can be read, as it may be null
    // otherwise.
    const auto* guiduri = citibile == 0 ? nullptr : reinterpret_cast<const API_Guid*>(*bloc.Get());
    return citibile == 0 ? std::vector<API_Guid>{} : std::vector<API_Guid>(guiduri, guiduri + citibile);
}

std::vector<RegulaDeSuprascriere> ListeazaRegulileDeSuprascriere() {
    std::vector<RegulaDeSuprascriere> reguli;
    for (const API_Guid& guid : GuiduriDeSuprascrieri(api::RegulileDeSuprascriere)) {
        RegulaDeSuprascriere regula;
        // The GUID is the key the host reads from the record before filling in the rest.
        regula.guid = guid;
        if (api::RegulaDeSuprascriere(&regula) == NoError) reguli.push_back(std::move(regula));
    }
    return reguli;
}

std::vector<API_OverrideRuleGroup> ListeazaGrupurileDeReguli() {
    std::vector<API_OverrideRuleGroup> grupuri;
    for (const API_Guid& guid : GuiduriDeSuprascrieri(api::GrupurileDeReguli)) {
        API_OverrideRuleGroup grup;
        grup.guid = guid;
        if (api::GrupulDeReguli(&grup) == NoError) grupuri.push_back(grup);
    }
    return grupuri;
}

bool GasesteRegulaDeSuprascriere(std::string_view nume, RegulaDeSuprascriere& regula) {
    const platforma::TextLat cautat = LitereMiciDinUtf8(nume);
    for (RegulaDeSuprascriere& r : ListeazaRegulileDeSuprascriere()) {
        if (LitereMiciDinCamp(r.uName) != cautat) continue;
        // Moving out of the list is fine: it is a temporary of this call and is dropped on return.
        regula = std::move(r);
        return true;
    }
    return false;
}

bool GasesteCombinatiaDeSuprascrieri(std::string_view nume, API_OverrideCombination& combinatie,
                                     std::vector<API_Guid>* reguli) {
    const platforma::TextLat cautat = LitereMiciDinUtf8(nume);
    for (const API_Guid& guid : GuiduriDeSuprascrieri(api::CombinatiileDeSuprascrieri)) {
        API_OverrideCombination c;
        c.guid = guid;
        // New for each combination, so the rules of one that does not match never reach the
        // caller. On a match they replace what `reguli` held.
        std::vector<API_Guid> ale_ei;
        if (api::CombinatiaDeSuprascrieri(&c, reguli != nullptr ? &ale_ei : nullptr) != NoError) continue;
        if (LitereMiciDinCamp(c.uName) != cautat) continue;
        combinatie = c;
        if (reguli != nullptr) *reguli = std::move(ale_ei);
        return true;
    }
    return false;
}

std::string CitesteNumeleRegulilor(comenzi::CitireOperatie& citire, std::vector<std::string>& nume) {
    constexpr std::string_view kFormaListei = "dai `reguli`: [\"numele regulii\", ...], în ordine";
    const std::string nu_e_text = "nu există regula " + CiteazaText("?");
    citire.Nume("reguli", nume,
                {.maxim = 500, .lipsa = kFormaListei, .forma = kFormaListei,
                 .prea_multe = "cel mult 500 de reguli în `reguli`", .element = nu_e_text});
    return citire.Refuz();
}

// The project's rules are listed once, at the first name, and each name is found from a table, so that a long
// list costs one listing.
std::string RezolvaRegulileCombinatiei(const std::vector<std::string>& cerute, std::vector<API_Guid>& reguli,
                                       std::string& nume) {
    // Empty means not listed yet, which differs from listed and found empty: a project without
    // rules is still listed only once, and a request without names lists nothing.
    std::optional<std::unordered_map<platforma::TextLat, API_Guid>> dupa_nume;
    for (const std::string& text : cerute) {
        if (!dupa_nume) {
            dupa_nume.emplace();
            for (const RegulaDeSuprascriere& r : ListeazaRegulileDeSuprascriere())
                dupa_nume->emplace(LitereMiciDinCamp(r.uName), r.guid);  // the first of a name stays
        }
        const auto gasita = dupa_nume->find(LitereMiciDinUtf8(text));
        if (gasita != dupa_nume->end()) {
            // For "A", "b", "A" in a project with rules A and B, the GUIDs are those of A, B, A
            // and `nume` becomes "A, b, A".
            reguli.push_back(gasita->second);
        } else if (!EsteNumeCreat(kCheieReguliSuprascriere, text)) {
            // Reached when neither the project nor the names noted under kCheieReguliSuprascriere
            // have it. A noted name passes without a GUID, so `reguli` can be shorter than
            // `cerute` and the two must not be paired by position.
            return "nu există regula " + CiteazaText(text);
        }
        // `nume` and `reguli` are added to, never cleared, so the caller should hand them over
        // empty.
        nume += (nume.empty() ? "" : ", ") + text;
    }
    return "";
}

}  // namespace setari
