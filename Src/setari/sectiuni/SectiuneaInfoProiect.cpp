// The section "info_proiect": the Project Info fields read, new values written into them and fields of the
// project's own added.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "Api/ApelProiect.hpp"
#include "json/CitireOperatie.hpp"
#include "json/Utf8DinUniString.hpp"
#include "setari/CampInfoProiect.hpp"
#include "json/NumeVazut.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/GuidNou.hpp"
#include "setari/SectiuneSetari.hpp"
#include "text/Text.hpp"

namespace setari {

namespace {

constexpr std::size_t kMaximValoareCitita = 400;
constexpr char kFaraInfoProiect[] = "Archicad n-a dat Project Info";

bool CitesteRandurile(API_FelRanduriInfo fel, API_RanduriInfo& randuri) {
    return api::CitesteRandurileInfo(fel, &randuri) == NoError;
}

// One field written: its label or key, and its value.
struct ValoareInfo {
    std::string camp, valoare;
};

// What a change of Project Info says: the values of existing fields, in the order written, and the new fields.
struct ParametriInfoProiect {
    std::vector<ValoareInfo> valori;
    std::vector<ValoareInfo> noi;  // `eticheta` and `valoare`
};

// Every field's name and value is one line, read as a name.
std::string CitesteParametriiInfoProiect(const rapidjson::Value& op, ParametriInfoProiect& p) {
    comenzi::CitireOperatie citire(op);
    // Far more fields than a project's info has: a longer map or list is refused before any field is read.
    citire.Membrii("valori",
                   {.maxim = 200, .forma = "`valori` e {\"eticheta sau cheia\": \"valoarea\"}",
                    .prea_multe = "cel mult 200 de câmpuri în `valori`", .chei_nume = true},
                   [&](std::string_view cheie, comenzi::CitireOperatie& valoare) -> std::string {
        ValoareInfo v{std::string(cheie), ""};
        valoare.Nume(v.valoare, "valori", "valoarea lui " + CiteazaText(v.camp) + " e text");
        p.valori.push_back(std::move(v));
        return "";
    });
    citire.Lista("campuri_noi",
                 {.maxim = 100, .forma = "`campuri_noi` e o listă de {eticheta, valoare}",
                  .prea_multe = "cel mult 100 de câmpuri în `campuri_noi`"},
                 [&](comenzi::CitireOperatie& nou) -> std::string {
        ValoareInfo v;
        nou.NumeOptional("eticheta", v.camp).NumeOptional("valoare", v.valoare);
        if (nou.Refuz().empty() && v.camp.empty()) return "fiecare câmp nou are `eticheta`";
        p.noi.push_back(std::move(v));
        return "";
    });
    return citire.Refuz();
}

// The description's parts, or the first error: the checks of the proposal against the rows as they are.
std::string DescrieSchimbarile(const ParametriInfoProiect& p, const API_RanduriInfo& randuri,
                               std::vector<std::string>& parti) {
    for (const ValoareInfo& v : p.valori) {
        API_RindInfo camp;
        if (!GasesteCampulInfoProiect(randuri, v.camp, camp))
            return "Project Info n-are câmpul " + CiteazaText(v.camp) +
                   " (vezi secțiunea info_proiect; unul nou merge în `campuri_noi`)";
        parti.push_back(comenzi::ArataCaractereleAscunse(comenzi::Utf8DinUniString(camp.eticheta)) + ": " +
                        CiteazaNumele(comenzi::Utf8DinUniString(camp.valoare)) + " → " + CiteazaText(v.valoare));
    }
    for (const ValoareInfo& nou : p.noi) {
        API_RindInfo camp;
        if (GasesteCampulInfoProiect(randuri, nou.camp, camp))
            return "câmpul " + CiteazaText(nou.camp) + " există deja: scrie-l prin `valori`";
        parti.push_back("câmp nou " + CiteazaText(nou.camp) + " = " + CiteazaText(nou.valoare));
    }
    if (parti.empty()) return "la info_proiect dai `valori` și/sau `campuri_noi`";
    return "";
}

// Sets the field of key `cheie` to `valoare`: the host's code.
GSErrCode ScrieCampul(const GS::UniString& cheie, std::string_view valoare) {
    const GS::UniString text = comenzi::UniStringDinUtf8(valoare);
    return api::SchimbaRindInfo(&cheie, &text);
}

// The field just made with `eticheta`: the row of that label whose key the list `inainte` did not hold, so that
// a field of the same label made earlier is not written in its place. `inainte` becomes the list read now.
const API_RindInfo* CampulNou(API_RanduriInfo& inainte, const std::string& eticheta) {
    API_RanduriInfo acum;
    if (!CitesteRandurile(API_RanduriInfoToate, acum)) return nullptr;
    const platforma::TextLat cautat = platforma::TransformaInLitereMici(comenzi::UniStringDinUtf8(eticheta).Unitati());
    std::size_t gasit = acum.size();
    for (std::size_t i = 0; i < acum.size() && gasit == acum.size(); ++i) {
        const bool era = std::any_of(inainte.begin(), inainte.end(),
                                     [&](const API_RindInfo& rand) { return rand.cheie == acum[i].cheie; });
        if (!era && platforma::TransformaInLitereMici(acum[i].eticheta.Unitati()) == cautat) gasit = i;
    }
    inainte = std::move(acum);
    return gasit < inainte.size() ? &inainte[gasit] : nullptr;
}

}  // namespace

void CitesteInfoProiect(comenzi::Raspuns& obiect) {
    API_RanduriInfo toate;
    if (!CitesteRandurile(API_RanduriInfoToate, toate)) toate.clear();
    API_RanduriInfo proprii;
    const bool are_proprii = !toate.empty() && CitesteRandurile(API_RanduriInfoProprii, proprii);
    obiect.Lista("campuri", [&](comenzi::Raspuns& lista) {
        for (const API_RindInfo& rand : toate) {
            lista.Obiect([&](comenzi::Raspuns& camp) {
                std::string valoare = comenzi::Utf8DinUniString(rand.valoare);
                if (valoare.size() > kMaximValoareCitita) valoare = platforma::TaieUtf8(valoare, kMaximValoareCitita) + "…";
                camp.Text("eticheta", rand.eticheta).Text("cheie", rand.cheie).Text("valoare", valoare);
                if (are_proprii)
                    for (const API_RindInfo& propriu : proprii)
                        if (propriu.cheie == rand.cheie) {
                            camp.Bool("propriu", true);
                            break;
                        }
            });
        }
    });
}

std::string PropuneInfoProiect(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    if (schimbare.actiune != "modifica") return "la info_proiect, `actiune` e modifica (cu `valori` și/sau `campuri_noi`)";
    ParametriInfoProiect p;
    if (std::string eroare = CitesteParametriiInfoProiect(op, p); !eroare.empty()) return eroare;
    API_RanduriInfo randuri;
    if (!CitesteRandurile(API_RanduriInfoToate, randuri)) return kFaraInfoProiect;
    std::vector<std::string> parti;
    if (std::string eroare = DescrieSchimbarile(p, randuri, parti); !eroare.empty()) return eroare;
    schimbare.descriere = "Project Info: ";
    for (std::size_t i = 0; i < parti.size(); ++i) schimbare.descriere += (i ? "; " : "") + parti[i];
    return "";
}

namespace {

// What the apply wrote: the fields tried and written, the host's last refusal, and what it says of them.
struct ScrisInInfo {
    int incercari = 0;
    int scrise = 0;
    GSErrCode ultima = NoError;
    std::string calculat;                  // the sentence of the last field the host computes and does not take
    std::vector<std::string> neterminate;  // new fields made without their value
};

// A value that names no field counts as tried and is passed over.
void ScrieValorile(const ParametriInfoProiect& p, const API_RanduriInfo& randuri, ScrisInInfo& s) {
    for (const ValoareInfo& v : p.valori) {
        ++s.incercari;
        API_RindInfo camp;
        if (!GasesteCampulInfoProiect(randuri, v.camp, camp)) continue;
        const GSErrCode cod = ScrieCampul(camp.cheie, v.valoare);
        if (cod == NoError) {
            ++s.scrise;
            continue;
        }
        s.ultima = cod;
        // The host refuses, in any state, a field it works out from others: no reservation would help.
        if (cod == api::kRefuzat)
            s.calculat = "câmpul " + CiteazaNumele(comenzi::Utf8DinUniString(camp.eticheta)) +
                         " îl calculează Archicad din alte câmpuri: nu se scrie (cod " + std::to_string(cod) + ")";
    }
}

void FaCampurileNoi(const ParametriInfoProiect& p, API_RanduriInfo& randuri, ScrisInInfo& s) {
    for (const ValoareInfo& nou : p.noi) {
        ++s.incercari;
        API_Guid guid;
        if (!GuidNou(guid)) {
            s.ultima = api::kEroareGenerala;
            continue;
        }
        const GS::UniString text = comenzi::UniStringDinUtf8(nou.camp);
        if (const GSErrCode cod = api::CreeazaRindInfo(&guid, &text); cod != NoError) {
            s.ultima = cod;
            continue;
        }
        // The field is made, and stays made: a value that does not go in is said, not a failure of the field.
        ++s.scrise;
        const API_RindInfo* camp = CampulNou(randuri, nou.camp);
        const GSErrCode cod = camp == nullptr ? api::kEroareGenerala : ScrieCampul(camp->cheie, nou.valoare);
        if (cod != NoError)
            s.neterminate.push_back("câmpul nou " + CiteazaText(nou.camp) + " s-a făcut, dar fără valoarea " +
                                    CiteazaText(nou.valoare) + " (cod " + std::to_string(cod) + ")");
    }
}

}  // namespace

std::string AplicaInfoProiect(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    ParametriInfoProiect p;
    if (std::string eroare = CitesteParametriiInfoProiect(op, p); !eroare.empty()) return eroare;
    API_RanduriInfo randuri;
    if (!CitesteRandurile(API_RanduriInfoToate, randuri)) return kFaraInfoProiect;
    ScrisInInfo s;
    ScrieValorile(p, randuri, s);
    FaCampurileNoi(p, randuri, s);
    if (s.scrise == 0) {
        if (!s.calculat.empty() && s.ultima == api::kRefuzat) return s.calculat;
        return "Project Info nu s-a putut modifica (cod " + std::to_string(s.ultima) +
               "); într-un proiect Teamwork, rezervă întâi Project Info";
    }
    std::vector<std::string> atentii;
    if (s.scrise < s.incercari)
        atentii.push_back("s-au scris " + std::to_string(s.scrise) + " din " + std::to_string(s.incercari) +
                          " câmpuri (cod " + std::to_string(s.ultima) + ")");
    if (!s.calculat.empty()) atentii.push_back(s.calculat);
    atentii.insert(atentii.end(), s.neterminate.begin(), s.neterminate.end());
    for (std::size_t i = 0; i < atentii.size(); ++i) schimbare.atentie += (i ? "; " : "") + atentii[i];
    return "";
}

}  // namespace setari
