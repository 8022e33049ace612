#include "setari/Formateaza.hpp"

namespace setari {

std::string FormateazaDaNu(bool valoare) { return valoare ? "da" : "nu"; }

}  // namespace setari
