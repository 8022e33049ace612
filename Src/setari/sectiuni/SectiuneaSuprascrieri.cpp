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

std::string PropuneCombinatia(const ParametriSuprascrieri& p, SchimbareSetare& schimbare) {
    const std::string& nume = p.nume;
    const bool creeaza = schimbare.actiune == "creeaza_combinatie";
    // A new combination is named by `nume`: a second name would be described as a rename and never made.
    if (creeaza && !p.nume_nou.empty()) return "la creeaza_combinatie numele e `nume`";
    API_OverrideCombination gasita;
    const bool exista =
        GasesteCombinatiaDeSuprascrieri(nume, gasita) || EsteNumeCreat(kCheieCombinatiiSuprascriere, nume);
    if (creeaza && exista) return "combinația " + CiteazaText(nume) + " există deja";
    if (!creeaza && !exista) return "nu există combinația " + CiteazaText(nume);
    if (schimbare.actiune == "sterge_combinatie") {
        schimbare.sterge = true;
        schimbare.descriere = "ȘTERGE combinația de suprascrieri " + CiteazaText(nume) + " (regulile rămân)";
        return "";
    }
    std::string nume_reguli;
    if (p.are_reguli) {
        std::vector<API_Guid> reguli;
        if (std::string eroare = RezolvaRegulileCombinatiei(p.reguli, reguli, nume_reguli); !eroare.empty())
            return eroare;
    }
    if (creeaza) NoteazaNumeCreat(kCheieCombinatiiSuprascriere, nume);
    schimbare.descriere = (creeaza ? "Combinație de suprascrieri nouă " : "Combinația de suprascrieri ") + CiteazaText(nume);
    if (!p.nume_nou.empty()) schimbare.descriere += " → " + CiteazaText(p.nume_nou);
    if (!nume_reguli.empty()) schimbare.descriere += ": " + nume_reguli;
    return "";
}

GSErrCode AplicaCombinatia(const ParametriSuprascrieri& p, const std::string& actiune, std::string& eroare) {
    API_OverrideCombination combinatie;
    const bool gasita = GasesteCombinatiaDeSuprascrieri(p.nume, combinatie);
    std::vector<API_Guid> reguli;
    if (p.are_reguli) {
        std::string nume_reguli;  // a name that no longer resolves is left out: its error is not the apply's
        RezolvaRegulileCombinatiei(p.reguli, reguli, nume_reguli);
    }
    if (actiune == "creeaza_combinatie") {
        API_OverrideCombination noua;
        NumeInCampulSuprascrierii(p.nume, noua.uName);
        return api::CreeazaCombinatiaDeSuprascrieri(&noua, &reguli);
    }
    if (!gasita) {
        eroare = "combinația nu mai există";
        return NoError;
    }
    if (actiune == "sterge_combinatie") return api::StergeCombinatiaDeSuprascrieri(&combinatie);
    if (!p.nume_nou.empty()) NumeInCampulSuprascrierii(p.nume_nou, combinatie.uName);
    return api::SchimbaCombinatiaDeSuprascrieri(&combinatie, p.are_reguli ? &reguli : nullptr);
}

// The group a copy goes into: the first whose name is `grup` ignoring case, or the first the host gives when
// `grup` is empty; nil when none fits or the host lists none.
API_Guid GrupulCopiei(std::string_view grup) {
    const platforma::TextLat cautat = platforma::TransformaInLitereMici(comenzi::UniStringDinUtf8(grup).Unitati());
    for (const API_OverrideRuleGroup& g : ListeazaGrupurileDeReguli())
        if (grup.empty() || platforma::TransformaInLitereMici(GS::UniString(g.uName).Unitati()) == cautat) return g.guid;
    return API_Guid();
}

GSErrCode AplicaRegula(const ParametriSuprascrieri& p, const std::string& actiune, std::string& eroare) {
    const std::string& nume = p.nume;
    if (actiune == "copiaza_regula") {
        RegulaDeSuprascriere sursa;
        if (!GasesteRegulaDeSuprascriere(p.din, sursa)) {
            eroare = "regula-sursă nu mai există";
            return NoError;
        }
        const API_Guid grup = GrupulCopiei(p.grup);
        RegulaDeSuprascriere copia = sursa;
        copia.guid = API_Guid();
        NumeInCampulSuprascrierii(nume, copia.uName);
        const GSErrCode cod = api::CreeazaRegulaDeSuprascriere(&copia, &grup);
        RegulaDeSuprascriere facuta;
        // The host may answer with a refusal and keep the rule all the same: what counts is the rule there.
        return cod != NoError && GasesteRegulaDeSuprascriere(nume, facuta) ? NoError : cod;
    }
    RegulaDeSuprascriere regula;
    if (!GasesteRegulaDeSuprascriere(nume, regula)) {
        eroare = "regula nu mai există";
        return NoError;
    }
    if (actiune == "sterge_regula") return api::StergeRegulaDeSuprascriere(&regula);
    NumeInCampulSuprascrierii(p.nume_nou, regula.uName);
    return api::SchimbaRegulaDeSuprascriere(&regula);
}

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
    const std::string& nume = p.nume;
    if (nume.empty()) return "la suprascrieri dai `nume`";
    const std::string& actiune = schimbare.actiune;
    if (EsteActiuneDeCombinatie(actiune)) return PropuneCombinatia(p, schimbare);
    RegulaDeSuprascriere regula;
    const bool exista = GasesteRegulaDeSuprascriere(nume, regula) || EsteNumeCreat(kCheieReguliSuprascriere, nume);
    if (actiune == "copiaza_regula") {
        const std::string& din = p.din;
        RegulaDeSuprascriere sursa;
        if (!GasesteRegulaDeSuprascriere(din, sursa)) return "copia cere `din` = numele unei reguli existente";
        if (exista) return "regula " + CiteazaText(nume) + " există deja";
        NoteazaNumeCreat(kCheieReguliSuprascriere, nume);
        schimbare.descriere = "Regulă de suprascriere nouă " + CiteazaText(nume) + ", copie a lui " + CiteazaText(din) +
                              " (stilul și criteriul se ajustează în Archicad)";
        return "";
    }
    // Before the action is known: an action that is none of ours, on a name that is no rule, hears of the name.
    if (!exista) return "nu există regula " + CiteazaText(nume);
    if (actiune == "modifica_regula") {
        const std::string& nume_nou = p.nume_nou;
        if (nume_nou.empty()) return "la modificarea regulii dai `nume_nou` (stilul și criteriul: în Archicad)";
        schimbare.descriere = "Regula de suprascriere " + CiteazaText(nume) + " → " + CiteazaText(nume_nou);
        return "";
    }
    if (actiune == "sterge_regula") {
        schimbare.sterge = true;
        schimbare.descriere = "ȘTERGE regula de suprascriere " + CiteazaText(nume) + " (iese din toate combinațiile)";
        return "";
    }
    return "la suprascrieri, `actiune` e creeaza_combinatie, modifica_combinatie, sterge_combinatie, copiaza_regula, "
           "modifica_regula sau sterge_regula";
}

std::string AplicaSuprascrieri(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    ParametriSuprascrieri p;
    if (std::string eroare = CitesteParametriiSuprascrierilor(op, schimbare.actiune, p); !eroare.empty()) return eroare;
    std::string eroare;
    const GSErrCode cod = EsteActiuneDeCombinatie(schimbare.actiune) ? AplicaCombinatia(p, schimbare.actiune, eroare)
                                                                     : AplicaRegula(p, schimbare.actiune, eroare);
    if (!eroare.empty()) return eroare;
    return cod == NoError ? "" : modelare::RefuzulGazdei(cod);
}

}  // namespace setari
