#pragma once
// The project's graphic overrides as the host keeps them: the rules, the combinations with their rules, the rule
// groups, each found by a name ignoring case (the first in the host's order). Main thread; nothing is kept
// between calls.
#include <string>
#include <string_view>
#include <vector>

#include "Api/Suprascrieri.hpp"
#include "json/CitireOperatie.hpp"

namespace setari {

// The host's record of one override rule: its name, and the style and criterion a copy takes unchanged.
using RegulaDeSuprascriere = API_OverrideRule;

// The GUIDs a listing operation of the host gives, in its order; none when it refuses.
std::vector<API_Guid> GuiduriDeSuprascrieri(GSErrCode (*listeaza)(GSHandle*, std::int32_t*));

// The project's rules in the host's order; a rule the host does not give is left out.
std::vector<RegulaDeSuprascriere> ListeazaRegulileDeSuprascriere();

// The rule groups the host gives, in its order.
std::vector<API_OverrideRuleGroup> ListeazaGrupurileDeReguli();

// The first rule whose name equals `nume` ignoring case: true and a copy of it; false when none.
bool GasesteRegulaDeSuprascriere(std::string_view nume, RegulaDeSuprascriere& regula);

// The first combination whose name equals `nume` ignoring case: true and a copy of it, and, when `reguli` is
// given, its rules' GUIDs; false when none or when the host lists none.
bool GasesteCombinatiaDeSuprascrieri(std::string_view nume, API_OverrideCombination& combinatie,
                                     std::vector<API_Guid>* reguli = nullptr);

// The operation's `reguli`, rule names in order, each read as a name: "" or the refusal of a list that is none, of
// an entry that is no text or of a name that does not show as itself.
std::string CitesteNumeleRegulilor(comenzi::CitireOperatie& citire, std::vector<std::string>& nume);

// The rules `cerute` names, in order: "" and the GUIDs of those the project has (a name given twice counts twice;
// a name only an earlier operation of the request makes adds none yet) with the names as written, joined by ", ";
// else the error, at the first name that names no rule, the rules before it kept.
std::string RezolvaRegulileCombinatiei(const std::vector<std::string>& cerute, std::vector<API_Guid>& reguli,
                                       std::string& nume);

}  // namespace setari
