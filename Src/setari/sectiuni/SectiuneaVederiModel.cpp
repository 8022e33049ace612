// The section "vederi_model": the model view option combinations and the active one, another combination made
// active, and the one option of the current model view options it changes, zone stamps hidden.
#include <string>

#include "Api/ApelMemorie.hpp"
#include "Api/ApelNavigator.hpp"
#include "json/CitireOperatie.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "setari/ActiuniSectiunii.hpp"
#include "json/NumeVazut.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/SectiuneSetari.hpp"
#include "setari/vederi/CombinatiileDeVedere.hpp"

namespace setari {

namespace {

// The options in force with the host's block of the rest, released once whatever happens after.
struct OptiuniInVigoare {
    API_ModelViewOptions optiuni;
    short index = 0;
    GSErrCode cod = NoError;
    // A constructor can't return the host's code, so it stays in `cod`; whoever makes the object
    // must check it before using `optiuni` or `index`.
    OptiuniInVigoare() { cod = api::OptiunileDeVedere(&optiuni, &index); }
    ~OptiuniInVigoare() {
        // The host may leave no block, for instance after a refused read, so only a handle that is
        // there is released.
        if (optiuni.optiuni != nullptr) api::ElibereazaManer(optiuni.optiuni);
    }
    // A copy would hold the same handle, and the two destructors would release it twice.
    OptiuniInVigoare(const OptiuniInVigoare&) = delete;
    OptiuniInVigoare& operator=(const OptiuniInVigoare&) = delete;
};

// What an operation on the model view options says: the combination, the stamps.
struct ParametriVederiModel {
    std::string nume;
    // `are_ascunse` tells a request without the member from one that says false.
    bool are_ascunse = false, ascunse = false;
};

std::string CitesteParametriiVederilor(const rapidjson::Value& op, ParametriVederiModel& p) {
    comenzi::CitireOperatie citire(op);
    citire.Bool("stampilele_zonelor_ascunse", p.ascunse, &p.are_ascunse).NumeOptional("nume", p.nume);
    return citire.Refuz();
}

// What an operation's steps work on: its parameters and, at apply, the options in effect.
struct CerereVederi {
    ParametriVederiModel p;
    // Null during propose. AplicaVederiModel points it at its own local before the apply steps
    // run, and they use it unchecked.
    OptiuniInVigoare* curente = nullptr;
};

// Only looks the combination up and changes nothing; an unknown name is refused with the list of
// names that would work.
std::string PropuneActivarea(CerereVederi& c, SchimbareSetare& schimbare) {
    const std::string& nume = c.p.nume;
    CombinatieDeVedere combinatie;
    if (!GasesteCombinatiaDeVedere(nume, combinatie)) {
        std::string merg;
        for (const std::string& n : ListeazaOptiunileDeVedere()) merg += (merg.empty() ? "" : ", ") + comenzi::ArataCaractereleAscunse(n);
        return "nu există combinația " + CiteazaText(nume) + "; merg: " + merg;
    }
    schimbare.descriere = "Opțiunile de vedere a modelului → " + CiteazaNumele(combinatie.nume);
    return "";
}

std::string PropuneStampilele(CerereVederi& c, SchimbareSetare& schimbare) {
    // An explicit false is a valid request (stamps visible), so the test is on the member's
    // presence, not on its value.
    if (!c.p.are_ascunse)
        return "la modificare dai `stampilele_zonelor_ascunse`: true / false (restul se schimbă în Archicad sau "
               "activând altă combinație)";
    schimbare.descriere =
        std::string("În vederea curentă, ștampilele zonelor: ") + (c.p.ascunse ? "ascunse" : "vizibile");
    return "";
}

// Searched again by name, because the combination may have been deleted or moved to another index
// since the proposal.
std::string AplicaActivarea(CerereVederi& c, SchimbareSetare&) {
    CombinatieDeVedere combinatie;
    if (!GasesteCombinatiaDeVedere(c.p.nume, combinatie)) return "combinația nu mai există";
    const GSErrCode cod = api::SchimbaOptiunileDeVedere(&c.curente->optiuni, &combinatie.index);
    return modelare::RefuzulApelului(cod);
}

std::string AplicaStampilele(CerereVederi& c, SchimbareSetare&) {
    // The options are sent back whole, as just read from the host, so the fields not touched here
    // keep their values. The null index in the call names no combination, unlike in
    // AplicaActivarea.
    c.curente->optiuni.hideZoneStamps = c.p.are_ascunse && c.p.ascunse;
    const GSErrCode cod = api::SchimbaOptiunileDeVedere(&c.curente->optiuni, nullptr);
    return modelare::RefuzulApelului(cod);
}

// Propose and apply pick their step from this same table, so a new action needs one row with both
// functions.
constexpr ActiuneSectiune<CerereVederi> kActiuniVederi[] = {
    {"activeaza", PropuneActivarea, AplicaActivarea},
    {"modifica", PropuneStampilele, AplicaStampilele},
};
constexpr std::string_view kAlteActiuniVederi =
    "la vederi_model, `actiune` e activeaza sau modifica (combinațiile noi se fac în Archicad: Document > "
    "Model View > Model View Options)";

}  // namespace

// The combinations are listed even when the options in force can't be read: each then shows
// `activa` false, and the stamps member is left out rather than guessed.
void CitesteVederiModel(comenzi::Raspuns& obiect) {
    const OptiuniInVigoare curente;
    const bool citite = curente.cod == NoError;
    obiect.Lista("combinatii", [&](comenzi::Raspuns& lista) {
        for (const CombinatieDeVedere& combinatie : CitesteCombinatiileDeVedere())
            lista.Obiect([&](comenzi::Raspuns& c) {
                c.Text("nume", combinatie.nume).Bool("activa", citite && combinatie.index == curente.index);
            });
    });
    if (citite) obiect.Bool("stampilele_zonelor_ascunse", curente.optiuni.hideZoneStamps);
}

std::string PropuneVederiModel(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    CerereVederi c;
    if (std::string eroare = CitesteParametriiVederilor(op, c.p); !eroare.empty()) return eroare;
    return PropuneActiunea(kActiuniVederi, c, schimbare, kAlteActiuniVederi);
}

std::string AplicaVederiModel(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    CerereVederi c;
    if (std::string eroare = CitesteParametriiVederilor(op, c.p); !eroare.empty()) return eroare;
    OptiuniInVigoare curente;
    // Both apply steps send `optiuni` back to the host, so they must not run on options it never
    // filled in.
    if (curente.cod != NoError)
        return "Archicad n-a dat vederea curentă (cod " + std::to_string(curente.cod) + "); deschide un plan";
    c.curente = &curente;
    return AplicaActiunea(kActiuniVederi, c, schimbare, kAlteActiuniVederi);
}

}  // namespace setari
