#include "Api/ApelElemente.hpp"
#include "json/Eroare.hpp"
#include "jurnal/Jurnal.hpp"
#include "json/Parametri.hpp"
#include "json/Raspuns.hpp"
#include "citire/AduInVedere.hpp"
#include "citire/ComenziMarcaje.hpp"
#include "citire/Marcaje.hpp"

namespace citire {

std::string ComandaArata(const std::string& parametri) {
    const auto citite = comenzi::Parametri::OriceText(parametri);
    const comenzi::ListaJson elemente =
        citite.CereLista("elemente", "parametri invalizi: lipseste lista `elemente` (guid-uri)");
    const std::string cheie_culoare = citite.Text("culoare").value_or("verde_fosforescent");
    const std::string text_motiv = citite.Text("motiv").value_or("");

    std::vector<API_Guid> gasite;
    std::vector<std::string> chei;
    std::int32_t negasite = 0;
    short etaj = 0;
    for (std::size_t i = 0; i < elemente.Marime(); ++i) {
        if (gasite.size() >= kMaximMarcaje) break;
        const auto guid = elemente.Text(i);
        if (!guid) continue;
        std::string cheie = CheieMarcaj(*guid);
        API_Elem_Head antet;
        antet.guid = GuidDinText(cheie);
        if (api::AntetElement(&antet) != NoError) {
            ++negasite;
            continue;
        }
        if (gasite.empty()) etaj = antet.floorInd;
        gasite.push_back(antet.guid);
        chei.push_back(std::move(cheie));
    }
    if (gasite.empty()) throw comenzi::Eroare("niciunul dintre elemente nu mai e in model");

    AdaugaMarcaje(chei, cheie_culoare, text_motiv);
    const RezultatVedere vedere = AduInVedere(etaj, gasite);
    legatura::ScrieInJurnal("arata: " + std::to_string(gasite.size()) + " elemente, etajul " + std::to_string(etaj) + ", etaj " +
                  std::to_string(vedere.etaj) + ", zoom " + std::to_string(vedere.zoom));

    return comenzi::Raspuns()
        .Intreg("aratate", static_cast<std::int32_t>(gasite.size()))
        .Intreg("negasite", negasite)
        .Intreg("etaj", etaj)
        .Bool("zoom", vedere.zoom == NoError)
        .Gata();
}

}  // namespace citire
