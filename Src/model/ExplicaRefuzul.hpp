#pragma once
// The sentence that reports a host refusal inside a modelling operation, with the host's code in signed
// decimal; an outline the host rejects gets its own explanation.
#include <string>

#include "Api/Tipuri.hpp"

namespace modelare {

std::string ExplicaRefuzul(GSErrCode cod);

}  // namespace modelare
