#include "modelare/ajutoare/FormateazaNumar.hpp"

#include "setari/Formateaza.hpp"

namespace modelare {

std::string FormateazaNumar(double valoare) { return setari::FormateazaNumarul(valoare, 2); }

}  // namespace modelare
