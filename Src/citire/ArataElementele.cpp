/*
 * Looks up each guid in the model, then marks the found ones, brings them into view and builds the
 * reply. Marking comes before the view changes, and nothing is marked or moved when no guid is
 * found.
 */
#include "citire/ArataElementele.hpp"

#include "Api/ApelElemente.hpp"
#include "citire/AduInVedere.hpp"
#include "citire/Marcaje.hpp"
#include "json/Eroare.hpp"
#include "json/Raspuns.hpp"
#include "jurnal/Jurnal.hpp"

namespace citire {

std::string ArataElementele(const std::vector<API_Guid>& guiduri, std::string_view culoare, std::string motiv) {
    std::vector<API_Guid> gasite;
    std::vector<std::string> chei;
    std::int32_t negasite = 0;
    short etaj = 0;
    for (const API_Guid& guid : guiduri) {
        // The limit counts found elements, so guids after it is reached are not looked up and do
        // not raise `negasite`.
        if (gasite.size() >= kMaximMarcaje) break;
        API_Elem_Head antet;
        antet.guid = guid;
        if (api::AntetElement(&antet) != NoError) {
            ++negasite;
            continue;
        }
        // The first found element alone decides the story; those on other stories are still marked
        // and passed to the zoom.
        if (gasite.empty()) etaj = antet.floorInd;
        gasite.push_back(antet.guid);
        chei.push_back(CheieMarcaj(antet.guid.InText()));
    }
    if (gasite.empty()) throw comenzi::Eroare("niciunul dintre elemente nu mai e in model");

    AdaugaMarcaje(chei, culoare, motiv);
    const RezultatVedere vedere = AduInVedere(etaj, gasite);
    legatura::ScrieInJurnal("arata: " + std::to_string(gasite.size()) + " elemente, etajul " + std::to_string(etaj) +
                            ", etaj " + std::to_string(vedere.etaj) + ", zoom " + std::to_string(vedere.zoom));

    return comenzi::Raspuns()
        .Intreg("aratate", static_cast<std::int32_t>(gasite.size()))
        .Intreg("negasite", negasite)
        .Intreg("etaj", etaj)
        .Bool("zoom", vedere.zoom == NoError)
        .Gata();
}

}  // namespace citire
