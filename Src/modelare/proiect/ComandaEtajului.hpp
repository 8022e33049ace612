#pragma once
// The host's story command for one story. Main thread.
#include "Etaje.hpp"
#include "GS/UniString.hpp"
#include "modelare/ajutoare/EtajeleOperatiei.hpp"

namespace modelare {

// The command `actiune` on story `etaj` with a height, a level and a name (cut to the record's 255 units,
// never between the halves of a surrogate pair); the host's code.
GSErrCode ComandaEtajului(API_StoryCmdID actiune, short etaj, double inaltime, double cota,
                          const GS::UniString& nume = {});

}  // namespace modelare
