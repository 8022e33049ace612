/*
 * Words the host's error codes for the user, with a fuller explanation for a rejected outline.
 */
#include "model/ExplicaRefuzul.hpp"

#include <cstdint>

namespace modelare {

std::string RefuzulGazdei(GSErrCode cod) {
    // The cast fixes the code's type, so a code with the top bit set prints as a negative number.
    return "Archicad a refuzat (cod " + std::to_string(static_cast<std::int32_t>(cod)) + ")";
}

std::string RefuzulApelului(GSErrCode cod) { return cod == NoError ? "" : RefuzulGazdei(cod); }

std::string ExplicaRefuzul(GSErrCode cod) {
    if (cod == api::kPoligonGresit)
        return "Archicad a refuzat conturul: laturi care se intersectează sau se suprapun cu un contur existent (cod " +
               std::to_string(static_cast<std::int32_t>(cod)) + ")";
    return RefuzulGazdei(cod);
}

}  // namespace modelare
