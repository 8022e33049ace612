#pragma once
// A library part's parameter list put into a new element's memo, in place of the tool's. Main thread.
#include <cstdint>

#include "Api/ElementMemo.hpp"

namespace modelare {

// Asks the host for the part's parameters: refused, its code and the memo unchanged; else the memo's list
// (with the blocks of its arrays) is given back and replaced by the part's, and `a`, `b` hold its default sizes.
GSErrCode PuneParametriiPiesei(std::int32_t index, API_ElementMemo& memo, double& a, double& b);

}  // namespace modelare
