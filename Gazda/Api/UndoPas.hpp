#pragma once
#include "Api/Tipuri.hpp"

// The body of a named undo step: changes the model; a non-zero result rolls the whole step back.
using APIUndoBodyProc = GSErrCode(void* date);
