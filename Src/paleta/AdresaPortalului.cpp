#include "paleta/AdresaPortalului.hpp"

#include <string>

#include "Resources/Identitate.hpp"
#include "platforma/Sistem.hpp"

namespace paleta {

platforma::TextLat AdresaPortalului() {
    const std::string portal = platforma::CitesteVariabilaDeMediu("KERVO_PORTAL");
    if (!portal.empty() && portal.size() <= 510) return platforma::Utf16DinUtf8(portal);
    return platforma::Utf16DinUtf8(std::string("https://") + kPortalulContului);
}

platforma::TextLat AdresaPaginii() { return AdresaPortalului() + u"/asistent?mod=paleta"; }

bool EsteSubAdresa(std::u16string_view adresa, std::u16string_view baza) {
    if (baza.empty() || !adresa.starts_with(baza)) return false;
    return adresa.size() == baza.size() || adresa[baza.size()] == u'/' || adresa[baza.size()] == u'?';
}

}  // namespace paleta
