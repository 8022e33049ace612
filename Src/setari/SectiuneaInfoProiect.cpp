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

// The description's parts, or the first error: the checks of the proposal against the rows as they are.
std::string DescrieSchimbarile(const rapidjson::Value& op, const API_RanduriInfo& randuri, std::vector<std::string>& parti) {
    comenzi::CitireOperatie citire(op);
    citire.Membrii("valori", "", "`valori` e {\"eticheta sau cheia\": \"valoarea\"}",
                   [&](std::string_view cheie, comenzi::CitireOperatie& valoare) -> std::string {
        const std::string nume(cheie);
        std::string text;
        if (!valoare.Text(text, "valoarea lui " + CiteazaText(nume) + " e text").Refuz().empty()) return "";
        API_RindInfo camp;
        if (!GasesteCampulInfoProiect(randuri, nume, camp))
            return "Project Info n-are câmpul " + CiteazaText(nume) +
                   " (vezi secțiunea info_proiect; unul nou merge în `campuri_noi`)";
        parti.push_back(comenzi::Utf8DinUniString(camp.eticheta) + ": " +
                        CiteazaText(comenzi::Utf8DinUniString(camp.valoare)) + " → " + CiteazaText(text));
        return "";
    });
    citire.Lista("campuri_noi", {.forma = "`campuri_noi` e o listă de {eticheta, valoare}"},
                 [&](comenzi::CitireOperatie& nou) -> std::string {
        const std::string eticheta = comenzi::IaText(nou.Valoare(), "eticheta");
        if (eticheta.empty()) return "fiecare câmp nou are `eticheta`";
        API_RindInfo camp;
        if (GasesteCampulInfoProiect(randuri, eticheta, camp))
            return "câmpul " + CiteazaText(eticheta) + " există deja: scrie-l prin `valori`";
        parti.push_back("câmp nou " + CiteazaText(eticheta) + " = " + CiteazaText(comenzi::IaText(nou.Valoare(), "valoare")));
        return "";
    });
    if (!citire.Refuz().empty()) return citire.Refuz();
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
    API_RanduriInfo randuri;
    if (!CitesteRandurile(API_RanduriInfoToate, randuri)) return kFaraInfoProiect;
    std::vector<std::string> parti;
    if (std::string eroare = DescrieSchimbarile(op, randuri, parti); !eroare.empty()) return eroare;
    schimbare.descriere = "Project Info: ";
    for (std::size_t i = 0; i < parti.size(); ++i) schimbare.descriere += (i ? "; " : "") + parti[i];
    return "";
}

std::string AplicaInfoProiect(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    API_RanduriInfo randuri;
    if (!CitesteRandurile(API_RanduriInfoToate, randuri)) return kFaraInfoProiect;
    int incercari = 0;
    int scrise = 0;
    GSErrCode ultima = NoError;
    std::string calculat;                // the sentence of the last field the host computes and does not take
    std::vector<std::string> neterminate;  // new fields made without their value
    // A value that is no text, or names no field, counts as tried and is passed over.
    comenzi::CitireOperatie citire(op);
    citire.Membrii("valori", "", "", [&](std::string_view nume, comenzi::CitireOperatie& valoare) {
        ++incercari;
        std::string text;
        API_RindInfo camp;
        if (!valoare.EsteText() || !GasesteCampulInfoProiect(randuri, nume, camp)) return;
        valoare.Text(text, "");
        const GSErrCode cod = ScrieCampul(camp.cheie, text);
        if (cod == NoError) {
            ++scrise;
            return;
        }
        ultima = cod;
        // The host refuses, in any state, a field it works out from others: no reservation would help.
        if (cod == api::kRefuzat)
            calculat = "câmpul " + CiteazaText(comenzi::Utf8DinUniString(camp.eticheta)) +
                       " îl calculează Archicad din alte câmpuri: nu se scrie (cod " + std::to_string(cod) + ")";
    });
    citire.Lista("campuri_noi", {}, [&](comenzi::CitireOperatie& intrare) {
        const rapidjson::Value& nou = intrare.Valoare();
        ++incercari;
        const std::string eticheta = comenzi::IaText(nou, "eticheta");
        API_Guid guid;
        if (!GuidNou(guid)) {
            ultima = api::kEroareGenerala;
            return;
        }
        const GS::UniString text = comenzi::UniStringDinUtf8(eticheta);
        if (const GSErrCode cod = api::CreeazaRindInfo(&guid, &text); cod != NoError) {
            ultima = cod;
            return;
        }
        // The field is made, and stays made: a value that does not go in is said, not a failure of the field.
        ++scrise;
        const std::string valoarea = comenzi::IaText(nou, "valoare");
        const API_RindInfo* camp = CampulNou(randuri, eticheta);
        const GSErrCode cod = camp == nullptr ? api::kEroareGenerala : ScrieCampul(camp->cheie, valoarea);
        if (cod != NoError)
            neterminate.push_back("câmpul nou " + CiteazaText(eticheta) + " s-a făcut, dar fără valoarea " +
                                  CiteazaText(valoarea) + " (cod " + std::to_string(cod) + ")");
    });
    if (scrise == 0) {
        if (!calculat.empty() && ultima == api::kRefuzat) return calculat;
        return "Project Info nu s-a putut modifica (cod " + std::to_string(ultima) +
               "); într-un proiect Teamwork, rezervă întâi Project Info";
    }
    std::vector<std::string> atentii;
    if (scrise < incercari)
        atentii.push_back("s-au scris " + std::to_string(scrise) + " din " + std::to_string(incercari) +
                          " câmpuri (cod " + std::to_string(ultima) + ")");
    if (!calculat.empty()) atentii.push_back(calculat);
    atentii.insert(atentii.end(), neterminate.begin(), neterminate.end());
    for (std::size_t i = 0; i < atentii.size(); ++i) schimbare.atentie += (i ? "; " : "") + atentii[i];
    return "";
}

}  // namespace setari
