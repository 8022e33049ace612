/*
 * Reads the elements of one table row and passes them, measured, to the caller's callback. A row
 * goes from its candidate guids through the story filter into a batch, and each full batch is
 * measured and emptied before more are read. The written count and the truncation flag live on
 * between rows, so one limit covers the whole reply.
 */
#include "citire/CitirePeRanduri.hpp"

#include <algorithm>

#include "Api/ApelCantitati.hpp"
#include "Api/ApelMemorie.hpp"
#include "citire/ElementCitit.hpp"
#include "model/ListeazaElementele.hpp"
#include "citire/Maximul.hpp"
#include "citire/Selectia.hpp"

namespace citire {

namespace {
constexpr std::size_t kLot = 200;
constexpr double kDeschidereMinima = 0.00001;
}  // namespace

CitirePeRanduri::CitirePeRanduri(const comenzi::Parametri& parametri, std::int64_t max_implicit,
                                 std::int64_t max_maxim)
    : etaj(CitesteNumarDeEtaj(parametri.Membru("etaj"))),
      max(CitesteMaximul(parametri, max_implicit, max_maxim)),
      doar_selectia(parametri.Bool("doar_selectia").value_or(false)) {
    if (doar_selectia) selectia = CitesteSelectia();
}

bool CitirePeRanduri::PeEtaj(short etaj_element) const {
    return etaj.Potriveste(etaj_element);
}

bool CitirePeRanduri::Candidatii(API_ElemTypeID tip, std::vector<API_Guid>& candidati) const {
    return ListeazaElementeleDeTip(tip, doar_selectia, selectia, candidati);
}

namespace {

// The host's quantities of one batch, every quantity asked for.
void MasoaraLotul(const std::vector<API_Element>& lot, bool cu_straturi, const CitirePeRanduri::ScrieMasurat& scrie) {
    if (lot.empty()) return;
    API_QuantityPar parametri;
    parametri.minOpeningSize = kDeschidereMinima;
    API_QuantitiesMask masca;
    // Sets every bit of the mask, so the callback may read whichever quantity it needs.
    std::fill(std::begin(masca.bytes), std::end(masca.bytes), std::uint8_t{0xFF});
    const std::size_t numar = lot.size();
    std::vector<API_Guid> guiduri(numar);
    for (std::size_t i = 0; i < numar; ++i) guiduri[i] = lot[i].header.guid;
    std::vector<API_ElementQuantity> cantitati(numar);
    std::vector<API_CompositeQuantities> straturi(cu_straturi ? numar : 0);
    const GSErrCode cod = api::CantitatileListei(guiduri.data(), static_cast<std::int32_t>(numar), &parametri, &masca,
                                                 cantitati.data(), cu_straturi ? straturi.data() : nullptr);
    // The layers' blocks are released whatever the host answered.
    struct Eliberare {
        // Declared after `straturi`, so it is destroyed first, while the list still exists; this
        // also covers a callback that throws.
        std::vector<API_CompositeQuantities>& liste;
        ~Eliberare() {
            for (auto& lista : liste)
                if (lista.items != nullptr) api::ElibereazaManer(lista.items);
        }
    } eliberare{straturi};
    if (cod != NoError) return;
    for (std::size_t i = 0; i < numar; ++i) {
        std::int32_t numar_straturi = 0;
        const API_CompositeQuantity* lista = nullptr;
        if (cu_straturi) {
            numar_straturi = static_cast<std::int32_t>(
                api::NumarCitibil(straturi[i].count, straturi[i].items, sizeof(API_CompositeQuantity)));
            lista = Inregistrari<API_CompositeQuantity>(straturi[i].items);
        }
        // The three arrays run parallel: index i is the same element in all of them.
        scrie(lot[i], cantitati[i], numar_straturi, lista);
    }
}

}  // namespace

void CitirePeRanduri::CitesteRandul(const std::vector<API_Guid>& candidati, bool cu_straturi,
                                    const ScrieMasurat& scrie) {
    // The callback raises `scrise` while the row is still being read, so the limit is checked
    // against this copy. With the live count, a first batch of 200 would be counted twice, once as
    // written and once as collected.
    const std::int64_t scrise_inainte = scrise;
    std::int64_t colectate = 0;
    std::vector<API_Element> lot;
    lot.reserve(kLot);
    for (const API_Guid& guid : candidati) {
        // With `max` 500 and 450 written before, the row collects at most 50. The check needs one
        // more candidate to run, so a row that reaches the limit on its last candidate does not
        // set `trunchiat`.
        if (scrise_inainte + colectate >= max) {
            trunchiat = true;
            break;
        }
        API_Element element;
        if (!CitesteElementul(guid, element) || !PeEtaj(element.header.floorInd)) continue;
        lot.push_back(element);
        ++colectate;
        if (lot.size() == kLot) {
            MasoaraLotul(lot, cu_straturi, scrie);
            lot.clear();
        }
    }
    // Measures the last, partly filled batch; it may be empty, which is passed over.
    MasoaraLotul(lot, cu_straturi, scrie);
}

}  // namespace citire
