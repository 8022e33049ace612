#include "model/ExplicaRefuzul.hpp"

namespace modelare {

std::string ExplicaRefuzul(GSErrCode cod) {
    const std::string numar = std::to_string(cod);
    if (cod == api::kPoligonGresit)
        return "Archicad a refuzat conturul: laturi care se intersectează sau se suprapun cu un contur existent (cod " +
               numar + ")";
    return "Archicad a refuzat (cod " + numar + ")";
}

}  // namespace modelare
