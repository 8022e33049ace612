#include "surse/pdf/ParametriLotPdf.hpp"

#include "json/Eroare.hpp"
#include "surse/pdf/RefacerePdf.hpp"

namespace surse {

namespace {

constexpr std::size_t kMaximOperatiiLot = 20000;
constexpr std::string_view kLotPdfGresit = "lotul are nevoie de `cod`, `propunere`, `lot` și `operatii`";

// The hatch's points added to the batch's; a hatch that would take them past kMaximPuncteHasuriLot is refused and
// adds none, so the batch's later hatches may still fit.
void AdunaPuncteleHasurii(OperatiePdf& hasura, std::size_t& puncte_hasuri) {
    std::size_t puncte = 0;
    for (const std::vector<API_Coord>& inel : hasura.inele) puncte += inel.size();
    if (puncte_hasuri + puncte > kMaximPuncteHasuriLot)
        hasura.refuz = kInelPdfGresit;
    else
        puncte_hasuri += puncte;
}

}  // namespace

ParametriLotPdf CitesteLotulPdf(const rapidjson::Value& document) {
    ParametriLotPdf lot;
    comenzi::CitireOperatie citire(document);
    citire.NumeCerut("cod", lot.cod, kLotPdfGresit);
    if (!lot.cod.empty() && !EsteCodDeRefacere(lot.cod)) citire.Refuza(kCodRefacereGresit);
    citire.NumeCerut("propunere", lot.propunere, kLotPdfGresit);
    bool are_lot = false;
    citire.IntregOptional("lot", lot.lot, &are_lot);
    if (!are_lot) citire.Refuza(kLotPdfGresit);
    const std::string_view k = kLotPdfGresit;
    std::size_t puncte_hasuri = 0;
    citire.Lista("operatii", {.maxim = kMaximOperatiiLot, .lipsa = k, .forma = k, .prea_multe = k},
                 [&](comenzi::CitireOperatie& element) -> std::string {
                     const std::size_t i = lot.operatii.size();
                     OperatiePdf& operatie = lot.operatii.emplace_back();
                     const std::string ascuns = CitesteOperatiaPdf(element, operatie);
                     if (ascuns.empty() && operatie.tip == "h" && operatie.refuz.empty())
                         AdunaPuncteleHasurii(operatie, puncte_hasuri);
                     return ascuns.empty() ? "" : "operația " + std::to_string(i) + ": " + ascuns;
                 });
    std::int32_t loturi = 0;
    bool are_loturi = false;
    citire.IntregOptional("loturi", loturi, &are_loturi);
    if (are_loturi) lot.loturi = loturi;
    CitesteCategoriilePdf(citire, lot.categorii, lot.categorii_refuz);
    citire.Obiect("ascunde_etaj", {}, {}, [&](comenzi::CitireOperatie& ascunde) {
        // The hiding's layer is made under this name: refused before anything moves when it would not show as itself
        // or would look like another layer ("Mobilier " beside "Mobilier").
        std::string strat;
        bool dat = false;
        ascunde.NumeDat("strat", strat, {}, &dat);
        if (dat) lot.strat_ascuns = strat;
    });
    if (!citire.Refuz().empty()) throw comenzi::Eroare(citire.Refuz());
    // The hiding layers' names are the stories': a category drawn there would be parked with a story, and left
    // there by the deletion by layer, which never empties such a layer.
    for (const CategorieCerutaPdf& categorie : lot.categorii) {
        if (EsteStratulAscunsAlCodului(categorie.strat, lot.cod))
            throw comenzi::Eroare("o categorie nu poate lua stratul „" + categorie.strat + "”: e al etajului ascuns");
        if (modelare::EsteNumeDeStratAscuns(categorie.strat))
            throw comenzi::Eroare("o categorie nu poate lua stratul „" + categorie.strat +
                                  "”: un nume care se termină în „ - ascuns” e al unui etaj ascuns");
    }
    return lot;
}

}  // namespace surse
