// The section "renovare": the project's renovation filters and the active one, another filter made active, and
// the renovation status of a list of elements set inside the change's undo step.
#include <string>
#include <vector>

#include "Api/ApelNavigator.hpp"
#include "json/CitireOperatie.hpp"
#include "model/CitesteListaElemente.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/SchimbaAntetele.hpp"
#include "setari/ActiuniSectiunii.hpp"
#include "json/NumeVazut.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/SectiuneSetari.hpp"
#include "setari/vederi/FiltreleDeRenovare.hpp"
#include "setari/vederi/SetarileVederii.hpp"

namespace setari {

namespace {

constexpr std::size_t kElementeRenovateMaxime = 2000;

struct StatutRenovare {
    std::string_view text;
    short numar;
};
constexpr StatutRenovare kStatuturi[] = {{"existent", 1}, {"nou", 2}, {"demolat", 3}};

std::string FiltreleEnumerate() {
    std::string text;
    for (const std::string& nume : ListeazaFiltreleDeRenovare()) text += (text.empty() ? "" : ", ") + comenzi::ArataCaractereleAscunse(nume);
    return text;
}

// What an operation on the renovation says: the filter to make active, or the status and the elements it goes on:
// the selection's, each once, then every text of `guiduri` as the host parses it, taken as it is.
struct ParametriRenovare {
    std::string filtru;
    const StatutRenovare* statut = nullptr;
    modelare::ElementeNumite numite;  // the elements as named
    std::vector<API_Guid> elemente;   // and with the selection's
};

std::string CitesteParametriiRenovarii(const rapidjson::Value& op, const std::string& actiune, ParametriRenovare& p) {
    comenzi::CitireOperatie citire(op);
    citire.NumeOptional("filtru", p.filtru);
    if (actiune != "statut" || !citire.Refuz().empty()) return citire.Refuz();
    const std::string cerut = citire.TextSauGol("statut");
    for (const StatutRenovare& statut : kStatuturi)
        if (statut.text == cerut) p.statut = &statut;
    if (p.statut == nullptr) return "`statut` e existent, nou sau demolat";
    p.numite = modelare::CitesteElementeleNumite(op, kElementeRenovateMaxime, kElementeRenovateMaxime);
    return "";
}

// The elements the status goes on, the selection's as it is now among them: "" or the list's refusal.
std::string GasesteElementeleRenovate(ParametriRenovare& p) {
    if (std::string eroare = modelare::GuiduriNumite(p.numite, p.elemente); !eroare.empty()) return eroare;
    if (p.elemente.empty()) return "dai `guiduri` sau `selectia`: true (și omul are ceva selectat)";
    return "";
}

// Each element read and written again with the status, inside the change's undo step: "" when at least one took
// it (the others said in `atentie`), else the refusal with the host's last code.
std::string SchimbaStatutul(const std::vector<API_Guid>& elemente, short statut, std::string& atentie) {
    const auto [schimbate, ultimul_cod] = modelare::SchimbaAntetele(elemente, std::nullopt, statut);
    if (schimbate == 0) return "niciun element nu s-a schimbat (cod " + std::to_string(ultimul_cod) + ")";
    if (schimbate < elemente.size())
        atentie = std::to_string(schimbate) + " din " + std::to_string(elemente.size()) +
                  " elemente schimbate (celelalte: cod " + std::to_string(ultimul_cod) + ")";
    return "";
}

std::string PropuneFiltrul(ParametriRenovare& p, SchimbareSetare& schimbare) {
    API_Guid guid;
    if (!GasesteFiltrulDeRenovare(p.filtru, guid))
        return "nu există filtrul de renovare " + CiteazaText(p.filtru) + "; merg: " + FiltreleEnumerate();
    schimbare.descriere = "Filtrul de renovare activ → " + CiteazaText(p.filtru);
    return "";
}

std::string AplicaFiltrul(ParametriRenovare& p, SchimbareSetare&) {
    API_Guid guid;
    if (!GasesteFiltrulDeRenovare(p.filtru, guid)) return "filtrul nu mai există";
    return modelare::RefuzulApelului(api::ActiveazaFiltrulDeRenovare(&guid));
}

std::string PropuneStatutul(ParametriRenovare& p, SchimbareSetare& schimbare) {
    if (std::string eroare = GasesteElementeleRenovate(p); !eroare.empty()) return eroare;
    schimbare.descriere = "Statutul de renovare → " + std::string(p.statut->text) + " pe " +
                          std::to_string(p.elemente.size()) + " elemente";
    return "";
}

std::string AplicaStatutul(ParametriRenovare& p, SchimbareSetare& schimbare) {
    if (std::string eroare = GasesteElementeleRenovate(p); !eroare.empty()) return eroare;
    return SchimbaStatutul(p.elemente, p.statut->numar, schimbare.atentie);
}

constexpr ActiuneSectiune<ParametriRenovare> kActiuniRenovare[] = {
    {"activeaza_filtrul", PropuneFiltrul, AplicaFiltrul},
    {"statut", PropuneStatutul, AplicaStatutul},
};
constexpr std::string_view kAlteActiuniRenovare = "la renovare, `actiune` e activeaza_filtrul sau statut";

}  // namespace

void CitesteRenovare(comenzi::Raspuns& obiect) {
    API_Guid activ;
    const bool are_activ = api::FiltrulDeRenovareActiv(&activ) == NoError;
    obiect.Text("filtrul_activ", are_activ ? NumeleFiltruluiDeRenovare(activ) : "");
    obiect.Texte("filtre", ListeazaFiltreleDeRenovare());
}

std::string PropuneRenovare(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    ParametriRenovare p;
    if (std::string eroare = CitesteParametriiRenovarii(op, schimbare.actiune, p); !eroare.empty()) return eroare;
    return PropuneActiunea(kActiuniRenovare, p, schimbare, kAlteActiuniRenovare);
}

std::string AplicaRenovare(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    ParametriRenovare p;
    if (std::string eroare = CitesteParametriiRenovarii(op, schimbare.actiune, p); !eroare.empty()) return eroare;
    return AplicaActiunea(kActiuniRenovare, p, schimbare, kAlteActiuniRenovare);
}

}  // namespace setari
