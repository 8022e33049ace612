/*
 * Owns one host dialog from construction to destruction and routes its clicks to Button objects.
 * Invoke gives the host a callback with this object as context; the callback finds the button by
 * element number and tells its observers, who may call PostCloseRequest to end the run.
 */
#include "Api/DG/ModalDialog.hpp"

#include <algorithm>

#include "Api/ApelDialoguri.hpp"
#include "Api/DG/Button.hpp"

namespace DG {

ModalDialog::ModalDialog(const ResurseModul& modul, short resursa) {
    short id = 0;
    if (api::DGCreeazaDialogul(&modul, resursa, &id) == NoError) id_ = id;
}

ModalDialog::~ModalDialog() {
    if (id_ != 0) api::DGDistrugeDialogul(id_);
}

void ModalDialog::SetTitle(const GS::UniString& titlu) {
    if (id_ != 0) api::DGSeteazaTitlul(id_, &titlu);
}

bool ModalDialog::Invoke() {
    if (id_ == 0) return false;
    const DGTratareDialog tratare{this, &ModalDialog::LaApasare};
    bool acceptat = false;
    // A failed run counts as not accepted, whatever the flag holds.
    return api::DGRuleazaModal(id_, &tratare, &acceptat) == NoError && acceptat;
}

void ModalDialog::PostCloseRequest(ModalResponse raspuns) {
    if (id_ != 0) api::DGCereInchiderea(id_, raspuns == Accept);
}

void ModalDialog::Inregistreaza(Button& buton) { butoane_.push_back(&buton); }

void ModalDialog::Scoate(Button& buton) { std::erase(butoane_, &buton); }

void ModalDialog::LaApasare(void* context, short dialog, short element) {
    auto* self = static_cast<ModalDialog*>(context);
    if (self == nullptr || dialog != self->id_) return;
    const auto gasit = std::find_if(self->butoane_.begin(), self->butoane_.end(),
                                    [element](const Button* buton) { return buton->GetId() == element; });
    // A click on an element that has no registered Button object is ignored.
    if (gasit == self->butoane_.end()) return;
    // An exception must not cross the host's frames: the click is then simply lost.
    try {
        (*gasit)->AnuntaApasarea();
    } catch (...) {
    }
}

}  // namespace DG
