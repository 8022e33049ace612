#pragma once
// A layer and a renovation status put on a list of elements: each element read and written back with only those
// fields of its header marked, so nothing else of it changes. Main thread, inside an undo step, with the elements'
// database current.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "Api/Elemente.hpp"

namespace modelare {

// What the host made of the list: how many took the change, and its last refusal's code (NoError when none).
struct AntetePuse {
    std::size_t schimbate = 0;
    GSErrCode ultimul_cod = NoError;
};

// `strat` (when given, a layer's index) and `statut` (when given, a renovation status) on each of `elemente`, in
// order; an element the host will not read or write is counted out and the walk goes on.
AntetePuse SchimbaAntetele(const std::vector<API_Guid>& elemente, std::optional<std::int32_t> strat,
                           std::optional<short> statut);

}  // namespace modelare
