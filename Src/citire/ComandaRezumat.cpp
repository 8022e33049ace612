/*
 * Gives a summary of the project: stories, zones, element counts per type and, on request, the
 * gross slab area per story. Each section lists its own elements from the host and writes them at
 * once, so they share nothing but the reply. A failed listing or an unreadable element shortens
 * its section and does not stop the others.
 */
#include <map>

#include "Api/ApelElemente.hpp"
#include "json/Parametri.hpp"
#include "citire/Compozite.hpp"
#include "citire/ComenziElemente.hpp"
#include "citire/ElementCitit.hpp"
#include "model/Etaje.hpp"
#include "model/ListeazaElementele.hpp"
#include "citire/ScrieElementul.hpp"
#include "citire/Vocabular.hpp"
#include "citire/Zone.hpp"

namespace citire {

namespace {
constexpr std::size_t kMaximZone = 2000;
}  // namespace

std::string ComandaRezumat(const std::string& text) {
    // Never fails: parameters that are not an object read as none.
    const comenzi::Parametri parametri = comenzi::Parametri::OriceText(text);
    const bool placi = parametri.Bool("placi").value_or(false);
    comenzi::Raspuns raspuns;

    std::vector<Etaj> etaje;
    CitesteEtajele(etaje);
    raspuns.Lista("etaje", [&](comenzi::Raspuns& lista) {
        for (const Etaj& etaj : etaje) lista.Obiect([&](comenzi::Raspuns& o) { ScrieEtajul(o, etaj); });
    });

    std::vector<API_Guid> zone;
    ListeazaElementeleDeTip(API_ZoneID, false, {}, zone);
    raspuns.Lista("zone", [&](comenzi::Raspuns& lista) {
        std::size_t scrise = 0;
        for (const API_Guid& guid : zone) {
            // The limit applies to zones written, so unreadable ones take no place.
            if (scrise >= kMaximZone) break;
            API_Element zona;
            if (!CitesteElementul(guid, zona)) continue;
            lista.Obiect([&](comenzi::Raspuns& o) {
                o.Intreg("etaj", zona.header.floorInd).Text("guid", guid.InText());
                ScrieZona(o, zona);
            });
            ++scrise;
        }
    });
    // Compares the number listed: 2000 zones give false, 2001 give true.
    raspuns.Bool("zone_trunchiat", zone.size() > kMaximZone);

    raspuns.Lista("placi_pe_etaje", [&](comenzi::Raspuns& lista) {
        // Without `placi` the member is still present, as an empty list, and no slab is read.
        if (!placi) return;
        std::vector<API_Guid> plansee;
        ListeazaElementeleDeTip(API_SlabID, false, {}, plansee);
        // The sorted map yields the stories in ascending order. A story's sum starts at 0, so
        // slabs of 40.5 and 12.25 on it give 52.75.
        std::map<short, double> pe_etaje;
        for (const API_Guid& guid : plansee) {
            API_Elem_Head antet;
            antet.guid = guid;
            if (api::AntetElement(&antet) == NoError) pe_etaje[antet.floorInd] += CitesteAriaBrutaAPlacii(guid);
        }
        for (const auto& [etaj, arie] : pe_etaje)
            lista.Obiect([etaj = etaj, arie = arie](comenzi::Raspuns& o) {
                o.Intreg("etaj", etaj).Rotunjit("arie_bruta_m2", arie, 2);
            });
    });

    raspuns.Obiect("numar_pe_tipuri", [&](comenzi::Raspuns& numere) {
        for (const auto& rand : TipuriElemente) {
            std::vector<API_Guid> guiduri;
            // A type that cannot be listed is left out, which keeps it distinct from a type
            // counted as 0.
            if (!ListeazaElementeleDeTip(rand.tip, false, {}, guiduri)) continue;
            std::int32_t numar = 0;
            // Objects attached to another element are not counted on their own.
            for (const API_Guid& guid : guiduri)
                if (!EsteObiectAtasat(guid, rand.tip)) ++numar;
            numere.Intreg(rand.cheie, numar);
        }
    });
    return raspuns.Gata();
}

}  // namespace citire
