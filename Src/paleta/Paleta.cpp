/*
 * Owns the single palette window and drives it from the host's messages, the selection
 * notification and the add-on's own commands. They all work on the instanta pointer: ArataPaleta
 * is the one place that fills it and DistrugePaleta the one that empties it, so other code must
 * expect null. Registration hands the host the two callbacks through which it later reaches the
 * palette.
 */
#include "paleta/Paleta.hpp"

#include <memory>
#include <new>

#include "Api/ApelPalete.hpp"
#include "Api/ApelSelectie.hpp"
#include "Api/ApelServicii.hpp"
#include "jurnal/Jurnal.hpp"
#include "paleta/AnuntInPaleta.hpp"
#include "paleta/Comutator.hpp"
#include "paleta/FereastraPaletei.hpp"
#include "paleta/GuidPaleta.hpp"

namespace paleta {

namespace {

// The flags the host's palette interface takes for this palette, as the host defines them.
constexpr int kFanioanePaleta = API_PalEnabled_FloorPlan | API_PalEnabled_Section | API_PalEnabled_3D |
                                API_PalEnabled_Detail | API_PalEnabled_Layout | API_PalEnabled_Worksheet |
                                API_PalEnabled_Elevation | API_PalEnabled_InteriorElevation |
                                API_PalEnabled_DocumentFrom3D;
constexpr int kMarimeMinima = 100;

std::unique_ptr<Paleta> instanta;
bool andocare_de_proba = false;  // KERVO_PALETA_ANDOCARE acted once in this run

const char* DaNu(bool da) { return da ? "da" : "nu"; }

}  // namespace

Paleta* InstantaPaletei() { return instanta.get(); }

// Only the open message may create the window; the others do nothing to a missing palette, and
// unknown messages are ignored.
GSErrCode LaControlulPaletei(std::int32_t, int mesaj, bool* raspuns) {
    api::PastreazaInMemorie(true);
    Paleta* p = instanta.get();
    switch (mesaj) {
        case APIPalMsg_ClosePalette:
            if (p != nullptr) p->Hide();
            break;
        case APIPalMsg_HidePalette_Begin:
            if (p != nullptr && p->IsVisible()) p->Hide();
            break;
        // Calls Show and not ArataPaleta, so a palette that was never made stays unmade.
        case APIPalMsg_HidePalette_End:
            if (p != nullptr && !p->IsVisible()) p->Show();
            break;
        case APIPalMsg_DisableItems_Begin:
            if (p != nullptr && p->IsVisible()) p->DisableItems();
            break;
        case APIPalMsg_DisableItems_End:
            if (p != nullptr && p->IsVisible()) p->EnableItems();
            break;
        case APIPalMsg_OpenPalette: ArataPaleta(); break;
        case APIPalMsg_IsPaletteVisible:
            if (raspuns != nullptr) *raspuns = PaletaEVizibila();
            break;
        default: break;
    }
    return NoError;
}

GSErrCode LaSchimbareaSelectiei(const API_Neig*) {
    // The notification never makes the palette.
    if (instanta == nullptr) return NoError;
    if (!instanta->IsVisible() && ComutatorPornit("KERVO_PALETA_AUTO")) ArataPaleta();
    // Visibility is asked again because the line above may just have shown the palette; one still
    // hidden gets no announcement.
    if (instanta != nullptr && instanta->IsVisible()) AnuntaSelectiaInPagina(*instanta);
    return NoError;
}

using paleta::instanta;

GSErrCode InregistreazaPaleta() {
    const std::int32_t referinta = paleta::ReferintaPaletei();
    const GS::Guid& guid = paleta::GuidPaleta();
    const GSErrCode cod =
        api::InregistreazaPaletaLaGazda(referinta, paleta::LaControlulPaletei, paleta::kFanioanePaleta, &guid);
    // When the host refuses the palette, the selection notification is not requested and the
    // caller gets the host's code.
    if (cod != NoError) return cod;
    return api::PrindeSchimbareaSelectiei(paleta::LaSchimbareaSelectiei);
}

void ArataPaleta() {
    if (instanta == nullptr) {
        // Without memory for the window there is nothing to show.
        try {
            // The pointer is set only after the constructor has finished, so InstantaPaletei still
            // answers null while the first window is being built.
            instanta = std::make_unique<paleta::Paleta>();
        } catch (const std::bad_alloc&) {
            // The pointer is still null here, which is why ScoatePaletaInMijloc tests it again
            // after its call.
            return;
        }
    }
    paleta::Paleta& p = *instanta;
    p.Show(DG::kPozitiaAmintita);
    // A place the host remembers from an earlier run may be too small to use.
    if (p.GetClientWidth() < paleta::kMarimeMinima || p.GetClientHeight() < paleta::kMarimeMinima) {
        // One side under the minimum is enough: 400 by 80 becomes 400 by 620, while 100 by 100
        // stays.
        p.PuneMarimeaInitiala();
    }
    api::PastreazaInMemorie(true);
    if (!paleta::andocare_de_proba && paleta::ComutatorPornit("KERVO_PALETA_ANDOCARE")) {
        // Must be set before ScoatePaletaInMijloc, which calls ArataPaleta again; otherwise the
        // trial would start over inside itself without end.
        paleta::andocare_de_proba = true;
        p.Dock();
        legatura::ScrieInJurnal(std::string("paleta PROBA: andocata = ") + paleta::DaNu(p.IsDocked()));
        ScoatePaletaInMijloc();
    }
}

void ComutaPaleta() {
    if (PaletaEVizibila()) {
        // PaletaEVizibila has already ruled out a null pointer.
        instanta->Hide();
    } else {
        ArataPaleta();
    }
}

void ScoatePaletaInMijloc() {
    ArataPaleta();
    if (instanta == nullptr) return;
    paleta::Paleta& p = *instanta;
    // Read before Undock, so that the log can show the state before and after. Undocking comes
    // first so that the size and the place are given to a floating window.
    const bool andocata = p.IsDocked();
    if (andocata) p.Undock();
    p.PuneMarimeaInitiala();
    p.CenterOnScreen();
    legatura::ScrieInJurnal(std::string("paleta: scoasa in mijloc din meniu (andocata: ") + paleta::DaNu(andocata) + " -> " +
                  paleta::DaNu(p.IsDocked()) + ")");
}

// The move leaves the pointer null at once, and the window is destroyed at the closing brace.
// Without a palette nothing happens, and a later ArataPaleta makes a new one.
void DistrugePaleta() {
    // Out of reach first, so that nothing reaches the palette while it goes.
    std::unique_ptr<paleta::Paleta> plecata = std::move(instanta);
}

bool PaletaEVizibila() { return instanta != nullptr && instanta->IsVisible(); }

}  // namespace paleta
