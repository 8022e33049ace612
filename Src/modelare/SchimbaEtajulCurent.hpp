#pragma once
#include "Tipuri.hpp"

namespace modelare {

// Makes the story the host's current story; returns the host's code (0 when done). Checks nothing itself.
GSErrCode SchimbaEtajulCurent(short index);

}  // namespace modelare
