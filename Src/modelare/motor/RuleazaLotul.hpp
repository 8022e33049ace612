#pragma once
// The consented batch of the change command, run: every operation that can, inside one undo step of the host,
// then those that open undo steps of their own, one by one after it. Main thread.
#include <cstdint>
#include <string>
#include <vector>

#include "modelare/motor/Operatie.hpp"

namespace modelare {

// What the run did: one line per failure, in the order they came ("operatia " + its number + ": " + why), and
// which operations were made.
struct LotRulat {
    std::vector<std::string> erori;
    std::vector<bool> facute;
    std::int32_t numar_facute = 0;
    bool schimbat = false;  // something in the model changed: an operation done that had something to do
};

// Runs the operations, whose clicks were asked for already. A failure fails its operation alone; when the host
// refuses the batch's undo step nothing runs, not even the operations that would come after it.
LotRulat RuleazaLotul(std::vector<Operatie>& operatii);

}  // namespace modelare
