// The section "suprascrieri": the project's graphic override combinations with their rules, the rules and the
// rule groups; a combination made, changed or deleted, a rule copied from another (its style and criterion are
// adjusted in Archicad), renamed or deleted. Each change is one host change inside the request's undo step.
#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Api/ApelSuprascrieri.hpp"
#include "json/CitireOperatie.hpp"
#include "json/Utf8DinUniString.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "setari/ActiuniSectiunii.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/SectiuneSetari.hpp"
#include "setari/atribute/NumeCreate.hpp"
#include "setari/vederi/Suprascrierile.hpp"
#include "text/Text.hpp"

namespace setari {

namespace {

bool EsteActiuneDeCombinatie(std::string_view actiune) {
    return actiune == "creeaza_combinatie" || actiune == "modifica_combinatie" || actiune == "sterge_combinatie";
}

// A name into a record's name field, cut at the host's length on a whole character.
void NumeInCampulSuprascrierii(std::string_view nume, char16_t (&camp)[API_UniLongNameLen]) {
    const platforma::TextLat unitati = platforma::TaieUtf16(comenzi::UniStringDinUtf8(nume).Unitati(), API_UniLongNameLen - 1);
    std::fill(std::begin(camp), std::end(camp), u'\0');
    std::copy(unitati.begin(), unitati.end(), camp);
}

// What an operation on the graphic overrides says: the combination or rule, its new name, the rule a copy is made
// from and the group it goes into, and the combination's rules by name.
struct ParametriSuprascrieri {
    std::string nume, nume_nou, din, grup;
    bool are_reguli = false;  // `reguli` given (null included), or a new combination, which needs them
    std::vector<std::string> reguli;
};

std::string CitesteParametriiSuprascrierilor(const rapidjson::Value& op, const std::string& actiune,
                                             ParametriSuprascrieri& p) {
    comenzi::CitireOperatie citire(op);
    citire.NumeOptional("nume", p.nume).NumeOptional("nume_nou", p.nume_nou);
    citire.NumeOptional("din", p.din).NumeOptional("grup", p.grup);
    p.are_reguli = EsteActiuneDeCombinatie(actiune) &&
                   (actiune == "creeaza_combinatie" || citire.Exista("reguli"));
    if (p.are_reguli) CitesteNumeleRegulilor(citire, p.reguli);
    return citire.Refuz();
}

// Whether `nume` is a combination of the project or one an earlier operation makes.
bool ExistaCombinatiaDeSuprascrieri(const std::string& nume) {
    API_OverrideCombination gasita;
    return GasesteCombinatiaDeSuprascrieri(nume, gasita) || EsteNumeCreat(kCheieCombinatiiSuprascriere, nume);
}

// A new or changed combination, with the rules it names: described by their names.
std::string PropuneReguliCombinatiei(const ParametriSuprascrieri& p, SchimbareSetare& schimbare, bool noua) {
    std::string nume_reguli;
    if (p.are_reguli) {
        std::vector<API_Guid> reguli;
        if (std::string eroare = RezolvaRegulileCombinatiei(p.reguli, reguli, nume_reguli); !eroare.empty())
            return eroare;
    }
    if (noua) NoteazaNumeCreat(kCheieCombinatiiSuprascriere, p.nume);
    schimbare.descriere = (noua ? "Combinație de suprascrieri nouă " : "Combinația de suprascrieri ") + CiteazaText(p.nume);
    if (!p.nume_nou.empty()) schimbare.descriere += " → " + CiteazaText(p.nume_nou);
    if (!nume_reguli.empty()) schimbare.descriere += ": " + nume_reguli;
    return "";
}

std::string PropuneCombinatiaDeSuprascrieriNoua(ParametriSuprascrieri& p, SchimbareSetare& schimbare) {
    // A new combination is named by `nume`: a second name would be described as a rename and never made.
    if (!p.nume_nou.empty()) return "la creeaza_combinatie numele e `nume`";
    if (ExistaCombinatiaDeSuprascrieri(p.nume)) return "combinația " + CiteazaText(p.nume) + " există deja";
    return PropuneReguliCombinatiei(p, schimbare, true);
}

std::string PropuneSchimbareaCombinatieiDeSuprascrieri(ParametriSuprascrieri& p, SchimbareSetare& schimbare) {
    if (!ExistaCombinatiaDeSuprascrieri(p.nume)) return "nu există combinația " + CiteazaText(p.nume);
    return PropuneReguliCombinatiei(p, schimbare, false);
}

std::string PropuneStergereaCombinatieiDeSuprascrieri(ParametriSuprascrieri& p, SchimbareSetare& schimbare) {
    if (!ExistaCombinatiaDeSuprascrieri(p.nume)) return "nu există combinația " + CiteazaText(p.nume);
    schimbare.sterge = true;
    schimbare.descriere = "ȘTERGE combinația de suprascrieri " + CiteazaText(p.nume) + " (regulile rămân)";
    return "";
}

// The rules a combination gets: a name that no longer resolves is left out, its error is not the apply's.
std::vector<API_Guid> RegulileCombinatiei(const ParametriSuprascrieri& p) {
    std::vector<API_Guid> reguli;
    std::string nume_reguli;
    if (p.are_reguli) RezolvaRegulileCombinatiei(p.reguli, reguli, nume_reguli);
    return reguli;
}

std::string AplicaCombinatiaDeSuprascrieriNoua(ParametriSuprascrieri& p, SchimbareSetare&) {
    std::vector<API_Guid> reguli = RegulileCombinatiei(p);
    API_OverrideCombination noua;
    NumeInCampulSuprascrierii(p.nume, noua.uName);
    return modelare::RefuzulApelului(api::CreeazaCombinatiaDeSuprascrieri(&noua, &reguli));
}

std::string AplicaSchimbareaCombinatieiDeSuprascrieri(ParametriSuprascrieri& p, SchimbareSetare&) {
    API_OverrideCombination combinatie;
    if (!GasesteCombinatiaDeSuprascrieri(p.nume, combinatie)) return "combinația nu mai există";
    std::vector<API_Guid> reguli = RegulileCombinatiei(p);
    if (!p.nume_nou.empty()) NumeInCampulSuprascrierii(p.nume_nou, combinatie.uName);
    return modelare::RefuzulApelului(
        api::SchimbaCombinatiaDeSuprascrieri(&combinatie, p.are_reguli ? &reguli : nullptr));
}

std::string AplicaStergereaCombinatieiDeSuprascrieri(ParametriSuprascrieri& p, SchimbareSetare&) {
    API_OverrideCombination combinatie;
    if (!GasesteCombinatiaDeSuprascrieri(p.nume, combinatie)) return "combinația nu mai există";
    return modelare::RefuzulApelului(api::StergeCombinatiaDeSuprascrieri(&combinatie));
}

// The group a copy goes into: the first whose name is `grup` ignoring case, or the first the host gives when
// `grup` is empty; nil when none fits or the host lists none.
API_Guid GrupulCopiei(std::string_view grup) {
    const platforma::TextLat cautat = platforma::TransformaInLitereMici(comenzi::UniStringDinUtf8(grup).Unitati());
    for (const API_OverrideRuleGroup& g : ListeazaGrupurileDeReguli())
        if (grup.empty() || platforma::TransformaInLitereMici(GS::UniString(g.uName).Unitati()) == cautat) return g.guid;
    return API_Guid();
}

// Whether `nume` is a rule of the project or one an earlier operation makes.
bool ExistaRegulaDeSuprascriere(const std::string& nume) {
    RegulaDeSuprascriere regula;
    return GasesteRegulaDeSuprascriere(nume, regula) || EsteNumeCreat(kCheieReguliSuprascriere, nume);
}

std::string PropuneCopiaRegulii(ParametriSuprascrieri& p, SchimbareSetare& schimbare) {
    const bool exista = ExistaRegulaDeSuprascriere(p.nume);
    RegulaDeSuprascriere sursa;
    if (!GasesteRegulaDeSuprascriere(p.din, sursa)) return "copia cere `din` = numele unei reguli existente";
    if (exista) return "regula " + CiteazaText(p.nume) + " există deja";
    NoteazaNumeCreat(kCheieReguliSuprascriere, p.nume);
    schimbare.descriere = "Regulă de suprascriere nouă " + CiteazaText(p.nume) + ", copie a lui " + CiteazaText(p.din) +
                          " (stilul și criteriul se ajustează în Archicad)";
    return "";
}

std::string AplicaCopiaRegulii(ParametriSuprascrieri& p, SchimbareSetare&) {
    RegulaDeSuprascriere sursa;
    if (!GasesteRegulaDeSuprascriere(p.din, sursa)) return "regula-sursă nu mai există";
    const API_Guid grup = GrupulCopiei(p.grup);
    RegulaDeSuprascriere copia = sursa;
    copia.guid = API_Guid();
    NumeInCampulSuprascrierii(p.nume, copia.uName);
    const GSErrCode cod = api::CreeazaRegulaDeSuprascriere(&copia, &grup);
    RegulaDeSuprascriere facuta;
    // The host may answer with a refusal and keep the rule all the same: what counts is the rule there.
    return modelare::RefuzulApelului(cod != NoError && GasesteRegulaDeSuprascriere(p.nume, facuta) ? NoError : cod);
}

// The actions told before a rule's name is checked: those on a combination, and a copy, which makes the rule.
constexpr ActiuneSectiune<ParametriSuprascrieri> kActiuniSuprascrieri[] = {
    {"creeaza_combinatie", PropuneCombinatiaDeSuprascrieriNoua, AplicaCombinatiaDeSuprascrieriNoua},
    {"modifica_combinatie", PropuneSchimbareaCombinatieiDeSuprascrieri, AplicaSchimbareaCombinatieiDeSuprascrieri},
    {"sterge_combinatie", PropuneStergereaCombinatieiDeSuprascrieri, AplicaStergereaCombinatieiDeSuprascrieri},
    {"copiaza_regula", PropuneCopiaRegulii, AplicaCopiaRegulii},
};

std::string PropuneRedenumireaRegulii(ParametriSuprascrieri& p, SchimbareSetare& schimbare) {
    if (p.nume_nou.empty()) return "la modificarea regulii dai `nume_nou` (stilul și criteriul: în Archicad)";
    schimbare.descriere = "Regula de suprascriere " + CiteazaText(p.nume) + " → " + CiteazaText(p.nume_nou);
    return "";
}

std::string PropuneStergereaRegulii(ParametriSuprascrieri& p, SchimbareSetare& schimbare) {
    schimbare.sterge = true;
    schimbare.descriere = "ȘTERGE regula de suprascriere " + CiteazaText(p.nume) + " (iese din toate combinațiile)";
    return "";
}

std::string AplicaRedenumireaRegulii(ParametriSuprascrieri& p, SchimbareSetare&) {
    RegulaDeSuprascriere regula;
    if (!GasesteRegulaDeSuprascriere(p.nume, regula)) return "regula nu mai există";
    NumeInCampulSuprascrierii(p.nume_nou, regula.uName);
    return modelare::RefuzulApelului(api::SchimbaRegulaDeSuprascriere(&regula));
}

std::string AplicaStergereaRegulii(ParametriSuprascrieri& p, SchimbareSetare&) {
    RegulaDeSuprascriere regula;
    if (!GasesteRegulaDeSuprascriere(p.nume, regula)) return "regula nu mai există";
    return modelare::RefuzulApelului(api::StergeRegulaDeSuprascriere(&regula));
}

// The actions on a rule the project has.
constexpr ActiuneSectiune<ParametriSuprascrieri> kActiuniReguliSuprascriere[] = {
    {"modifica_regula", PropuneRedenumireaRegulii, AplicaRedenumireaRegulii},
    {"sterge_regula", PropuneStergereaRegulii, AplicaStergereaRegulii},
};
constexpr std::string_view kAlteActiuniSuprascrieri =
    "la suprascrieri, `actiune` e creeaza_combinatie, modifica_combinatie, sterge_combinatie, copiaza_regula, "
    "modifica_regula sau sterge_regula";

}  // namespace

void CitesteSuprascrieri(comenzi::Raspuns& obiect) {
    const std::vector<RegulaDeSuprascriere> reguli = ListeazaRegulileDeSuprascriere();
    std::unordered_map<API_Guid, std::string, GS::GuidHash> nume_reguli;
    std::vector<std::string> toate;
    for (const RegulaDeSuprascriere& regula : reguli) {
        toate.push_back(comenzi::Utf8DinUniString(GS::UniString(regula.uName)));
        nume_reguli.emplace(regula.guid, toate.back());
    }
    obiect.Bool("disponibil", true);
    obiect.Lista("combinatii", [&](comenzi::Raspuns& lista) {
        for (const API_Guid& guid : GuiduriDeSuprascrieri(api::CombinatiileDeSuprascrieri)) {
            API_OverrideCombination combinatie;
            combinatie.guid = guid;
            std::vector<API_Guid> ale_ei;
            if (api::CombinatiaDeSuprascrieri(&combinatie, &ale_ei) != NoError) continue;
            lista.Obiect([&](comenzi::Raspuns& o) {
                o.Text("nume", GS::UniString(combinatie.uName));
                o.Lista("reguli", [&](comenzi::Raspuns& l) {
                    for (const API_Guid& regula : ale_ei) {
                        const auto gasita = nume_reguli.find(regula);
                        l.Text(gasita == nume_reguli.end() ? std::string("?") : gasita->second);
                    }
                });
            });
        }
    });
    obiect.Texte("reguli", toate);
    obiect.Lista("grupuri_de_reguli", [&](comenzi::Raspuns& lista) {
        for (const API_OverrideRuleGroup& grup : ListeazaGrupurileDeReguli()) lista.Text(GS::UniString(grup.uName));
    });
}

std::string PropuneSuprascrieri(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    ParametriSuprascrieri p;
    if (std::string eroare = CitesteParametriiSuprascrierilor(op, schimbare.actiune, p); !eroare.empty()) return eroare;
    if (p.nume.empty()) return "la suprascrieri dai `nume`";
    if (const auto* a = GasesteActiunea(kActiuniSuprascrieri, schimbare.actiune)) return a->propune(p, schimbare);
    // Before the action is known: an action that is none of ours, on a name that is no rule, hears of the name.
    if (!ExistaRegulaDeSuprascriere(p.nume)) return "nu există regula " + CiteazaText(p.nume);
    return PropuneActiunea(kActiuniReguliSuprascriere, p, schimbare, kAlteActiuniSuprascrieri);
}

std::string AplicaSuprascrieri(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    ParametriSuprascrieri p;
    if (std::string eroare = CitesteParametriiSuprascrierilor(op, schimbare.actiune, p); !eroare.empty()) return eroare;
    if (const auto* a = GasesteActiunea(kActiuniSuprascrieri, schimbare.actiune)) return a->aplica(p, schimbare);
    return AplicaActiunea(kActiuniReguliSuprascriere, p, schimbare, kAlteActiuniSuprascrieri);
}

}  // namespace setari
