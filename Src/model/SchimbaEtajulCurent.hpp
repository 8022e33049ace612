#pragma once
// A host helper of the change engine that the read commands use as well; below the subsystems, so that
// both reach it.
#include "Api/Tipuri.hpp"

namespace modelare {

// Makes the story the host's current story; returns the host's code (0 when done). Checks nothing itself.
GSErrCode SchimbaEtajulCurent(short index);

}  // namespace modelare
