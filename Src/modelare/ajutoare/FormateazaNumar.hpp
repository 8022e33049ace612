#pragma once
// Numbers in the modelling operations' user texts: two decimals and a decimal comma ("12,00", "-0,00").
#include <string>

namespace modelare {

std::string FormateazaNumar(double valoare);

}  // namespace modelare
