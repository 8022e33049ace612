#pragma once
// The run of the new elements made from their tool's settings besides walls: the record and memo of the tool's
// default, with only the operation's geometry and sizes set. Main thread, inside the batch's undo step.
#include <cstdint>

#include "Tipuri.hpp"
#include "modelare/Operatie.hpp"

namespace modelare {

// A column (2), beam (3), slab (8), roof (9) or stair (47). 0 and the new GUID in `o.guid`, else the host's
// code; a slab made with a basic structure instead of the tool's composite leaves its warning in `o.atentie`.
GSErrCode CreeazaElementNou(std::int32_t tip, Operatie& o);

// A barrel vault over the operation's axis, from the Shell tool's settings.
GSErrCode CreeazaInvelitoarea(Operatie& o);

}  // namespace modelare
