/*
 * Makes a modeless host palette, forwards window calls to it by number and turns the host's
 * callbacks into observer calls. The two static callbacks get this object back as their context
 * and reach observers only between BeginEventProcessing and EndEventProcessing. Size, visibility
 * and docking are not stored here: Stare asks the host each time.
 */
#include "Api/DG/Palette.hpp"

#include <algorithm>

#include "Api/ApelPalete.hpp"

namespace DG {

Palette::Palette(const ResurseModul& modul, short resursa, const ResurseModul&, const GS::Guid& guid) {
    static constexpr DGTratarePaleta kTratare{nullptr, &Palette::LaCerereaDeInchidere, &Palette::LaRedimensionare};
    // The callbacks are the same for every palette but the context is not, so it is filled in on a
    // copy.
    DGTratarePaleta tratare = kTratare;
    tratare.context = this;
    short id = 0;
    // Until this call returns, id_ is 0 and event processing is off, so a callback during creation
    // reaches no observer.
    if (api::DGCreeazaPaleta(&modul, resursa, &guid, &tratare, &id) == NoError) id_ = id;
}

Palette::~Palette() {
    if (id_ != 0) api::DGDistrugePaleta(id_);
}

void Palette::Attach(PanelObserver& observator) {
    if (std::find(observatori_.begin(), observatori_.end(), &observator) == observatori_.end()) {
        observatori_.push_back(&observator);
    }
}

void Palette::Detach(PanelObserver& observator) { std::erase(observatori_, &observator); }

void Palette::Show(short) {
    if (id_ != 0) api::DGArataPaleta(id_, true);
}

void Palette::Hide() {
    if (id_ != 0) api::DGArataPaleta(id_, false);
}

void Palette::EnableItems() {
    if (id_ != 0) api::DGActiveazaPaleta(id_, true);
}

void Palette::DisableItems() {
    if (id_ != 0) api::DGActiveazaPaleta(id_, false);
}

void Palette::Dock() {
    if (id_ != 0) api::DGAndocheazaPaleta(id_, true);
}

void Palette::Undock() {
    if (id_ != 0) api::DGAndocheazaPaleta(id_, false);
}

void Palette::SetClientSize(int latime, int inaltime, short, bool) {
    if (id_ != 0) api::DGMarimePaleta(id_, latime, inaltime);
}

void Palette::Move(int dx, int dy) {
    if (id_ != 0) api::DGMutaPaleta(id_, dx, dy);
}

void Palette::CenterOnScreen() {
    if (id_ != 0) api::DGCentreazaPaleta(id_);
}

void Palette::BeginMoveResizeItems() {
    if (id_ != 0) api::DGMutareElemente(id_, true);
}

void Palette::EndMoveResizeItems() {
    if (id_ != 0) api::DGMutareElemente(id_, false);
}

DGStarePaleta Palette::Stare() const {
    DGStarePaleta stare;
    // A failed read answers with a fresh default state, not with whatever the call left in the
    // local one.
    if (id_ == 0 || api::DGCitestePaleta(id_, &stare) != NoError) return {};
    return stare;
}

bool Palette::LaCerereaDeInchidere(void* context, short paleta) {
    auto* self = static_cast<Palette*>(context);
    // Answering false here refuses the close request.
    if (self == nullptr || paleta != self->id_ || !self->proceseaza_) return false;
    bool acceptat = false;
    // A copy: an observer may detach itself while it is told. No exception crosses the host's frames.
    const std::vector<PanelObserver*> observatori = self->observatori_;
    try {
        for (PanelObserver* observator : observatori) {
            bool acesta = false;
            observator->PanelCloseRequested(PanelCloseRequestEvent{}, &acesta);
            // One accepting observer is enough, and the others are still asked: answers of false,
            // true, false give true.
            acceptat = acceptat || acesta;
        }
    } catch (...) {
    }
    // If an observer throws, those after it are not asked, but an acceptance already given still
    // counts.
    return acceptat;
}

void Palette::LaRedimensionare(void* context, short paleta, int dx, int dy) {
    auto* self = static_cast<Palette*>(context);
    if (self == nullptr || paleta != self->id_ || !self->proceseaza_) return;
    // Copied for the same reason as in the close request: a Detach during the loop would
    // invalidate its iterators.
    const std::vector<PanelObserver*> observatori = self->observatori_;
    try {
        for (PanelObserver* observator : observatori) observator->PanelResized(PanelResizeEvent{dx, dy});
    } catch (...) {
    }
}

}  // namespace DG
