/*
 * Keeps the badge window in step with the host window, the service connection, the palette and the
 * mouse. Timer ticks, mouse messages and the menu toggle lead to AsazaBulina, which computes a
 * fresh layout, compares it with the last painted one and repaints on a difference. `stare_` is
 * the stored wish of the user (hidden, free, distances) and `asezare_` is what is on screen. A
 * press holds placement back until the button is released, so a drag and the timer do not fight
 * over the position.
 */
#include "ferestre/Bulina.hpp"

#include <string>

#include "Api/ApelServicii.hpp"
#include "Resources/SiglaKervo.hpp"
#include "jurnal/Jurnal.hpp"
#include "serviciu/StareaLegaturii.hpp"
#include "ferestre/MeniulBulinei.hpp"
#include "paleta/Paleta.hpp"
#include "platforma/FerestreleBulinei.hpp"

namespace ferestre {

namespace {

using legatura::ScrieInJurnal;

// Handed out by reference through StareaBulinei; whoever changes it must call
// SalveazaStareaBulinei to keep the change.
platforma::StareaBulinei stare_;
AsezareaBulinei asezare_;
// While this is set AsazaBulina does nothing, even when forced.
bool apasata_ = false;  // left button held on the badge
bool trasa_ = false;    // the press became a drag
// The mouse came over the badge and its leaving was asked for. Kept apart from the painted flag, which the
// placement compares to see whether the ring must change.
bool urmarit_ = false;
platforma::Punct apasare_;               // the cursor at the press
// Drag positions are computed from this fixed corner and not from the previous move, so rounding
// or skipped moves do not add up.
platforma::Punct coltul_la_apasare_;     // the window's top-left at the press

// Ends a drag: back into the status bar when dropped on it, else free at the new distances.
void LasaBulina() {
    const auto b = platforma::DreptunghiulBulinei();
    const auto cursor = platforma::PozitiaCursorului();
    ScrieInJurnal("bulina: lasata, fereastra " + std::to_string(b.stanga) + "," + std::to_string(b.sus) + " " +
                  std::to_string(b.Latime()) + "x" + std::to_string(b.Inaltime()) + ", cursor " +
                  std::to_string(cursor.x) + "," + std::to_string(cursor.y));
    const auto principala = platforma::CitesteFereastraPrincipala();
    // Without a readable main window the old state is kept, and the forced placement below has
    // nothing to place against.
    if (principala) {
        stare_ = platforma::StareaDupaLasare(stare_, b, principala->partea_bara, principala->client, principala->dpi);
    }
    SalveazaStareaBulinei();
    ScrieInJurnal(stare_.libera ? "bulina: lasata libera, dx " + std::to_string(stare_.dx) + ", dy " +
                                      std::to_string(stare_.dy)
                                : std::string("bulina: lasata in bara de jos"));
    // Forced, because the drag moved the window without touching `asezare_`, so an unforced call
    // could find no difference and leave it where it was dropped. It works only because the caller
    // cleared `apasata_` first.
    AsazaBulina(true);
}

// Clicks and the menu are gated on this, so they do nothing while the main window is missing or
// not activated.
bool PrincipalaActivata() {
    if (!platforma::ExistaFereastraPrincipala()) return false;
    const auto principala = platforma::CitesteFereastraPrincipala();
    return principala && principala->activata;
}

void ProceduraBulinei(platforma::MesajBulina mesaj) {
    using M = platforma::MesajBulina;
    switch (mesaj) {
        case M::Ceas1:
            api::PastreazaInMemorie(true);
            // The regular tick picks up changes that send no message here, such as a moved main
            // window or a lost connection.
            AsazaBulina(false);
            break;
        case M::Ceas2:
            platforma::AscundeAvizul();
            platforma::OpresteCeasul(2);
            break;
        case M::MiscareMouse: {
            // Leaving is asked for once per visit; MouseIesit clears the flag so that the next
            // visit asks again.
            if (!urmarit_) {
                urmarit_ = true;
                platforma::UrmaresteIesireaMouseului();
                // With the button held, placement would be skipped anyway, so the move goes on to
                // the drag code.
                if (!apasata_) {
                    AsazaBulina(false);  // the ring thickens
                    break;
                }
            }
            if (!apasata_) break;
            const auto cursor = platforma::PozitiaCursorului();
            const int dx = cursor.x - apasare_.x, dy = cursor.y - apasare_.y;
            // The threshold decides only the start: once `trasa_` is set, coming back near the
            // press point is still a drag and not a click.
            if (!trasa_ && !platforma::DincoloDePrag(dx, dy, platforma::PragulDeTragere())) break;
            trasa_ = true;
            // With the corner at 90,40 and the press at 100,50, a cursor at 130,50 gives dx 30 and
            // moves the corner to 120,40.
            platforma::MutaBulina(coltul_la_apasare_.x + dx, coltul_la_apasare_.y + dy);
            break;
        }
        case M::ApasareStanga: {
            apasata_ = true;
            trasa_ = false;
            apasare_ = platforma::PozitiaCursorului();
            const auto b = platforma::DreptunghiulBulinei();
            coltul_la_apasare_ = {b.stanga, b.sus};
            // Capture keeps the moves and the release coming here when the cursor leaves the small
            // window.
            platforma::CapteazaMouseul();
            break;
        }
        case M::EliberareStanga:
            // A release whose press was cancelled by lost capture is neither a click nor a drop.
            if (!apasata_) break;
            // Cleared before the capture is released and before either branch, since both end in
            // AsazaBulina.
            apasata_ = false;
            platforma::ElibereazaMouseul();
            api::PastreazaInMemorie(true);
            if (trasa_) {
                LasaBulina();
            } else if (PrincipalaActivata()) {
                paleta::ComutaPaleta();
                // Paints the ring for the palette's new state at once, without waiting for the
                // tick.
                AsazaBulina(true);
            }
            break;
        case M::EliberareDreapta:
            if (!PrincipalaActivata()) break;
            api::PastreazaInMemorie(true);
            ArataMeniulBulinei(platforma::PozitiaCursorului());
            break;
        case M::CapturaPierduta: apasata_ = false; break;
        case M::MouseIesit:
            urmarit_ = false;
            AsazaBulina(false);
            break;
    }
}

}  // namespace

platforma::StareaBulinei& StareaBulinei() { return stare_; }
const AsezareaBulinei& AsezareaCurenta() { return asezare_; }

// Only creates the window and loads the state; `asezare_.aratata` stays false, so the first
// placement paints and shows it.
void CreeazaBulina() {
    if (platforma::ExistaFereastraBulinei()) return;
    stare_ = platforma::CitesteStareaBulinei(stare_);
    const auto pornire = platforma::CreeazaFerestreleBulinei(resurse::SiglaKervo(), ProceduraBulinei);
    // Both failures are only logged, and AsazaBulina then returns early for lack of a window.
    if (!pornire.grafica) {
        ScrieInJurnal("bulina: GDI+ nu porneste; fara bulina (meniul ramane)");
        return;
    }
    if (!pornire.fereastra) {
        ScrieInJurnal("bulina: fereastra nu s-a putut crea, cod " + std::to_string(pornire.cod));
        asezare_ = {};
        return;
    }
    ScrieInJurnal(std::string("bulina: pornita") + (pornire.sigla ? "" : " (fara sigla!)") +
                  (stare_.ascunsa ? ", ascunsa" : "") + (stare_.libera ? ", libera" : ", in bara de jos"));
}

void DistrugeBulina() {
    platforma::DistrugeFerestreleBulinei();
    asezare_ = {};
    // Cleared so that a badge created later does not start as pressed, which would block its
    // placement.
    apasata_ = trasa_ = urmarit_ = false;
}

void SalveazaStareaBulinei() { platforma::ScrieStareaBulinei(stare_); }

void ComutaBulina() {
    const bool era_ascunsa = stare_.ascunsa;
    stare_.ascunsa = !stare_.ascunsa;
    if (era_ascunsa) stare_.libera = false;  // a badge brought back returns to the status bar
    // Must come before CreeazaBulina, which loads `stare_` again and could otherwise bring back
    // the hidden flag.
    SalveazaStareaBulinei();
    ScrieInJurnal(stare_.ascunsa ? "bulina: ascunsa" : "bulina: aratata");
    if (!platforma::ExistaFereastraBulinei() && !stare_.ascunsa) CreeazaBulina();
    AsazaBulina(true);
}

void AsazaBulina(bool fortat) {
    if (!platforma::ExistaFereastraBulinei() || apasata_) return;
    bool noua = false;
    if (!platforma::GasesteFereastraPrincipala(noua)) return;
    if (noua) ScrieInJurnal("bulina: fereastra principala gasita");
    const auto principala = platforma::CitesteFereastraPrincipala();
    if (!principala) return;
    if (stare_.ascunsa || !principala->vizibila || principala->minimizata) {
        // Only `aratata` is cleared; that alone makes the next visible pass repaint in full.
        if (asezare_.aratata) platforma::AscundeBulina();
        asezare_.aratata = false;
        return;
    }
    AsezareaBulinei noua_asezare;
    noua_asezare.geometrie =
        platforma::GeometriaDupaStare(stare_, principala->partea_bara, principala->client, principala->dpi);
    noua_asezare.conectat = !legatura::IaSesiunea().empty();
    noua_asezare.paleta = paleta::PaletaEVizibila();
    noua_asezare.deasupra = platforma::MouseulEPesteBulina();
    if (!fortat && asezare_.aratata && noua_asezare.geometrie == asezare_.geometrie &&
        noua_asezare.conectat == asezare_.conectat && noua_asezare.paleta == asezare_.paleta &&
        noua_asezare.deasupra == asezare_.deasupra)
        return;
    // The second condition sets the text on the first showing, when a missing connection equals
    // the default and would not count as a change.
    if (noua_asezare.conectat != asezare_.conectat || !asezare_.aratata) {
        platforma::SeteazaSfatulBulinei(noua_asezare.conectat
                                            ? "Asistentul Kervo"
                                            : "Asistentul Kervo (neconectat: meniul KERVO > Conectare la Kervo-ai)");
    }
    platforma::PicteazaBulina(noua_asezare.geometrie, noua_asezare.conectat, noua_asezare.paleta,
                              noua_asezare.deasupra);
    // Shown after painting, so the window does not appear with old content.
    if (!asezare_.aratata) platforma::ArataBulina();
    noua_asezare.aratata = true;
    asezare_ = noua_asezare;
}

}  // namespace ferestre
