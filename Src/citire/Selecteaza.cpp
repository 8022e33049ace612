/*
 * Turns a list of GUID texts into a selection in the host and reports how many were selected and
 * how many were not found. The elements are all looked up before the selection is touched, so a
 * request that finds none fails and leaves it as it was.
 */
#include "citire/Selecteaza.hpp"

#include <cstdio>

#include "Api/ApelElemente.hpp"
#include "Api/ApelSelectie.hpp"
#include "citire/AduInVedere.hpp"
#include "citire/Marcaje.hpp"
#include "json/Eroare.hpp"
#include "jurnal/Jurnal.hpp"
#include "json/Parametri.hpp"
#include "json/Raspuns.hpp"

namespace citire {

std::string ComandaSelecteaza(const std::string& parametri) {
    const auto citite = comenzi::Parametri::OriceText(parametri);
    const comenzi::ListaJson elemente =
        citite.CereLista("elemente", "parametri invalizi: lipseste lista `elemente` (guid-uri)");
    const bool adauga = citite.Bool("adauga").value_or(false);
    const bool zoom = citite.Bool("zoom").value_or(true);

    std::vector<API_Neig> de_selectat;
    std::vector<API_Guid> gasite;
    std::int32_t negasite = 0;
    short etaj = 0;
    for (std::size_t i = 0; i < elemente.Marime(); ++i) {
        // The limit counts elements found, not entries read; what follows is neither selected nor
        // counted as missing.
        if (gasite.size() >= kMaximMarcaje) break;
        const auto guid = elemente.Text(i);
        // Entries that are not text are skipped without counting as missing.
        if (!guid) continue;
        API_Elem_Head antet;
        antet.guid = GuidDinText(guid->c_str());  // the text up to a NUL, as the host's C strings read it
        API_Neig neig;
        if (api::AntetElement(&antet) != NoError || api::NeigDinAntet(&neig, &antet) != NoError) {
            ++negasite;
            continue;
        }
        // The first element found sets the story to show and report, even if others lie elsewhere.
        if (gasite.empty()) etaj = antet.floorInd;
        de_selectat.push_back(neig);
        gasite.push_back(antet.guid);
    }
    if (gasite.empty()) throw comenzi::Eroare("niciunul dintre elemente nu mai e in model");

    if (!adauga) api::DeselecteazaTot();
    const GSErrCode s = api::Selecteaza(de_selectat.data(), static_cast<std::int32_t>(de_selectat.size()), true);
    std::string rand = "selecteaza: " + std::to_string(gasite.size()) + " elemente, selectie " + std::to_string(s);
    GSErrCode z = NoError;
    if (zoom) {
        z = AduInVedere(etaj, gasite).zoom;
        rand += ", zoom " + std::to_string(z);
    }
    // Logged before the selection's code is checked, so a failure leaves its line too.
    legatura::ScrieInJurnal(rand);
    if (s != NoError) throw comenzi::Eroare("Archicad n-a putut selecta elementele (cod " + std::to_string(s) + ")");

    return comenzi::Raspuns()
        .Intreg("selectate", static_cast<std::int32_t>(gasite.size()))
        .Intreg("negasite", negasite)
        .Intreg("etaj", etaj)
        .Bool("zoom", zoom && z == NoError)
        .Gata();
}

}  // namespace citire
