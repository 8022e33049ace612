#pragma once
// The sentence that reports a host refusal, with the host's code in signed decimal: the one place it is spelled.
// Inside a modelling operation an outline the host rejects gets its own explanation; elsewhere the bare sentence.
#include <string>

#include "Api/Tipuri.hpp"

namespace modelare {

// "Archicad a refuzat (cod N)", or the outline's explanation for the host's polygon code.
std::string ExplicaRefuzul(GSErrCode cod);

// "Archicad a refuzat (cod N)" whatever the code.
std::string RefuzulGazdei(GSErrCode cod);

// What a step that is one host call answers: "" when the host did it (NoError), else RefuzulGazdei's sentence.
std::string RefuzulApelului(GSErrCode cod);

}  // namespace modelare
