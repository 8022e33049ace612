/*
 * Reads the add-on's identifier pair from its own resources at each call, hands it to the host
 * with the service code and returns the host's result unchanged.
 */
#include "serviciu/ServiciulPropriu.hpp"

#include "Api/ApelServicii.hpp"
#include "Resources/Identitate.hpp"
#include "Resources/ResurseleAddOnului.hpp"

namespace legatura {

GSErrCode CheamaServiciulPropriu(GSType cod) {
    API_ModulID modul;
    if (const ResursaMdid* mdid = RS::GasesteMdid(resurse::ResurseleAddOnului(), resurse::kIdentificator)) {
        modul.developerID = mdid->dezvoltator;
        modul.localID = mdid->local;
    }
    return api::CheamaServiciulDinBucla(&modul, cod, kVersiuneaServiciilor, nullptr, true);
}

}  // namespace legatura
