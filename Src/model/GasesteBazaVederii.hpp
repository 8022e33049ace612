#pragma once
// A host helper of the change engine that the read commands use as well; below the subsystems, so that
// both reach it.
#include "Api/Ferestre.hpp"
#include "Api/Navigator.hpp"

namespace modelare {

// The model database a navigator item shows. A section, an elevation or an interior elevation is looked up
// among the databases of its kind: the first whose reference equals the item's ID and whose name equals its
// name, else the first of that name; false when none matches or the host refuses the list. Any other item
// carries its database: copied, true. Throws nothing, logs nothing.
bool GasesteBazaVederii(const API_NavigatorItem& item, API_DatabaseInfo& baza);

}  // namespace modelare
