/*
 * Makes a tool of the host's toolbox active by its key and, on request, has its settings dialog
 * opened later. The command stores the tool and calls the add-on's own service;
 * DeschideSetarileUneltei takes the stored request and opens the dialog. The two share one pending
 * slot, so a newer request replaces one still waiting.
 */
#include "citire/Unealta.hpp"

#include "setari/sectiuni/SectiuneaFavorite.hpp"
#include "setari/sectiuni/SectiuneaImplicite.hpp"

#include "Api/ApelUnelte.hpp"
#include "serviciu/ServiciulPropriu.hpp"
#include "Resources/Identitate.hpp"
#include "json/Eroare.hpp"
#include "jurnal/Jurnal.hpp"
#include "json/Parametri.hpp"
#include "json/Raspuns.hpp"

namespace citire {

namespace {

// A key that stands in the toolbox and in another table of tools names the same element type in both.
constexpr bool AcelasiTip(const auto& tabel) {
    // Compares each pair of rows at compile time; a key found in just one table is no conflict.
    for (const UnealtaCunoscuta& a : TabelUnelte)
        for (const setari::UnealtaCunoscuta& b : tabel)
            if (a.cheie == b.cheie && a.tip != b.tip) return false;
    return true;
}
static_assert(AcelasiTip(setari::UnelteImplicite) && AcelasiTip(setari::UnelteFavorite));

// The settings dialog waiting for the host's loop: the dialog cannot open inside the command, whose reply
// would wait for the user to close it.
struct UneltaInAsteptareTip {
    bool asteapta = false;
    API_ToolBoxItem unealta;
} UneltaInAsteptare;

}  // namespace

std::string EnumeraUneltele() {
    std::string lista;
    for (const auto& rand : TabelUnelte) {
        if (!lista.empty()) lista += ", ";
        lista += rand.cheie;
    }
    return lista;
}

std::string ComandaUnealta(const std::string& parametri) {
    const auto citite = comenzi::Parametri::OriceText(parametri);
    const std::string cheie = citite.CereText("unealta", "parametri invalizi: lipseste `unealta`");
    const UnealtaCunoscuta* rand = nullptr;
    for (const auto& r : TabelUnelte) {
        if (r.cheie == cheie) rand = &r;
    }
    // The error lists the known keys, so the caller can correct the request.
    if (rand == nullptr) throw comenzi::Eroare("unealta necunoscuta: " + cheie + "; cunosc: " + EnumeraUneltele());
    const bool setari = citite.Bool("setari").value_or(false);

    API_ToolBoxItem unealta;
    unealta.type = rand->tip;
    const GSErrCode c = api::ActiveazaUnealta(&unealta);
    legatura::ScrieInJurnal("unealta: " + cheie + " activa, cod " + std::to_string(c) + (setari ? ", setarile programate" : ""));
    if (c != NoError) {
        throw comenzi::Eroare("Archicad n-a putut face activa unealta " + std::string(rand->eticheta) + " (cod " +
                              std::to_string(c) + "); poate e deschis un dialog sau vederea curenta nu o are");
    }
    const char* stare = "nu";
    if (setari) {
        // Stored before the service is called, so the request is already complete whenever the
        // dialog function runs.
        UneltaInAsteptare.unealta = unealta;
        UneltaInAsteptare.asteapta = true;
        if (legatura::CheamaServiciulPropriu(kServiciulUnealta) == NoError) {
            stare = "deschise acum in Archicad";
        } else {
            // Withdraws the request, so a later call does not open a dialog already reported as
            // failed. The tool itself stays active and the command still succeeds.
            UneltaInAsteptare.asteapta = false;
            stare = "nu s-au putut deschide";
        }
    }

    return comenzi::Raspuns()
        .Text("unealta", cheie)
        .Text("pentru_om", rand->eticheta)
        .Bool("activa", true)
        .Text("setari", stare)
        .Gata();
}

// Does nothing without a pending request, so an extra call is harmless.
void DeschideSetarileUneltei() {
    if (!UneltaInAsteptare.asteapta) return;
    // The flag is cleared and the tool copied before the dialog opens, so a request stored while
    // it is open is neither lost nor mixed with this one.
    UneltaInAsteptare.asteapta = false;
    const API_ToolBoxItem unealta = UneltaInAsteptare.unealta;
    const GSErrCode cod = api::DialogulSetarilorUneltei(&unealta);
    legatura::ScrieInJurnal("unealta: dialogul de setari inchis, cod " + std::to_string(cod));
}

}  // namespace citire
