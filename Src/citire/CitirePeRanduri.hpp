#pragma once
// What "materiale" and "suprafete" share: the parameters they read alike, the candidates of one row of their
// tables (the selection's elements of that kind, or the host's list), the collecting of a row's elements under
// the limit, and the host's quantities asked for in batches of at most 200 elements. Main thread.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Api/Cantitati.hpp"
#include "Api/Element.hpp"
#include "json/NumarDeEtaj.hpp"
#include "json/Parametri.hpp"

namespace citire {

struct CitirePeRanduri {
    NumarDeEtaj etaj;
    std::int64_t max = 0;
    bool doar_selectia = false;
    std::vector<API_Guid> selectia;  // read once, when doar_selectia is on
    std::int64_t scrise = 0;
    bool trunchiat = false;

    // "etaj", "max" (its default and range) and "doar_selectia", then the selection when it is asked for.
    CitirePeRanduri(const comenzi::Parametri& parametri, std::int64_t max_implicit, std::int64_t max_maxim);

    bool PeEtaj(short etaj_element) const;
    // The row's candidates; false when the host refuses its list (the row is skipped).
    bool Candidatii(API_ElemTypeID tip, std::vector<API_Guid>& candidati) const;
    // `scrie` gets each measured element with its quantities and, when `cu_straturi`, its layers (count and
    // records); it counts what it writes in `scrise`.
    using ScrieMasurat = std::function<void(const API_Element&, const API_ElementQuantity&,
                                            std::int32_t numar_straturi, const API_CompositeQuantity* straturi)>;
    // The row's elements, read whole, those on the story asked for, while the written count before the row
    // plus the elements collected in it stays under the limit; measured in batches of at most 200 as they
    // are collected, so that no more than one batch of records is held. A batch the host refuses is left out
    // (its elements still count in the row's limit).
    void CitesteRandul(const std::vector<API_Guid>& candidati, bool cu_straturi, const ScrieMasurat& scrie);
};

}  // namespace citire
