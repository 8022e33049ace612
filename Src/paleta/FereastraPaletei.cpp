/*
 * Wraps one browser item in a host palette and keeps the two the same size. The constructor starts
 * the events, registers the JavaScript object and only then loads the page; the destructor ends
 * the events before it detaches the observer.
 */
#include "paleta/FereastraPaletei.hpp"

#include "Resources/ResurseleAddOnului.hpp"
#include "serviciu/AdresaServerului.hpp"
#include "jurnal/Jurnal.hpp"
#include "paleta/AdresaPortalului.hpp"
#include "paleta/GuidPaleta.hpp"
#include "paleta/ObiectulJs.hpp"

namespace paleta {

namespace {
constexpr short kElementulBrowser = 1;
}  // namespace

Paleta::Paleta()
    : DG::Palette(resurse::ResurseleAddOnului(), resurse::kDialogPaleta, resurse::ResurseleAddOnului(), GuidPaleta()),
      browser_(*this, kElementulBrowser) {
    Attach(*this);
    BeginEventProcessing();
    // The object is in place before the page's first script runs.
    InregistreazaObiectulJs(*this);
    const platforma::TextLat adresa = AdresaPaginii();
    // The log gets the address after AdresaFaraCredentiale and TextDinAfara, while LoadURL gets it
    // as it is.
    legatura::ScrieInJurnal("paleta: incarc " +
                            legatura::TextDinAfara(legatura::AdresaFaraCredentiale(platforma::Utf8DinUtf16(adresa))));
    browser_.LoadURL(GS::UniString(adresa));
}

Paleta::~Paleta() {
    EndEventProcessing();
    Detach(*this);
}

bool Paleta::PaginaEsteAAsistentului() const {
    // Asks the browser for its address at each call, so the answer changes when the item goes to
    // another page.
    return EsteSubAdresa(browser_.GetURL().Unitati(), AdresaPortalului());
}

void Paleta::PuneMarimeaInitiala() {
    BeginMoveResizeItems();
    SetClientSize(kLatime, kInaltime, DG::kColtulStangaSus, false);
    browser_.SetSize(kLatime, kInaltime);
    EndMoveResizeItems();
}

void Paleta::PanelCloseRequested(const DG::PanelCloseRequestEvent&, bool* acceptat) {
    // The close box hides: the page and its chat stay for the next showing.
    Hide();
    if (acceptat != nullptr) *acceptat = true;
}

void Paleta::PanelResized(const DG::PanelResizeEvent& eveniment) {
    BeginMoveResizeItems();
    // The item takes the window's change, not its size: 50 wider means 50 wider for both.
    browser_.Resize(eveniment.GetHorizontalChange(), eveniment.GetVerticalChange());
    EndMoveResizeItems();
}

}  // namespace paleta
