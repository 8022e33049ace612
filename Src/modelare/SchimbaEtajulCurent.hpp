#pragma once
#include "Tipuri.hpp"

// Makes the story the host's current story; returns the host's code (0 when done). Checks nothing itself.
GSErrCode SchimbaEtajulCurent(short index);
