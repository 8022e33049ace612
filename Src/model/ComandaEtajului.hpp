#pragma once
// The host's story command for one story: the change command's story operations and the stories section send
// it. Main thread.
#include "Api/Etaje.hpp"
#include "Api/GS/UniString.hpp"

namespace modelare {

// The command `actiune` on story `etaj` with a height, a level, a name (cut to the record's 255 units, never
// between the halves of a surrogate pair) and whether the story's line shows in sections; the host's code.
GSErrCode ComandaEtajului(API_StoryCmdID actiune, short etaj, double inaltime, double cota,
                          const GS::UniString& nume = {}, bool linia_in_sectiuni = false);

}  // namespace modelare
