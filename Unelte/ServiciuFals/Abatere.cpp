/*
 * Builds each kind of misbehaviour as a plain value, with the fields that kind does not use left
 * zero or empty.
 */
#include "ServiciuFals/Abatere.hpp"

#include <utility>

#include "ServiciuFals/CitireJson.hpp"

namespace serviciu_fals {

Abatere Abatere::Tine() { return {}; }

Abatere Abatere::Raspunde(int status, std::string corp) {
    // Only a 409 gets a default body; any other status with an empty `corp` keeps it empty.
    if (status == 409 && corp.empty()) corp = "{\"mesaj\":" + InGhilimele(kMesajRefuz409) + "}";
    return {Fel::Raspunde, status, std::move(corp), {}};
}

Abatere Abatere::Trunchiaza() { return {Fel::Trunchiaza, 0, {}, {}}; }

Abatere Abatere::Inchide() { return {Fel::Inchide, 0, {}, {}}; }

Abatere Abatere::Picura(std::chrono::milliseconds pauza) { return {Fel::Picura, 0, {}, pauza}; }

}  // namespace serviciu_fals
