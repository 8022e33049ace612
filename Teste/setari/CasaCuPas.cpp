/*
 * Hands the body on to PasAnulabil and returns its code unchanged.
 */
#include "CasaCuPas.hpp"

#include "Comun/Gazda/PasAnulabil.hpp"

namespace teste {

GSErrCode CasaCuPas::InPas(std::function<GSErrCode()> corp, const char* nume) {
    return PasAnulabil(std::move(corp), nume);
}

}  // namespace teste
