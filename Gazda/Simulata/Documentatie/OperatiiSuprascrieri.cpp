// The graphic overrides as the host keeps them. Names are unique ignoring case within the combinations and within
// the rules, as the host folds them; a rule is made in one group or in none; a combination names only rules the
// project has, and a rule deleted leaves every combination. A saved view names its combination by name, so it
// follows a combination renamed and loses one deleted.
#include <algorithm>
#include <new>

#include "Simulata/Documentatie/FerestreDocumentatie.hpp"
#include "Simulata/Documentatie/OperatiiSuprascrieri.hpp"
#include "Simulata/GuidNou.hpp"
#include "Simulata/PliereaLiterelor.hpp"

namespace simulata {

namespace {

// Answers reads and changes of override combinations, rules and rule groups on the open project's
// documentation. List reads return a block of GUIDs; reads by GUID go through the shared index,
// which gets the project's revision with each lookup, and fill the caller's record. A change first
// checks the pointer, the open project and the undo step, then the GUIDs and names it was given,
// and only then edits the model in a single Schimba call. Because those checks come first, the
// lambdas use their search results without testing them, so a new lambda needs its own check
// before it.
template <typename Lista>
GSHandle GuidurileSuprascrierilor(Blocuri& blocuri, const Lista& lista, std::int32_t* numar) {
    *numar = static_cast<std::int32_t>(lista.size());
    // An empty list is a success with a null handle and a count of 0, so a caller looks at the
    // count before it dereferences the handle.
    if (lista.empty()) return nullptr;
    GSHandle bloc = blocuri.Aloca(lista.size() * sizeof(API_Guid));
    // The block is plain memory, so each GUID is constructed in place. Three items take 3 *
    // sizeof(API_Guid) bytes, in the order of the list. The block is not released here; it goes
    // out through the caller's handle.
    auto* guiduri = reinterpret_cast<API_Guid*>(*bloc);
    for (std::size_t i = 0; i < lista.size(); ++i) new (&guiduri[i]) API_Guid(lista[i].guid);
    return bloc;
}

// A linear search that gives end() when the GUID is missing. It takes const and mutable lists
// alike: the checks run it on the project's read-only model, and the lambdas run it again on the
// model they receive, where they need an iterator they can write through.
template <typename Lista>
auto CautaSuprascrierea(Lista& lista, const GS::Guid& guid) {
    return std::find_if(lista.begin(), lista.end(), [&](const auto& x) { return x.guid == guid; });
}

// Another item of the list (not `sine`) whose name folds the same as `nume`.
template <typename Lista>
bool NumeLuatDeAltul(const Lista& lista, const GS::UniString& nume, const GS::Guid& sine) {
    return std::any_of(lista.begin(), lista.end(), [&](const auto& x) {
        // Leaving out `sine` lets an item keep its own name or change only its letter case: "Plan"
        // may become "PLAN" unless a different item already folds to that. A newly made GUID
        // matches nothing in the list, so for a new item every existing name counts.
        return x.guid != sine && AcelasiNumeFaraMajuscule(x.nume.Unitati(), nume.Unitati());
    });
}

// A name the host takes for an item of `lista`: kParametriGresiti when empty, kNumeFolosit when another has it.
template <typename Lista>
GSErrCode VerificaNumeleSuprascrierii(const Lista& lista, const GS::UniString& nume, const GS::Guid& sine) {
    if (nume.IsEmpty()) return api::kParametriGresiti;
    return NumeLuatDeAltul(lista, nume, sine) ? api::kNumeFolosit : NoError;
}

// No list means there is nothing to check, and an empty list passes too. Otherwise the first GUID
// the index does not find ends the check with kIdGresit, before anything has been changed.
GSErrCode VerificaReguliCombinatiei(const Proiectul& proiect, IndexSuprascrieri& index, const std::vector<API_Guid>* reguli) {
    if (reguli == nullptr) return NoError;
    for (const API_Guid& guid : *reguli)
        if (index.Regula(proiect.Modelul().documentatie, proiect.Revizia(), guid) == IndexSuprascrieri::kLipsa)
            return api::kIdGresit;
    return NoError;
}

// Every saved view whose combination is `vechi` gets `nou` (empty: none).
void SchimbaInVederi(std::vector<ItemViewMap>& items, const GS::UniString& vechi, const GS::UniString& nou) {
    for (ItemViewMap& item : items) {
        // The view holds the name itself and not a GUID, so this is the link that must be
        // rewritten whenever a combination is renamed or deleted.
        if (item.setari.suprascrieri == vechi) item.setari.suprascrieri = nou;
        // Items nest to any depth, so the children are walked whether or not this item matched.
        SchimbaInVederi(item.copii, vechi, nou);
    }
}

}  // namespace

GSErrCode OperatiiSuprascrieri::CombinatiileDeSuprascrieri(API_Token, GSHandle* guiduri, std::int32_t* numar) {
    if (guiduri == nullptr || numar == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    *guiduri = GuidurileSuprascrierilor(blocuri, proiect.Modelul().documentatie.suprascrieri, numar);
    return NoError;
}

// The record is both question and answer: its GUID selects the combination and its name is filled
// in. The rules are optional, and a list that is passed loses its former content.
GSErrCode OperatiiSuprascrieri::CombinatiaDeSuprascrieri(API_Token, API_OverrideCombination* combinatie,
                                                         std::vector<API_Guid>* reguli) {
    if (combinatie == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const Documentatie& documentatie = proiect.Modelul().documentatie;
    // The index gives a position in this same documentation's list, or kLipsa for a GUID it does
    // not find. The position is used at once and not kept, since a later change may shift the
    // list.
    const std::size_t i = index.Combinatia(documentatie, proiect.Revizia(), combinatie->guid);
    if (i == IndexSuprascrieri::kLipsa) return api::kIdGresit;
    const CombinatieSuprascrieri& gasita = documentatie.suprascrieri[i];
    CopiazaInCamp(gasita.nume, combinatie->uName);
    if (reguli != nullptr) reguli->assign(gasita.reguli.begin(), gasita.reguli.end());
    return NoError;
}

GSErrCode OperatiiSuprascrieri::RegulileDeSuprascriere(API_Token, GSHandle* guiduri, std::int32_t* numar) {
    if (guiduri == nullptr || numar == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    *guiduri = GuidurileSuprascrierilor(blocuri, proiect.Modelul().documentatie.reguli_suprascriere, numar);
    return NoError;
}

// Looks the rule up by the record's GUID and fills in its name, style and criterion. The rule's
// group is not reported through this record.
GSErrCode OperatiiSuprascrieri::RegulaDeSuprascriere(API_Token, API_OverrideRule* regula) {
    if (regula == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const Documentatie& documentatie = proiect.Modelul().documentatie;
    const std::size_t i = index.Regula(documentatie, proiect.Revizia(), regula->guid);
    if (i == IndexSuprascrieri::kLipsa) return api::kIdGresit;
    const RegulaSuprascriere& gasita = documentatie.reguli_suprascriere[i];
    CopiazaInCamp(gasita.nume, regula->uName);
    regula->style = gasita.stil;
    regula->criterion = gasita.criteriu;
    return NoError;
}

GSErrCode OperatiiSuprascrieri::GrupurileDeReguli(API_Token, GSHandle* guiduri, std::int32_t* numar) {
    if (guiduri == nullptr || numar == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    *guiduri = GuidurileSuprascrierilor(blocuri, proiect.Modelul().documentatie.grupuri_reguli, numar);
    return NoError;
}

// Works like the two reads above, but a group gives back only its name. Which rules belong to it
// is stored on the rules, in their `grup` field.
GSErrCode OperatiiSuprascrieri::GrupulDeReguli(API_Token, API_OverrideRuleGroup* grup) {
    if (grup == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const Documentatie& documentatie = proiect.Modelul().documentatie;
    const std::size_t i = index.Grupul(documentatie, proiect.Revizia(), grup->guid);
    if (i == IndexSuprascrieri::kLipsa) return api::kIdGresit;
    CopiazaInCamp(documentatie.grupuri_reguli[i].nume, grup->uName);
    return NoError;
}

// The host gives the new combination its GUID, written back into the record.
GSErrCode OperatiiSuprascrieri::CreeazaCombinatiaDeSuprascrieri(API_Token, API_OverrideCombination* combinatie,
                                                                const std::vector<API_Guid>* reguli) {
    if (combinatie == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    // The undo step is asked for before the name and rules are looked at, so its error code wins:
    // with no step, a record with an empty name gets that code and not kParametriGresiti.
    if (const GSErrCode pas = proiect.CerePas(); pas != NoError) return pas;
    const Documentatie& documentatie = proiect.Modelul().documentatie;
    // The GUID is made before the checks because the name check needs one to leave out. If a check
    // fails, it is simply dropped.
    CombinatieSuprascrieri noua{GuidNou(), DinCamp(combinatie->uName), {}};
    if (const GSErrCode cod = VerificaNumeleSuprascrierii(documentatie.suprascrieri, noua.nume, noua.guid); cod != NoError) return cod;
    if (const GSErrCode cod = VerificaReguliCombinatiei(proiect, index, reguli); cod != NoError) return cod;
    if (reguli != nullptr) noua.reguli.assign(reguli->begin(), reguli->end());
    const GSErrCode cod = proiect.Schimba(Parti::Documentatie, [&](Model& model) {
        model.documentatie.suprascrieri.push_back(noua);
    });
    // The record gets its GUID only once the project has taken the change; after a failure the
    // caller's record is as it was.
    if (cod == NoError) combinatie->guid = noua.guid;
    return cod;
}

// Makes a rule the same way a combination is made, with the group as an extra choice. This is
// where a rule's group gets set, as the change operation below leaves it alone.
GSErrCode OperatiiSuprascrieri::CreeazaRegulaDeSuprascriere(API_Token, API_OverrideRule* regula, const API_Guid* grup) {
    if (regula == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    if (const GSErrCode pas = proiect.CerePas(); pas != NoError) return pas;
    const Documentatie& documentatie = proiect.Modelul().documentatie;
    RegulaSuprascriere noua{GuidNou(), DinCamp(regula->uName), {}, regula->style, regula->criterion};
    if (const GSErrCode cod = VerificaNumeleSuprascrierii(documentatie.reguli_suprascriere, noua.nume, noua.guid); cod != NoError)
        return cod;
    // A null pointer and a null GUID both mean no group, and `grup` keeps its initial value. Any
    // other GUID must be that of an existing group, or the rule is not made.
    if (grup != nullptr && !grup->IsNull()) {
        if (CautaSuprascrierea(documentatie.grupuri_reguli, *grup) == documentatie.grupuri_reguli.end()) return api::kIdGresit;
        noua.grup = *grup;
    }
    const GSErrCode cod = proiect.Schimba(Parti::Documentatie, [&](Model& model) {
        model.documentatie.reguli_suprascriere.push_back(noua);
    });
    if (cod == NoError) regula->guid = noua.guid;
    return cod;
}

// The record's name; the rules when a list is passed, kept as they are when none is.
GSErrCode OperatiiSuprascrieri::SchimbaCombinatiaDeSuprascrieri(API_Token, const API_OverrideCombination* combinatie,
                                                                const std::vector<API_Guid>* reguli) {
    if (combinatie == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    if (const GSErrCode pas = proiect.CerePas(); pas != NoError) return pas;
    const Documentatie& documentatie = proiect.Modelul().documentatie;
    const auto gasita = CautaSuprascrierea(documentatie.suprascrieri, combinatie->guid);
    if (gasita == documentatie.suprascrieri.end()) return api::kIdGresit;
    const GS::UniString nume = DinCamp(combinatie->uName);
    if (const GSErrCode cod = VerificaNumeleSuprascrierii(documentatie.suprascrieri, nume, combinatie->guid); cod != NoError) return cod;
    if (const GSErrCode cod = VerificaReguliCombinatiei(proiect, index, reguli); cod != NoError) return cod;
    // A copy, because `gasita` points into the project's model: once the lambda has written the
    // new name, the old one could no longer be read there to find the views that use it.
    const GS::UniString vechi = gasita->nume;
    return proiect.Schimba(Parti::Documentatie, [&](Model& model) {
        auto schimbata = CautaSuprascrierea(model.documentatie.suprascrieri, combinatie->guid);
        schimbata->nume = nume;
        // An empty list that is passed clears the rules, which is different from passing no list.
        if (reguli != nullptr) schimbata->reguli.assign(reguli->begin(), reguli->end());
        // The views are rewritten in the same change as the name, so one undo step covers both. An
        // unchanged name skips the walk.
        if (!(vechi == nume)) SchimbaInVederi(model.documentatie.view_map, vechi, nume);
    });
}

// The record's name, style and criterion; the group stays.
GSErrCode OperatiiSuprascrieri::SchimbaRegulaDeSuprascriere(API_Token, const API_OverrideRule* regula) {
    if (regula == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    if (const GSErrCode pas = proiect.CerePas(); pas != NoError) return pas;
    const Documentatie& documentatie = proiect.Modelul().documentatie;
    // This check is what lets the lambda write through its own search result. Combinations refer
    // to a rule by GUID, so a new name needs no follow-up in them.
    if (CautaSuprascrierea(documentatie.reguli_suprascriere, regula->guid) == documentatie.reguli_suprascriere.end())
        return api::kIdGresit;
    const GS::UniString nume = DinCamp(regula->uName);
    if (const GSErrCode cod = VerificaNumeleSuprascrierii(documentatie.reguli_suprascriere, nume, regula->guid); cod != NoError)
        return cod;
    return proiect.Schimba(Parti::Documentatie, [&](Model& model) {
        auto schimbata = CautaSuprascrierea(model.documentatie.reguli_suprascriere, regula->guid);
        schimbata->nume = nume;
        schimbata->stil = regula->style;
        schimbata->criteriu = regula->criterion;
    });
}

GSErrCode OperatiiSuprascrieri::StergeCombinatiaDeSuprascrieri(API_Token, const API_OverrideCombination* combinatie) {
    if (combinatie == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    if (const GSErrCode pas = proiect.CerePas(); pas != NoError) return pas;
    const auto& toate = proiect.Modelul().documentatie.suprascrieri;
    const auto gasita = CautaSuprascrierea(toate, combinatie->guid);
    if (gasita == toate.end()) return api::kIdGresit;
    // Copied before the erase, which destroys the item that holds the name, while the views are
    // matched against it afterwards.
    const GS::UniString nume = gasita->nume;
    return proiect.Schimba(Parti::Documentatie, [&](Model& model) {
        auto& lista = model.documentatie.suprascrieri;
        // Erasing end() would be undefined behaviour; the search before Schimba has already shown
        // that the GUID is in the list.
        lista.erase(CautaSuprascrierea(lista, combinatie->guid));
        SchimbaInVederi(model.documentatie.view_map, nume, {});
    });
}

GSErrCode OperatiiSuprascrieri::StergeRegulaDeSuprascriere(API_Token, const API_OverrideRule* regula) {
    if (regula == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    if (const GSErrCode pas = proiect.CerePas(); pas != NoError) return pas;
    const auto& toate = proiect.Modelul().documentatie.reguli_suprascriere;
    if (CautaSuprascrierea(toate, regula->guid) == toate.end()) return api::kIdGresit;
    return proiect.Schimba(Parti::Documentatie, [&](Model& model) {
        auto& reguli = model.documentatie.reguli_suprascriere;
        reguli.erase(CautaSuprascrierea(reguli, regula->guid));
        // Every occurrence of the GUID goes and the other rules keep their order. The saved views
        // are left alone, since they name combinations and not rules.
        for (CombinatieSuprascrieri& combinatie : model.documentatie.suprascrieri)
            std::erase(combinatie.reguli, regula->guid);
    });
}

}  // namespace simulata
