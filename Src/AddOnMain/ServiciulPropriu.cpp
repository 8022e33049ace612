/*
 * Calls one of the add-on's own services in the host, chosen by `cod`, using the developer and
 * local numbers held in the add-on's identifier resource.
 */
#include "AddOnMain/ServiciulPropriu.hpp"

#include "ApelServicii.hpp"
#include "Resources/Identitate.hpp"
#include "Resources/ResurseleAddOnului.hpp"

GSErrCode CheamaServiciulPropriu(GSType cod) {
    API_ModulID modul;
    if (const ResursaMdid* mdid = RS::GasesteMdid(resurse::ResurseleAddOnului(), resurse::kIdentificator)) {
        modul.developerID = mdid->dezvoltator;
        modul.localID = mdid->local;
    }
    return api::CheamaServiciulDinBucla(&modul, cod, kVersiuneaServiciilor, nullptr, true);
}
