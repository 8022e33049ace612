#pragma once
// The worst PDF redraw batch the hatch budget admits: 20,000 operations, the most a batch holds, whose hatches
// spend the batch's whole hatch point budget on rings that cross themselves, the rest cheap lines. Shared by the
// redraw's timing and the peak memory's run.
#include <cstddef>
#include <string>

#include "surse/pdf/OperatiePdf.hpp"

namespace bench {

// The operations of a batch, the most it may hold.
inline constexpr int kOperatiiLot = 20000;

enum class FelHasuri {
    // Zig-zags of 34 points across a straight side, each crossing it 31 times: the host splits each into 32
    // pieces, the most an operation may make.
    Zigzaguri,
    // Rings of the most points a hatch may hold: a serpentine of rows the width of the ring (every side's span of
    // x overlaps every other's, the crossings' sweep at its slowest), its return dipping 15 times into it: 30
    // crossings.
    Serpentine,
};

struct LotHasuri {
    std::string operatii;  // the JSON list
    int hasuri = 0;        // the hatches among them
    std::size_t puncte = 0;
    std::size_t incrucisari = 0;  // of one hatch
};

// The k-th batch of `fel`, drawn beside the others, its hatches spending `puncte` hatch points at most (the whole
// budget unless told); `peste` makes every ring cross itself 32 times, one crossing too many, so that each is
// refused before the host is asked to split it.
LotHasuri LotulHasurilor(FelHasuri fel, bool peste, int lot, std::size_t puncte = surse::kMaximPuncteHasuriLot);

}  // namespace bench
