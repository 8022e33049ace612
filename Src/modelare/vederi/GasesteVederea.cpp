/*
 * Turns a request for a view into the one navigator item it names. The request is read first, as
 * an id or as an object with kind and name or story; the search then gathers candidates from the
 * project map, the view map or both, and accepts exactly one match.
 */
#include "modelare/vederi/GasesteVederea.hpp"

#include <vector>

#include "citire/HartileNavigatorului.hpp"
#include "json/CitireOperatie.hpp"
#include "json/Utf8DinUniString.hpp"
#include "model/PotrivesteMasca.hpp"
#include "setari/CiteazaText.hpp"

namespace modelare {

namespace {

// The tests run from most to least specific: an id decides alone, whatever else is set. Kind
// "vedere" is matched by name only; other kinds must agree before the story or name is looked at.
bool SePotriveste(const CerereVedere& cerere, const API_NavigatorItem& item) {
    if (!cerere.id.empty()) return item.guid.InText() == cerere.id;
    const GS::UniString masca = comenzi::UniStringDinUtf8(cerere.nume);
    if (cerere.tip == "vedere") return setari::PotrivesteMasca(masca, GS::UniString(item.uName));
    if (cerere.tip != citire::NumesteFelulVederii(item.itemType)) return false;
    // A request without a story number matches no story.
    if (cerere.tip == "etaj") return cerere.etaj && *cerere.etaj == item.floorNum;
    // The mask may fit the bare name or the name with its id in front.
    return setari::PotrivesteMasca(masca, GS::UniString(item.uName)) ||
           setari::PotrivesteMasca(masca, comenzi::UniStringDinUtf8(ScrieNumeleVederii(item)));
}

}  // namespace

std::string CitesteCerereaVederii(const rapidjson::Value& operatie, CerereVedere& cerere) {
    cerere = CerereVedere{};
    comenzi::CitireOperatie citire(operatie);
    if (!citire.Are("vedere"))
        return R"(dai `vedere`: id-ul din planse_detalii sau {"tip": "etaj", "etaj": 0} / {"tip": "sectiune", "nume": "..."})";
    citire.Membru("vedere", {}, [&](comenzi::CitireOperatie& vedere) -> std::string {
        if (vedere.EsteText()) {
            vedere.Nume(cerere.id, "vedere", {});
            return "";
        }
        if (!vedere.EsteObiect()) return "`vedere` e un id sau un obiect {tip, etaj | nume}";
        // A story that is no 32-bit integer matches none.
        std::int32_t etaj = 0;
        bool are_etaj = false;
        vedere.NumeOptional("tip", cerere.tip).NumeOptional("nume", cerere.nume).IntregDat("etaj", etaj, {}, &are_etaj);
        // Set only when a number was read, so story 0 stays distinct from no story given.
        if (are_etaj) cerere.etaj = etaj;
        return "";
    }, comenzi::Calea::Proprie);
    return citire.Refuz();
}

std::string GasesteVederea(const CerereVedere& cerere, API_NavigatorItem& item) {
    std::vector<API_NavigatorItem> candidati;
    if (cerere.tip != "vedere") candidati = citire::ListeazaHartaProiectului();
    // An id may belong to either map, so both are searched.
    if (cerere.tip == "vedere" || !cerere.id.empty()) {
        const std::vector<API_NavigatorItem> vederi = citire::ListeazaHartaVederilor();
        candidati.insert(candidati.end(), vederi.begin(), vederi.end());
    }
    int potrivite = 0;
    for (const API_NavigatorItem& candidat : candidati) {
        if (!SePotriveste(cerere, candidat)) continue;
        // The first match is kept while counting goes on, which exposes an ambiguous request;
        // `item` is meaningful only on success.
        if (potrivite++ == 0) item = candidat;
    }
    if (potrivite == 0)
        return cerere.tip == "vedere" && cerere.id.empty()
                   ? "vederea " + setari::CiteazaText(cerere.nume) + " nu e în View Map (o face `vedere_noua`)"
                   : "vederea cerută nu e în Project Map (vezi `vederi` din kervo_dosar_pac / planse_detalii)";
    if (potrivite > 1) return "mai multe vederi se potrivesc; dă id-ul uneia";
    return {};
}

std::string ScrieNumeleVederii(const API_NavigatorItem& item) {
    const std::string nume = comenzi::Utf8DinUniString(GS::UniString(item.uName));
    // Without an id the name stands alone, with no leading space.
    return item.uiId[0] == '\0' ? nume : std::string(item.uiId) + " " + nume;
}

}  // namespace modelare
