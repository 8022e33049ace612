#pragma once
// The run of the new elements made from their tool's settings besides walls: the record and memo of the tool's
// default, with only the operation's geometry and sizes set. Main thread, inside the batch's undo step.
#include <cstdint>
#include <string>

#include "Api/Tipuri.hpp"
#include "modelare/motor/Operatie.hpp"

namespace modelare {

// A column (2), beam (3), slab (8), roof (9) or stair (47). 0 and the new GUID in `o.guid`, else the host's
// code; a slab made with a basic structure instead of the tool's composite leaves its warning in `o.atentie`.
GSErrCode CreeazaElementNou(std::int32_t tip, Operatie& o);

// A barrel vault over the operation's axis, from the Shell tool's settings.
GSErrCode CreeazaInvelitoarea(Operatie& o);

// The runs of the types made so, doors and windows included: "" when made, else the host's refusal in words.
std::string ExecutaStalp(Operatie& operatie);
std::string ExecutaGrinda(Operatie& operatie);
std::string ExecutaPlaca(Operatie& operatie);
std::string ExecutaAcoperis(Operatie& operatie);
std::string ExecutaScara(Operatie& operatie);
std::string ExecutaUsa(Operatie& operatie);
std::string ExecutaFereastra(Operatie& operatie);
std::string ExecutaInvelitoare(Operatie& operatie);

}  // namespace modelare
