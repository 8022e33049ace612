/*
 * Opens an address only if it lies under the portal's or the service's address; others are logged
 * and give false.
 */
#include "paleta/DeschideAdresaPermisa.hpp"

#include "jurnal/Jurnal.hpp"
#include "serviciu/AdresaServerului.hpp"
#include "paleta/AdresaPortalului.hpp"
#include "platforma/Fisiere.hpp"

namespace paleta {

namespace {
Deschizator* deschizatorul = nullptr;
}  // namespace

// Returns the previous opener so that the caller can put it back; null brings back opening through
// the system.
Deschizator* FolosesteDeschizatorul(Deschizator* deschizator) {
    Deschizator* anterior = deschizatorul;
    deschizatorul = deschizator;
    return anterior;
}

bool DeschideAdresaPermisa(const std::string& adresa) {
    const platforma::TextLat lata = platforma::Utf16DinUtf8(adresa);
    // Both bases are asked for at each call, so neither is remembered here.
    if (!EsteSubAdresa(lata, AdresaPortalului()) && !EsteSubAdresa(lata, legatura::AflaAdresaServerului())) {
        legatura::ScrieInJurnal("paleta: adresa refuzata la deschidere: " + platforma::TaieUtf8(adresa, 120));
        return false;
    }
    return deschizatorul != nullptr ? deschizatorul(lata) : platforma::DeschideCuSistemul(lata);
}

}  // namespace paleta
