#pragma once
#include "Api/Tipuri.hpp"

namespace legatura {

// Asks the host to call one of the add-on's own services from its event loop, after the handler that runs
// now has returned: the add-on's identifier pair, version 1, no parameters, silently. Any thread; the
// host's code, 0 when it accepted.
GSErrCode CheamaServiciulPropriu(GSType cod);

}  // namespace legatura
