#include "paleta/AdresaPortalului.hpp"

#include <mutex>
#include <string>

#include "Resources/Identitate.hpp"
#include "serviciu/AdresaServerului.hpp"
#include "jurnal/Jurnal.hpp"
#include "platforma/Sistem.hpp"

namespace paleta {

namespace {

// The page is asked for often (every call from it checks its origin): a refused value is logged once, and
// again only when it changes.
void NoteazaPortalulRefuzat(const std::string& portal, const std::string& implicit) {
    static std::mutex mutex;
    static std::string notat;
    {
        std::lock_guard<std::mutex> blocare(mutex);
        if (portal == notat) return;
        notat = portal;
    }
    legatura::ScrieInJurnal("paleta: KERVO_PORTAL nu e permis: " +
                            legatura::TextDinAfara(legatura::AdresaFaraCredentiale(portal)) + "; folosesc " +
                            implicit);
}

}  // namespace

platforma::TextLat AdresaPortalului() {
    const std::string implicit = std::string("https://") + kPortalulContului;
    const std::string portal = platforma::CitesteVariabilaDeMediu("KERVO_PORTAL");
    if (!portal.empty() && portal.size() <= 510) {
        // The page gets a token made with the access key: the service address's rule holds for it too.
        platforma::TextLat lata = platforma::Utf16DinUtf8(portal);
        if (legatura::AdresaEPermisa(lata)) return lata;
        NoteazaPortalulRefuzat(portal, implicit);
    }
    return platforma::Utf16DinUtf8(implicit);
}

platforma::TextLat AdresaPaginii() { return AdresaPortalului() + u"/asistent?mod=paleta"; }

bool EsteSubAdresa(std::u16string_view adresa, std::u16string_view baza) {
    if (baza.empty() || !adresa.starts_with(baza)) return false;
    return adresa.size() == baza.size() || adresa[baza.size()] == u'/' || adresa[baza.size()] == u'?';
}

}  // namespace paleta
